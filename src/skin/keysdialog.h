#pragma once

#include "dialogs.h"
#include "skinneddialog.h"

class ImageButton;
class QWidget;

// The list of a window's keys (Shift+F1), in the skin of the pop-up dialog: a
// title, the keys in a column of their own beside what each does, and an OK
// button. OK, Return and Escape close it. A screen reader names it by its
// title and reads the list, a line at a time, from its labels.
class KeysDialog : public SkinnedDialog
{
    Q_OBJECT

public:
    KeysDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent = nullptr);

    // Fills the list, sizes the dialog to it and centres it over master
    // (over the screen when there is none). Shows nothing.
    void setKeys(const QString &title, const QList<KeyHelp> &keys, QWidget *master);

    ImageButton *okButton() const { return m_ok; }

private:
    QWidget *m_list = nullptr;
    ImageButton *m_ok;
};
