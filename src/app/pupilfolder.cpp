/*
 * Opens a pupil's folder in three steps whose order matters: create it, take its lock, and only
 * then clear what earlier runs left in it. Every failure returns its message at once and leaves
 * opened as it was; only on success is opened replaced by the new folder, with its lock held.
 */
#include "pupilfolder.h"

#include <QCoreApplication>
#include <QDir>

QString openPupilFolder(const Pupil &pupil, std::unique_ptr<DataFolder> &opened)
{
    const auto cannotKeep = [&pupil](const QString &why) {
        return QCoreApplication::translate("main", "Quorvale cannot keep %1's progress in %2. %3")
            .arg(pupil.name, QDir::toNativeSeparators(pupil.folder), why);
    };
    auto folder = std::make_unique<DataFolder>(pupil.folder);
    QString error;
    if (!folder->create(&error))
        return cannotKeep(error);
    // A lock held by another copy gets its own message, naming only the pupil; a failed lock
    // reports the folder and the error.
    switch (folder->lock(&error)) {
    case DataFolder::Lock::HeldByAnother:
        return QCoreApplication::translate("main", "%1 is practising in another copy of Quorvale already. A pupil "
                                                   "can be open in only one copy at a time.")
            .arg(pupil.name);
    case DataFolder::Lock::Failed:
        return cannotKeep(error);
    case DataFolder::Lock::Taken:
        break;
    }
    // Only now, with no other copy writing there, are temporaries strays.
    folder->removeLeftovers();
    opened = std::move(folder);
    return QString();
}
