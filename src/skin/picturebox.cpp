/*
 * Paints one named picture from the shared PictureCache, fetched on every paint for the widget's
 * current device pixel ratio. It is drawn at the top-left or stretched over the whole widget. When
 * the cache gives a null pixmap, the widget is filled with the fallback colour if one is valid, or
 * left unpainted otherwise. The setters only store their value and schedule a repaint.
 */
#include "picturebox.h"

#include "picturecache.h"

#include <QPainter>

PictureBox::PictureBox(std::shared_ptr<PictureCache> pictures, QWidget *parent)
    : QWidget(parent)
    , m_pictures(std::move(pictures))
{
}

void PictureBox::setPicture(const QString &fileName)
{
    if (m_name == fileName)
        return;
    m_name = fileName;
    update();
}

void PictureBox::setStretched(bool stretched)
{
    m_stretched = stretched;
    update();
}

void PictureBox::setFallbackColour(const QColor &colour)
{
    m_fallback = colour;
    update();
}

QSize PictureBox::sizeHint() const
{
    const QPixmap pixmap = m_pictures->picture(m_name);
    // Measured in device-independent pixels, so a twin carrying ratio 2 hints the same size as the
    // picture itself.
    return pixmap.isNull() ? QWidget::sizeHint() : pixmap.deviceIndependentSize().toSize();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap pixmap = m_pictures->picture(m_name, devicePixelRatioF());
    if (pixmap.isNull()) {
        if (m_fallback.isValid())
            painter.fillRect(rect(), m_fallback);
        return;
    }
    // At 150 % the twin is drawn at three quarters of its pixels: smoothly,
    // not by dropping every fourth.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap.devicePixelRatio() != devicePixelRatioF());
    if (m_stretched)
        painter.drawPixmap(rect(), pixmap);
    else
        painter.drawPixmap(0, 0, pixmap);
}
