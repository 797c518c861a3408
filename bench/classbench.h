#pragma once

#include <QString>

class CoursePackage;

// The class overview over a class of pupils of the course: their folders
// written into a temporary folder, then read and summed up as the command
// does.
namespace ClassBench {

// count pupils' folders under folder, as pupils leave them after a while:
// every progress file of every subject, and about two papers in three marked,
// some twice.
void writeClass(const CoursePackage &package, const QString &folder, int count);

// Milliseconds to read and sum up the pupils' folders under folder, and to
// make the CSV of them.
struct Timing
{
    double readMs = 0;
    double csvMs = 0;
    int pupils = 0;
};
Timing time(const CoursePackage &package, const QString &folder);

} // namespace ClassBench
