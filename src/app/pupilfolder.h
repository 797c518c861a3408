#pragma once

#include "progress/datafolder.h"
#include "pupils/pupils.h"

#include <QString>

#include <memory>

// Makes the pupil's folder ready for this run, as DataFolder::open does, and
// hands it over in opened with its lock taken. Empty when the folder is this
// run's now; otherwise why not, as the whole message to show, naming the
// pupil: another copy of the program has them open, or the folder cannot be
// made or written to.
QString openPupilFolder(const Pupil &pupil, std::unique_ptr<DataFolder> &opened);
