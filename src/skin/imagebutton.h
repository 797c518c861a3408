#pragma once

#include "pointersource.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class ClickableLabel;
class PictureCache;
class PressFlag;

// The picture files of a button; empty names are states the button lacks.
struct ButtonPictures
{
    QString off;
    QString on;
    QString pressed;  // toolbar buttons only
    QString disabled; // shown while the button is disabled

    friend bool operator==(const ButtonPictures &a, const ButtonPictures &b)
    {
        return a.off == b.off && a.on == b.on && a.pressed == b.pressed && a.disabled == b.disabled;
    }
};

// A button drawn from pictures: "off", "on" while the pointer is over it,
// "pressed" while the pointer is over it and the window's press flag is held
// (toolbar buttons), and "disabled". Whether the pointer is over it is a plain
// test of its screen rectangle, so a window's tick can light up every button
// from one reading of the pointer, including while another button holds the
// mouse. The picture is repainted only when the look changes.
//
// It is a real button to the rest of the system: it takes keyboard focus
// (and then shows the skin's focus ring), Space and Return press it, and its
// hint is its accessible name and, with its keys, its tooltip. A caption
// label may lie on it; a click on the label is a click on the button. A
// double click is one click: Next double-clicked moves one page, a load
// button double-clicked opens its paper once.
class ImageButton : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Look { Off, On, Pressed, Disabled };
    Q_ENUM(Look)

    ImageButton(std::shared_ptr<PictureCache> pictures, QWidget *parent = nullptr);

    ButtonPictures pictures() const { return m_names; }
    void setPictures(const ButtonPictures &pictures);

    QString hint() const { return m_hint; }
    // The accessible name, and the tooltip together with the keys.
    void setHint(const QString &hint);

    // Keys that press the button anywhere in its window while it is shown
    // and enabled ("Alt+Right", "Page Down"); the focus stays where it is.
    // They are shown in the tooltip ("Next question (Alt+Right, PgDown)") and
    // the first is told to screen readers as the button's shortcut.
    QList<QKeySequence> keys() const { return m_keys; }
    void setKeys(const QList<QKeySequence> &keys);

    // Makes this a toolbar button of the window owning the flag.
    void setPressFlag(PressFlag *flag);
    void setPointerSource(PointerSource pointer);

    // A caption label on the button, with its own name and rectangle (in the
    // button's coordinates); its hint follows the button's.
    ClickableLabel *addCaption(const QString &objectName, const QString &text, const QRect &rect);
    ClickableLabel *caption() const { return m_caption; }

    // The window's tick: is the pointer (global coordinates) over the button?
    void refresh(const QPoint &globalPointer);

    bool isHovered() const { return m_hovered; }
    Look look() const;
    QString pictureName() const;

    QSize sizeHint() const override;

signals:
    // The pointer came onto the button, or the keyboard focus came to it.
    void approached();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshFromPointer();
    void updateLook();
    void updateToolTip();

    std::shared_ptr<PictureCache> m_cache;
    ButtonPictures m_names;
    QPointer<PressFlag> m_pressFlag;
    PointerSource m_pointer;
    ClickableLabel *m_caption = nullptr;
    QString m_hint;
    QList<QKeySequence> m_keys;
    QList<int> m_extraShortcuts;
    bool m_hovered = false;
    Look m_shown = Look::Off;
};
