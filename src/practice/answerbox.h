#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

// The box a pupil types one answer into: a single line, or a tall box for a
// whole sentence. Either way the same text, length limit, lock and tint.
//
// Return moves on (returnPressed()) and never goes into the answer: a line
// break nobody sees would cost the marks. Only Shift+Return in the tall box
// starts a new line. The box shows a dark ring while it has the focus, and
// keeps taking the focus when locked, so that a screen reader can read it.
class AnswerBox : public QWidget
{
    Q_OBJECT

public:
    explicit AnswerBox(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    bool isTall() const { return m_tall; }
    void setTall(bool tall);

    // 0 for no limit; applies to the single line.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    // Carried over from the first attempt.
    bool isTinted() const { return m_tinted; }
    void setTinted(bool tinted);

    // What a screen reader says of the box ("Answer (a)", "Enter your answer").
    void setAccessibleTexts(const QString &name, const QString &description);

    // The editor in use, for focus and for typing into.
    QWidget *editor() const;

    // The ring around a box with the focus, and the border of the others.
    static QColor focusRingColour();
    static QColor borderColour();

signals:
    // Return or Enter: the pupil is done with this box.
    void returnPressed();
    // The box took the keyboard focus.
    void focused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLook();

    QLineEdit *m_line;
    QPlainTextEdit *m_tallBox;
    bool m_tall = false;
    int m_maxLength = 0;
    bool m_readOnly = false;
    bool m_tinted = false;
};
