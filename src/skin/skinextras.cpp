#include "skinextras.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace {

// The theme's icon at exactly size pixels: its own picture of that size, else
// its next larger one scaled down (its largest scaled up when it has none
// larger). A scalable icon is drawn at the size asked for.
QPixmap themedPixmap(const QIcon &themed, int size)
{
    QSize source(size, size);
    const QList<QSize> available = themed.availableSizes();
    if (!available.isEmpty() && !available.contains(source)) {
        source = *std::max_element(available.begin(), available.end(), [size](QSize a, QSize b) {
            // Sizes at least as large as asked for come first, the smallest of them best.
            const bool aLarger = a.width() >= size;
            const bool bLarger = b.width() >= size;
            if (aLarger != bLarger)
                return bLarger;
            return aLarger ? a.width() > b.width() : a.width() < b.width();
        });
    }
    const QPixmap pixmap = themed.pixmap(source, 1.0);
    if (pixmap.size() == QSize(size, size))
        return pixmap;
    return pixmap.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// rcc's registration of the extras, linked in from this static library only
// when called for. Outside any namespace, as the registration function is.
static void registerExtras()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(skinextras);
        return true;
    }();
    Q_UNUSED(registered);
}

QString SkinExtras::twinsFolder()
{
    registerExtras();
    return QStringLiteral(":/skin-extras/twins");
}

QIcon SkinExtras::windowIcon()
{
    registerExtras();
    const QString name = QGuiApplication::desktopFileName();
    const QIcon themed = name.isEmpty() ? QIcon() : QIcon::fromTheme(name);
    // The sizes offered are the carried ones even when the theme has larger:
    // every size goes to the window manager with every window, and a 512
    // pixel icon alone is a megabyte.
    QIcon icon;
    const QDir folder(QStringLiteral(":/skin-extras/icon"));
    for (const QString &file : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const int size = QFileInfo(file).completeBaseName().toInt();
        if (themed.isNull())
            icon.addFile(folder.filePath(file), QSize(size, size));
        else
            icon.addPixmap(themedPixmap(themed, size));
    }
    return icon;
}
