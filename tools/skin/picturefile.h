#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A drawn picture encoded in the format its file name asks for: 24-bit BMP,
// 32-bit ICO, GIF or PNG with alpha. Empty, with errorString set, when the
// name asks for no format this program writes or the picture cannot be encoded.
QByteArray encodePicture(const QImage &picture, const QString &fileName, QString *errorString);

// Writes a drawn picture as encodePicture encodes it. The file is replaced
// only when the whole picture was written.
bool writePictureFile(const QImage &picture, const QString &path, QString *errorString);
