/*
 * Keeps a label's shown value and its accessible name together. Every setValue passes through the
 * two-argument form, which shows the value, cut by LabelElision after setCutToFit, and changes the
 * name only when it differs.
 */
#include "valuelabel.h"

#include "focusring.h"
#include "labelelision.h"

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
    // The current value is set again so that its spoken name follows the new form.
    setValue(value());
}

void ValueLabel::setValue(const QString &value)
{
    // An empty value, or no form, is spoken as shown; otherwise the form fills %1, so "%1 %" with
    // "14.3" is spoken as "14.3 %".
    setValue(value, value.isEmpty() || m_spokenForm.isEmpty() ? value : m_spokenForm.arg(value));
}

void ValueLabel::setValue(const QString &value, const QString &spoken)
{
    if (m_cutToFit)
        LabelElision::setText(this, value);
    else
        setText(value);
    setSpoken(spoken);
}

QString ValueLabel::value() const
{
    return LabelElision::wholeText(this);
}

void ValueLabel::setCutToFit()
{
    m_cutToFit = true;
    LabelElision::attach(this, LabelElision::Naming::LabelsOwn);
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
    // The focus ring is drawn over the label only while it has the focus.
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect(), false);
}
