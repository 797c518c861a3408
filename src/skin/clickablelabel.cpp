/*
 * Makes a QLabel act as a button. A left press followed by a left release inside the label, Space,
 * Return or Enter while focused, or a call to click() emits clicked(). The label stays out of the
 * tab order until setFocusable asks for it, and it draws a focus ring over itself while focused.
 * setHint and setKeysText together build the tooltip.
 */
#include "clickablelabel.h"

#include "focusring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ClickableLabel::setHint(const QString &hint)
{
    // The label's text stays its accessible name; the hint describes it.
    m_hint = hint;
    setAccessibleDescription(hint);
    //: A control's tooltip: %1 is what it does, %2 its keys.
    setToolTip(m_keys.isEmpty() || hint.isEmpty() ? hint : tr("%1 (%2)").arg(hint, m_keys));
}

void ClickableLabel::setKeysText(const QString &keys)
{
    m_keys = keys;
    // Re-running setHint rebuilds the tooltip with the new keys: hint "Next page" and keys
    // "Ctrl+N" give "Next page (Ctrl+N)".
    setHint(m_hint);
}

void ClickableLabel::setFocusable(bool focusable)
{
    setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

void ClickableLabel::click()
{
    emit clicked();
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // m_pressed makes sure a release clicks only when the press also began on this label.
    m_pressed = true;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    event->accept();
    // Releasing outside the label cancels the click, as it does on a button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double click arrives in place of the second press and leaves m_pressed unset, so a double
    // click emits clicked only once.
    event->accept();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The ring is painted after the label's own drawing so that it lies on top.
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect(), false);
}
