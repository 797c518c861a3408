#pragma once

#include "skinneddialog.h"

class ImageButton;
class PictureBox;
class QLabel;
class QScrollArea;

// The program's own message box, in the same skin as its windows: a title,
// the information picture, a message and one ("OK") or two ("Yes", "No")
// picture buttons. Fill it with CallPop, show it with exec(), read response().
//
// It opens with the focus on its first button; Tab moves between the
// buttons, Space or Return presses the one in focus and Escape answers No.
class PopUpDialog : public SkinnedDialog
{
    Q_OBJECT

public:
    PopUpDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent = nullptr);

    // Sets title and message, shows one or two buttons and centres the dialog
    // over master (over the screen when there is none). Shows nothing.
    void CallPop(const QString &title, const QString &message, int numberOfButtons, QWidget *master);

    // True only when the first button closed the dialog; closed any other way
    // (the second button, Escape, the window system) it answers false.
    bool response() const { return m_response; }

private:
    void answer(bool response);

    PictureBox *m_info;
    QLabel *m_message;
    QScrollArea *m_scroll;
    ImageButton *m_first;
    ImageButton *m_second;
    bool m_response = false;
};
