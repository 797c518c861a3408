#pragma once

#include <QLabel>

// A label that shows a value: a score, the clock, a date, a count. A screen
// reader hears the value itself as the label's name, with its unit ("14.3 %",
// "0:0:12", "3 answered"), and the label's hint ("Your score") as its
// description; every change of the value is announced as a change of name.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(QWidget *parent = nullptr);

    // The tooltip and the accessible description.
    void setHint(const QString &hint);
    QString hint() const { return toolTip(); }

    // How the value is spoken: "%1 %" for a percentage, "%1 answered"; the
    // plain value when not set.
    void setSpokenForm(const QString &form);

    // Shows the value and makes it the accessible name.
    void setValue(const QString &value);
    QString value() const { return text(); }

private:
    QString m_spokenForm;
};
