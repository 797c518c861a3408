/*
 * Builds the dialog's widgets once in the constructor, then lays them out and fills them again on
 * each setUp, so one dialog can be set up anew before each exec. OK and Return both go through
 * tryAccept, which runs the stored check on the raw typed text. An empty answer accepts the
 * dialog; any other answer is shown under the line and announced to screen readers, and the dialog
 * stays open. The caller reads name(), the text as PupilName::normalised gives it, while the check
 * saw the text unchanged.
 */
#include "namedialog.h"

#include "pupils/pupilname.h"
#include "skin/buttonticker.h"
#include "skin/imagebutton.h"
#include "skin/nameplaces.h"
#include "skin/skinframe.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// Width of the area inside the skin's borders; the prompt, the line and the reason each span it
// less a Margin on each side, 300 - 2 * 16 = 268 pixels.
constexpr int InnerWidth = 300;
constexpr int Margin = 16;
constexpr int Gap = 6;

} // namespace

NameDialog::NameDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent)
    : SkinnedDialog(QStringLiteral("frmName"), std::move(pictures), std::move(pointer), parent)
{
    setFont(NamePlaces::textFont(9));

    m_prompt = new QLabel(this);
    m_prompt->setObjectName(QStringLiteral("lblPrompt"));
    m_prompt->setWordWrap(true);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    // Room for spaces around a name of the longest length, which are dropped.
    m_name->setMaxLength(4 * PupilName::MaxLength);
    m_prompt->setBuddy(m_name);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lblProblem"));
    m_problem->setWordWrap(true);
    // Dark red on the skin's face: well over 4.5:1.
    QPalette red = m_problem->palette();
    red.setColor(QPalette::WindowText, QColor(150, 0, 0));
    m_problem->setPalette(red);

    m_ok = makeButton(QStringLiteral("cmdOK"), tr("OK"));
    m_cancel = makeButton(QStringLiteral("cmdCancel"), tr("Cancel"));
    connect(m_ok, &ImageButton::clicked, this, &NameDialog::tryAccept);
    connect(m_cancel, &ImageButton::clicked, this, &QDialog::reject);
    // Return in the line is OK.
    connect(m_name, &QLineEdit::returnPressed, this, &NameDialog::tryAccept);
    // textEdited fires only on the pupil's own typing, not on the setText in setUp, so a shown
    // reason stays until the name is changed.
    connect(m_name, &QLineEdit::textEdited, m_problem, &QLabel::clear);
    setFirstFocus(m_name);
    setTabOrder(m_name, m_ok);
    setTabOrder(m_ok, m_cancel);
}

void NameDialog::setUp(const QString &title, const QString &prompt, const QString &name, Check check,
                       QWidget *master)
{
    frame()->setTitle(title);
    setAccessibleName(title);
    m_prompt->setText(prompt);
    m_name->setAccessibleName(prompt);
    m_name->setText(name);
    m_name->selectAll();
    m_problem->clear();
    m_check = std::move(check);

    const QRect inner = frame()->innerRect();
    // The frame's left and right borders together: e.g. inner from x 4 to 303 in a dialog 312 wide
    // gives 4 + (312 - 303 - 1) = 12.
    const int sideBorders = inner.x() + (width() - inner.right() - 1);
    const int bottomBorder = height() - inner.bottom() - 1;
    const int left = inner.x() + Margin;
    const int lineWidth = InnerWidth - 2 * Margin;
    // Rows start below the title bar, each placed under the one before with Gap between; y ends
    // where the buttons go.
    int y = SkinFrame::TitleHeight + Margin;
    m_prompt->setGeometry(left, y, lineWidth, m_prompt->heightForWidth(lineWidth));
    y += m_prompt->height() + Gap;
    m_name->setGeometry(left, y, lineWidth, m_name->sizeHint().height());
    y += m_name->height() + Gap;
    // Room for two lines of the reason a name is refused.
    const int problemHeight = 2 * fontMetrics().lineSpacing() + 2;
    m_problem->setGeometry(left, y, lineWidth, problemHeight);
    y += problemHeight + Gap;
    // The height follows what the dialog holds: the buttons at y, their height, a margin and the
    // frame's bottom border under them.
    resize(InnerWidth + sideBorders, y + ButtonHeight + Margin + bottomBorder);
    // Cancel is flush with the right edge of the line; OK sits 10 pixels to its left.
    m_cancel->move(left + lineWidth - ButtonWidth, y);
    m_ok->move(m_cancel->x() - 10 - ButtonWidth, y);
    centreOver(master);
}

QString NameDialog::name() const
{
    return PupilName::normalised(m_name->text());
}

QString NameDialog::problem() const
{
    return m_problem->text();
}

void NameDialog::tryAccept()
{
    // With no check set, any text is taken.
    const QString why = m_check ? m_check(m_name->text()) : QString();
    if (why.isEmpty()) {
        ticker()->stop();
        accept();
        return;
    }
    m_problem->setText(why);
    // The reason also becomes the line's accessible description, so a screen reader reading the
    // line hears it.
    m_name->setAccessibleDescription(why);
    // Focus and selection go back to the line, so typing again replaces the refused name.
    m_name->setFocus(Qt::OtherFocusReason);
    m_name->selectAll();
    // Said at once, not only when the pupil comes back to the line.
    QAccessibleEvent changed(m_name, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(m_problem, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
