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
// nothing (and the reason in error) for a missing file, a link, anything not
// a regular file, or a failed read.
std::optional<QByteArray> readPlainFile(const QString &path, QString *error = nullptr);
