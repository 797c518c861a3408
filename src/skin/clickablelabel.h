#pragma once

#include <QLabel>

// A label the pupil can click: topic entries, section bars, the web link and
// the captions lying on picture buttons. When focusable it also answers Space
// and Enter, so it can be used without a mouse, and shows the skin's focus
// ring while it has the focus.
class ClickableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    // The accessible description, and the tooltip together with the keys.
    void setHint(const QString &hint);
    QString hint() const { return m_hint; }
    // Keys that work on the label, as the tooltip names them ("Up, Down").
    void setKeysText(const QString &keys);
    void setFocusable(bool focusable);

public slots:
    // What a mouse click does; screen readers press the label through it.
    void click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A double click is one click, as on the picture buttons.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
    QString m_hint;
    QString m_keys;
};
