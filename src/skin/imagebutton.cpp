#include "imagebutton.h"

#include "clickablelabel.h"
#include "focusring.h"
#include "picturecache.h"
#include "pressflag.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

ImageButton::ImageButton(std::shared_ptr<PictureCache> pictures, QWidget *parent)
    : QAbstractButton(parent)
    , m_cache(std::move(pictures))
    , m_pointer(systemPointer())
{
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::setPictures(const ButtonPictures &pictures)
{
    if (m_names == pictures)
        return;
    m_names = pictures;
    update();
}

void ImageButton::setHint(const QString &hint)
{
    m_hint = hint;
    setAccessibleName(hint);
    updateToolTip();
}

void ImageButton::setKeys(const QList<QKeySequence> &keys)
{
    if (keys == m_keys)
        return;
    for (int id : std::as_const(m_extraShortcuts))
        releaseShortcut(id);
    m_extraShortcuts.clear();
    m_keys = keys;
    // The first is the button's own shortcut, which screen readers are told.
    setShortcut(keys.value(0));
    for (qsizetype i = 1; i < keys.size(); ++i)
        m_extraShortcuts.append(grabShortcut(keys.at(i)));
    updateToolTip();
}

void ImageButton::updateToolTip()
{
    QStringList names;
    for (const QKeySequence &key : std::as_const(m_keys))
        names.append(key.toString(QKeySequence::NativeText));
    const QString tip = names.isEmpty() || m_hint.isEmpty()
                            ? m_hint
                            //: A control's tooltip: %1 is what it does, %2 its keys.
                            : tr("%1 (%2)").arg(m_hint, names.join(QStringLiteral(", ")));
    setToolTip(tip);
    if (m_caption)
        m_caption->setHint(tip);
}

void ImageButton::setPressFlag(PressFlag *flag)
{
    if (m_pressFlag)
        disconnect(m_pressFlag, nullptr, this, nullptr);
    m_pressFlag = flag;
    if (flag)
        connect(flag, &PressFlag::changed, this, &ImageButton::updateLook);
    updateLook();
}

void ImageButton::setPointerSource(PointerSource pointer)
{
    m_pointer = std::move(pointer);
}

ClickableLabel *ImageButton::addCaption(const QString &objectName, const QString &text, const QRect &rect)
{
    if (!m_caption) {
        m_caption = new ClickableLabel(this);
        m_caption->setAlignment(Qt::AlignCenter);
        // A caption of a disabled button does nothing.
        connect(m_caption, &ClickableLabel::clicked, this, [this] {
            if (isEnabled())
                click();
        });
    }
    m_caption->setObjectName(objectName);
    m_caption->setText(text);
    m_caption->setGeometry(rect);
    m_caption->setHint(toolTip());
    return m_caption;
}

void ImageButton::refresh(const QPoint &globalPointer)
{
    // Left and top edges count as inside, right and bottom as outside.
    const bool hovered = rect().contains(mapFromGlobal(globalPointer));
    const bool arrived = hovered && !m_hovered;
    m_hovered = hovered;
    updateLook();
    if (arrived)
        emit approached();
}

ImageButton::Look ImageButton::look() const
{
    if (!isEnabled())
        return Look::Disabled;
    if (m_pressFlag && (isDown() || (m_hovered && m_pressFlag->isHeld())))
        return Look::Pressed;
    return m_hovered ? Look::On : Look::Off;
}

QString ImageButton::pictureName() const
{
    switch (look()) {
    case Look::Disabled:
        return m_names.disabled.isEmpty() ? m_names.off : m_names.disabled;
    case Look::Pressed:
        return m_names.pressed.isEmpty() ? m_names.on : m_names.pressed;
    case Look::On:
        return m_names.on.isEmpty() ? m_names.off : m_names.on;
    case Look::Off:
        break;
    }
    return m_names.off;
}

QSize ImageButton::sizeHint() const
{
    const QPixmap pixmap = m_cache->picture(m_names.off);
    return pixmap.isNull() ? QSize(80, 25) : pixmap.deviceIndependentSize().toSize();
}

void ImageButton::updateLook()
{
    const Look now = look();
    if (now == m_shown)
        return;
    m_shown = now;
    update();
}

void ImageButton::refreshFromPointer()
{
    if (m_pointer)
        refresh(m_pointer());
}

void ImageButton::paintEvent(QPaintEvent *)
{
    m_shown = look();
    QPainter painter(this);
    const QPixmap pixmap = m_cache->picture(pictureName(), devicePixelRatioF());
    if (!pixmap.isNull()) {
        // At 150 % the twin is drawn at three quarters of its pixels: smoothly.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, pixmap.devicePixelRatio() != devicePixelRatioF());
        painter.drawPixmap(rect(), pixmap);
    } else {
        // No picture installed: a plain face that still shows the state.
        QColor face(216, 222, 236);
        if (m_shown == Look::On)
            face = QColor(236, 240, 250);
        else if (m_shown == Look::Pressed)
            face = QColor(176, 188, 214);
        else if (m_shown == Look::Disabled)
            face = QColor(226, 226, 226);
        painter.fillRect(rect(), face);
        painter.setPen(QColor(120, 130, 160));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (hasFocus())
        FocusRing::paint(painter, rect());
}

bool ImageButton::event(QEvent *event)
{
    if (event->type() == QEvent::Shortcut) {
        // A key of the button presses it at once and leaves the focus where
        // the pupil is working (Page Down in an answer box turns the page
        // and stays in the box). Two shown buttons sharing a key press neither.
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        event->accept();
        if (!shortcut->isAmbiguous() && isEnabled())
            click();
        return true;
    }
    return QAbstractButton::event(event);
}

void ImageButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    // Only the pupil moving the focus counts, not a window taking it back.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit approached();
}

void ImageButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    refreshFromPointer();
}

void ImageButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    refreshFromPointer();
}

void ImageButton::mousePressEvent(QMouseEvent *event)
{
    if (m_pressFlag)
        m_pressFlag->setHeld(true);
    QAbstractButton::mousePressEvent(event);
    updateLook();
}

void ImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_pressFlag)
        m_pressFlag->setHeld(false);
    QAbstractButton::mouseReleaseEvent(event);
    updateLook();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click; its release then finds the button
    // not down and clicks nothing.
    event->accept();
}

namespace {

bool isReturn(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

// Return works as Space does: the button shows pressed while the key is down
// and clicks as it comes up. A Return whose press went to another window (the
// one that opened this pop-up, say) therefore clicks nothing here.
void ImageButton::keyPressEvent(QKeyEvent *event)
{
    if (isReturn(event)) {
        event->accept();
        if (!event->isAutoRepeat())
            setDown(true);
        return;
    }
    // Up and Down belong to the window (the main window's topics), not to a
    // hunt for the nearest button above or below, wherever it lies.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::keyReleaseEvent(QKeyEvent *event)
{
    if (isReturn(event)) {
        event->accept();
        if (!event->isAutoRepeat() && isDown()) {
            setDown(false);
            click();
        }
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void ImageButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateLook();
}
