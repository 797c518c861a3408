/*
 * Encodes a picture into bytes in the format named by its file name's suffix, and writes those
 * bytes to disk. encodePicture clears errorString first, so an empty string afterwards means
 * success and empty bytes mean failure. writePictureFile relies on that and goes through
 * QSaveFile, which replaces the target only when commit succeeds.
 */
#include "picturefile.h"

#include "gifwriter.h"
#include "icowriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

namespace {

// The image is encoded into memory through a QBuffer, and empty bytes are returned on failure.
QByteArray written(const QImage &picture, const char *format, QString *errorString)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture)) {
        *errorString = writer.errorString();
        return {};
    }
    return bytes;
}

} // namespace

QByteArray encodePicture(const QImage &picture, const QString &fileName, QString *errorString)
{
    errorString->clear();
    // The suffix is compared in lower case, so "Border_bot_left.gif" is encoded as GIF.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("bmp")) {
        // Windows bitmaps carry no alpha: Qt writes RGB32 as a 24-bit BMP.
        bytes = written(picture.convertToFormat(QImage::Format_RGB32), "bmp", errorString);
    } else if (suffix == QLatin1String("png")) {
        // PNG keeps straight, unpremultiplied alpha.
        bytes = written(picture.convertToFormat(QImage::Format_ARGB32), "png", errorString);
    } else if (suffix == QLatin1String("gif") || suffix == QLatin1String("ico")) {
        bytes = suffix == QLatin1String("gif") ? encodeGif(picture) : encodeIco(picture);
        if (bytes.isEmpty())
            *errorString = QStringLiteral("the picture cannot be encoded");
    } else {
        *errorString = QStringLiteral("no picture format for this file name");
    }
    // Every error is prefixed with the file name.
    if (!errorString->isEmpty())
        *errorString = QStringLiteral("%1: %2").arg(fileName, *errorString);
    return bytes;
}

bool writePictureFile(const QImage &picture, const QString &path, QString *errorString)
{
    const QByteArray bytes = encodePicture(picture, path, errorString);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    // A short write or a failed commit leaves any earlier file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *errorString = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
