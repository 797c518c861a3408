#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The data folder may lie where others can write (a shared school folder), so
// its entries are used only when they are what they claim to be. A symbolic
// link there could point at any file the pupil's account can write or read;
// the program neither writes nor reads through one.
enum class EntryKind {
    Missing,
    PlainFile, // a regular file, not a link to one
    Folder,    // a real folder, not a link to one
    Other,     // a symbolic link, a device, a pipe, ...
};

// What stands at path, the entry itself, never what a link points at.
EntryKind entryKind(const QString &path);

// The bytes of a regular file, opened without following a symbolic link;
// nothing (and the reason in error, from fileFaultText) for a missing file, a
// link, anything not a regular file, or a failed read.
std::optional<QByteArray> readPlainFile(const QString &path, QString *error = nullptr);

enum class FileUse { Reading, Writing };

// Why reading or writing path failed, as one full sentence a parent can act
// on, ending with a full stop: "The disk is full.", "The folder /x cannot be
// written to.", "/x/first1QP.txt is a link to another file, so it was left
// alone.". errorNumber is the errno of the call that failed; a number without
// a sentence of its own is named by the system's text.
QString fileFaultText(const QString &path, int errorNumber, FileUse use);

// Why the entry at path was refused as a file or folder of the data folder:
// a link, a folder where a file belongs, or something else that is not a
// plain file ("... so it was left alone.").
QString refusedEntryText(const QString &path);
