#pragma once

#include <QString>
#include <QStringList>

class CoursePackage;

// The skin's pictures are written from the package into dataDir/Graphics at
// every start, so every window can load them by name.
namespace Graphics {

QString folder(const QString &dataDir);

// Creates the folder (for the owner alone) and writes every picture of the
// table into it; a file that already holds its picture is left as it is, and
// any other (missing, empty, cut short, changed) is written again, without
// waiting for the disk: the next start mends what a power cut spoiled. A
// picture that cannot be written is passed over: an earlier start's copy
// stays in use. The folder and the pictures must be what they claim to be:
// a link (or anything else) standing for the folder or for a picture is left
// alone and never written through. Returns the number of pictures the folder
// now holds as the package has them; problems gets each distinct reason a
// picture is not in place, as a full sentence: the course's fault for
// pictures the package lacks (all of them in one sentence), the folder's
// otherwise ("The disk is full.", "... is a link to another file, so it was
// left alone.").
int InstallGraphics(const CoursePackage &package, const QString &dataDir, QStringList *problems = nullptr);

// The path of a picture in the folder, its name matched without regard to
// case ("Pencil.ico" finds pencil.ico); only plain files count, so a link is
// never read through. Empty when there is none.
QString picturePath(const QString &dataDir, const QString &name);

} // namespace Graphics
