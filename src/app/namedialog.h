#pragma once

#include "skin/skinneddialog.h"

#include <functional>

class ImageButton;
class QLabel;
class QLineEdit;

// Asks for a pupil's name, in the pop-up's skin: a prompt, a line to type
// the name in, and OK and Cancel. OK (or Return) takes the name only when it
// passes the check it was given; otherwise the dialog stays open and says
// why under the line, and a screen reader hears it. Escape cancels.
class NameDialog : public SkinnedDialog
{
    Q_OBJECT

public:
    // Why a typed name cannot be taken, as a sentence; empty when it can.
    using Check = std::function<QString(const QString &typed)>;

    NameDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent = nullptr);

    // Sets the title, the prompt, the name to start from (selected, so typing
    // replaces it) and the check, and centres the dialog over master.
    void setUp(const QString &title, const QString &prompt, const QString &name, Check check, QWidget *master);

    QString name() const;
    QString problem() const;

    QLineEdit *nameBox() const { return m_name; }
    ImageButton *okButton() const { return m_ok; }
    ImageButton *cancelButton() const { return m_cancel; }

private:
    void tryAccept();

    QLabel *m_prompt;
    QLineEdit *m_name;
    QLabel *m_problem;
    ImageButton *m_ok;
    ImageButton *m_cancel;
    Check m_check;
};
