#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class CoursePackage;
class ProgressStore;

// How many of an attempt's answers were marked right, of all the paper's blanks.
struct AnswerTally
{
    int right = 0;
    int total = 0;
};

// One paper's results as the pupil's results file lists them.
struct PaperResults
{
    QString subject;
    QString topic;
    int paper = 0;       // 1..5 within its topic
    QString firstScore;  // as stored ("72.5"), empty while not marked
    QString timeTaken;   // "0:7:35"
    QString date;        // the day the first attempt was marked
    QString secondScore; // empty while not marked
    std::optional<AnswerTally> first; // nothing while not marked, or when the paper's blanks cannot be read
    std::optional<AnswerTally> second;
};

// One pupil's results of every subject as CSV (RFC 4180) for a spreadsheet:
// a heading row, then a row per paper of the course, marked or not. Fields
// with a comma, a quote or a line break are quoted; lines end with CR LF;
// UTF-8 with a byte-order mark, by which a spreadsheet knows the encoding.
// The answers right and the answers in all stand in columns of their own, as
// numbers: "18/20" in one cell is taken for a date by spreadsheets.
namespace ResultsCsv {

// Every paper of every present subject, from the pupil's progress files. A
// subject whose marks cannot be read lists its papers without results, and
// its name is added to unread.
QList<PaperResults> read(const ProgressStore &store, const CoursePackage &package, QStringList *unread = nullptr);

QByteArray text(const QList<PaperResults> &papers);

// Writes the file atomically; false, with the reason as a full sentence in
// error, when it could not.
bool write(const QString &path, const QList<PaperResults> &papers, QString *error);

// The name a save dialog offers: "Ann - Maths and English results.csv".
QString fileName(const QString &pupilName, const QString &courseName);

} // namespace ResultsCsv
