/*
 * An answer field that stacks a one-line QLineEdit and a multi-line QPlainTextEdit and shows one
 * of them, chosen by setTall. text, setText, editor() and the focus proxy all follow m_tall, and
 * setTall carries the text and focus across a switch. Both editors share the tooltip, accessible
 * texts, read-only state and a style sheet from applyLook. An event filter on each editor turns
 * Return into returnPressed and reports focusing with focused.
 */
#include "answerbox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedLayout>

namespace {

// QLineEdit's own limit, standing for "no limit".
constexpr int unlimited = 32767;

const QColor lightBorder(178, 217, 246);
// Dark enough to stand out 4.7:1 even against the tint of a carried-over box.
const QColor focusRing(29, 79, 145);
const QColor tintColour(192, 192, 255);

bool isReturn(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

AnswerBox::AnswerBox(QWidget *parent)
    : QWidget(parent)
    , m_line(new QLineEdit(this))
    , m_tallBox(new QPlainTextEdit(this))
{
    auto *stack = new QStackedLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_line);
    stack->addWidget(m_tallBox);
    m_tallBox->setTabChangesFocus(true);
    m_tallBox->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_line->installEventFilter(this);
    m_tallBox->installEventFilter(this);
    // The stack shows its first widget, m_line, so the one-line editor is the proxy at the start.
    setFocusProxy(m_line);
    setToolTip(tr("Enter your answer"));
    m_line->setToolTip(toolTip());
    m_tallBox->setToolTip(toolTip());
    setAccessibleTexts(toolTip(), QString());
    applyLook();
}

QString AnswerBox::text() const
{
    return m_tall ? m_tallBox->toPlainText() : m_line->text();
}

void AnswerBox::setText(const QString &text)
{
    if (m_tall)
        m_tallBox->setPlainText(text);
    else
        m_line->setText(text);
}

void AnswerBox::setTall(bool tall)
{
    if (tall == m_tall)
        return;
    // The text and focus are read before m_tall flips, because text() and editor() read whichever
    // editor is current. setText after the flip writes the text into the new editor.
    const QString kept = text();
    const bool hadFocus = editor()->hasFocus();
    m_tall = tall;
    auto *stack = static_cast<QStackedLayout *>(layout());
    stack->setCurrentWidget(editor());
    setFocusProxy(editor());
    setText(kept);
    if (hadFocus)
        editor()->setFocus(Qt::OtherFocusReason);
}

void AnswerBox::setMaxLength(int length)
{
    m_maxLength = length;
    // A length of zero or less means no limit. Only the line editor enforces a limit.
    m_line->setMaxLength(length > 0 ? length : unlimited);
}

void AnswerBox::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_line->setReadOnly(readOnly);
    m_tallBox->setReadOnly(readOnly);
    // A locked sentence can still be gone through with the arrow keys.
    if (readOnly)
        m_tallBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void AnswerBox::setTinted(bool tinted)
{
    m_tinted = tinted;
    applyLook();
}

void AnswerBox::setAccessibleTexts(const QString &name, const QString &description)
{
    for (QWidget *editor : {static_cast<QWidget *>(m_line), static_cast<QWidget *>(m_tallBox)}) {
        editor->setAccessibleName(name);
        editor->setAccessibleDescription(description);
    }
}

QWidget *AnswerBox::editor() const
{
    return m_tall ? static_cast<QWidget *>(m_tallBox) : m_line;
}

QColor AnswerBox::focusRingColour()
{
    return focusRing;
}

QColor AnswerBox::borderColour()
{
    return lightBorder;
}

bool AnswerBox::eventFilter(QObject *watched, QEvent *event)
{
    // Objects other than the two editors get the base filter's handling.
    if (watched != m_line && watched != m_tallBox)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!isReturn(key))
            break;
        // Shift+Return in the tall box inserts a newline, or does nothing when read-only. Either
        // way the key is consumed.
        if (watched == m_tallBox && key->modifiers().testFlag(Qt::ShiftModifier)) {
            // A plain line break: the text edit's own would be a line
            // separator character.
            if (!m_readOnly)
                m_tallBox->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        // Any other Return, including Shift+Return in the line editor, is consumed and reported,
        // so neither editor acts on it.
        emit returnPressed();
        return true;
    }
    case QEvent::KeyRelease:
        // The release of Return is swallowed as well, matching its press.
        return isReturn(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        // Focus-in is reported but not consumed, so the editor still handles it.
        emit focused();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The ring is twice as thick as the border and takes its room from the
// padding, so the text stays where it was.
void AnswerBox::applyLook()
{
    // Horizontally, the line editor's 1-pixel border plus 1-pixel padding equals the focused
    // 2-pixel border with none. The tall box's 1 plus 1 on every side equals its focused 2 plus 0
    // in the same way.
    const QString background = (m_tinted ? tintColour : QColor(Qt::white)).name();
    const QString look = QStringLiteral("%1 { border: 1px solid %2; background: %3; color: black; padding: %4; }"
                                        "%1:focus { border: 2px solid %5; padding: %6; }");
    m_line->setStyleSheet(look.arg(QStringLiteral("QLineEdit"), lightBorder.name(), background,
                                   QStringLiteral("0px 1px"), focusRing.name(), QStringLiteral("0px")));
    m_tallBox->setStyleSheet(look.arg(QStringLiteral("QPlainTextEdit"), lightBorder.name(), background,
                                      QStringLiteral("1px"), focusRing.name(), QStringLiteral("0px")));
}
