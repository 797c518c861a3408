#include "valuelabel.h"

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
    const QString spoken = value.isEmpty() || m_spokenForm.isEmpty() ? value : m_spokenForm.arg(value);
    // Setting the name announces the change to a listening screen reader.
    if (accessibleName() != spoken)
        setAccessibleName(spoken);
}
