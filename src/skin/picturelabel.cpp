#include "picturelabel.h"

#include "picturecache.h"

#include <QEvent>
#include <QLabel>

namespace {

// Lives as the label's child: the label's picture for its current ratio.
class PictureFollower : public QObject
{
public:
    PictureFollower(QLabel *label, std::shared_ptr<PictureCache> pictures, QString fileName)
        : QObject(label)
        , m_label(label)
        , m_pictures(std::move(pictures))
        , m_name(std::move(fileName))
    {
        setObjectName(QStringLiteral("pictureFollower"));
        m_label->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint)
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        const qreal ratio = m_label->devicePixelRatioF();
        if (ratio == m_ratio)
            return;
        m_ratio = ratio;
        QPixmap pixmap = m_pictures->picture(m_name, ratio);
        // A label draws its picture as it is: at 150 % the twin is brought to
        // the screen's pixels here, smoothly, rather than by dropping pixels.
        if (!pixmap.isNull() && pixmap.devicePixelRatio() != ratio) {
            const QSize size = pixmap.deviceIndependentSize().toSize();
            pixmap = pixmap.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(ratio);
        }
        m_label->setPixmap(pixmap);
    }

    QLabel *m_label;
    std::shared_ptr<PictureCache> m_pictures;
    QString m_name;
    qreal m_ratio = 0;
};

} // namespace

void showPicture(QLabel *label, std::shared_ptr<PictureCache> pictures, const QString &fileName)
{
    // A label shows one picture: a second call replaces the first.
    delete label->findChild<QObject *>(QStringLiteral("pictureFollower"), Qt::FindDirectChildrenOnly);
    new PictureFollower(label, std::move(pictures), fileName);
}
