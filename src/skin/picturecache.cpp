#include "picturecache.h"

#include "course/graphicsinstaller.h"
#include "course/picturetable.h"
#include "skinextras.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

// The skin's pictures are what their names say (the course tool checks it).
// Told the format, the reader loads only that format's plugin; guessing, it
// loaded every image plugin of the system at start-up.
QImage decoded(QIODevice *device, const QString &fileName)
{
    QImageReader reader(device, QFileInfo(fileName).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

PictureCache::PictureCache(QString dataDir, QString twinsFolder)
    : m_dataDir(std::move(dataDir))
    , m_twinsFolder(twinsFolder.isEmpty() ? SkinExtras::twinsFolder() : std::move(twinsFolder))
{
}

PictureCache::Picture &PictureCache::entry(const QString &fileName)
{
    const QString key = fileName.toLower();
    const auto found = m_pictures.find(key);
    if (found != m_pictures.end())
        return *found;

    Picture &picture = m_pictures[key];
    ++m_filesRead;
    // Not in the folder (the start-up has told why): drawn as nothing.
    const QString path = Graphics::picturePath(m_dataDir, fileName);
    if (path.isEmpty())
        return picture;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return picture;
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    picture.installed = QPixmap::fromImage(decoded(&buffer, fileName));
    if (!picture.installed.isNull())
        picture.twinPath = m_twinsFolder + u'/' + pictureTwinPath(bytes, fileName);
    return picture;
}

QPixmap PictureCache::picture(const QString &fileName, qreal devicePixelRatio)
{
    if (fileName.isEmpty())
        return {};
    Picture &picture = entry(fileName);
    if (devicePixelRatio <= 1.0 || picture.twinPath.isEmpty())
        return picture.installed;
    if (!picture.twinRead) {
        picture.twinRead = true;
        QFile file(picture.twinPath);
        if (file.open(QIODevice::ReadOnly)) {
            const QImage twin = decoded(&file, fileName);
            if (twin.size() == picture.installed.size() * 2) {
                picture.twin = QPixmap::fromImage(twin);
                picture.twin.setDevicePixelRatio(2.0);
            }
        }
    }
    return picture.twin.isNull() ? picture.installed : picture.twin;
}
