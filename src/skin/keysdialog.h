#pragma once

#include "dialogs.h"
#include "pointersource.h"

#include <QDialog>

#include <memory>

class ButtonTicker;
class ImageButton;
class PictureCache;
class QLabel;
class QWidget;
class SkinFrame;

// The list of a window's keys (F1), in the skin of the pop-up dialog: a
// title, the keys in a column of their own beside what each does, and an OK
// button. OK, Return and Escape close it. A screen reader names it by its
// title and reads the list, a line at a time, from its labels.
class KeysDialog : public QDialog
{
    Q_OBJECT

public:
    KeysDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent = nullptr);

    // Fills the list, sizes the dialog to it and centres it over master
    // (over the screen when there is none). Shows nothing.
    void setKeys(const QString &title, const QList<KeyHelp> &keys, QWidget *master);

    SkinFrame *frame() const { return m_frame; }
    ButtonTicker *ticker() const { return m_ticker; }
    ImageButton *okButton() const { return m_ok; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    SkinFrame *m_frame;
    ButtonTicker *m_ticker;
    QWidget *m_list = nullptr;
    ImageButton *m_ok;
};
