#pragma once

#include <QLabel>

// A label that shows a value: a score, the clock, a date, a count. A screen
// reader hears the value itself as the label's name, with its unit ("14.3 %",
// "0:0:12"), and the label's hint ("Your score") as its description; every
// change of the value is announced as a change of name.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(QWidget *parent = nullptr);

    // The tooltip and the accessible description.
    void setHint(const QString &hint);
    QString hint() const { return accessibleDescription(); }

    // How the value is spoken: "%1 %" for a percentage, "%1 answered"; the
    // plain value when not set.
    void setSpokenForm(const QString &form);

    // Shows the value and makes it the accessible name.
    void setValue(const QString &value);
    // Shows the value and gives it a spoken form of its own ("2 / 10" read
    // as "2 of 10", "-" as "None").
    void setValue(const QString &value, const QString &spoken);
    QString value() const;

    // A value that can be too long for the label (a topic's name) is shown
    // cut with "…", whole in the tooltip; the spoken value stays whole.
    void setCutToFit();

    // A value the pupil must not miss (the outcome of erasing, say) can be a
    // focus stop, where a screen reader reads it; it then shows the focus ring.
    void setFocusable(bool focusable);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setSpoken(const QString &spoken);

    QString m_spokenForm;
    bool m_cutToFit = false;
};
