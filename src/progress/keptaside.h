#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A progress file that has to be rewritten is first kept aside, under a new
// name beside it (marks1FX-damaged-20260312-101500.txt), so the pupil's bytes
// are never lost. It is kept by a second hard link: no byte is copied, no
// space is needed, nothing is read through a link, and the file stays where
// it is until the rewrite replaces it. On a disk without hard links it is
// renamed instead.
struct KeptAside
{
    QString path;       // the new name
    bool moved = false; // renamed away rather than linked: the file is no longer at its own name
};

// Keeps the plain file at path aside under <stem>-<label>-<stamp>[-n].txt,
// never replacing a file of that name; nothing (and the reason, a full
// sentence, in error) when it could not be kept.
std::optional<KeptAside> keepAside(const QString &path, const QString &label, const QDateTime &now,
                                   QString *error = nullptr);

// Undoes keepAside when the rewrite it was made for changed nothing.
void undoKeepAside(const QString &path, const KeptAside &kept);
