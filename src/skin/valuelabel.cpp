#include "valuelabel.h"

#include "focusring.h"

#include <QPainter>

ValueLabel::ValueLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ValueLabel::setHint(const QString &hint)
{
    setToolTip(hint);
    setAccessibleDescription(hint);
}

void ValueLabel::setSpokenForm(const QString &form)
{
    m_spokenForm = form;
    setValue(text());
}

void ValueLabel::setValue(const QString &value)
{
    setText(value);
    setSpoken(value.isEmpty() || m_spokenForm.isEmpty() ? value : m_spokenForm.arg(value));
}

void ValueLabel::setValue(const QString &value, const QString &spoken)
{
    setText(value);
    setSpoken(spoken);
}

void ValueLabel::setSpoken(const QString &spoken)
{
    // Setting the name announces the change to a listening screen reader.
    if (accessibleName() != spoken)
        setAccessibleName(spoken);
}

void ValueLabel::setFocusable(bool focusable)
{
    setFocusPolicy(focusable ? Qt::TabFocus : Qt::NoFocus);
}

void ValueLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect(), false);
}
