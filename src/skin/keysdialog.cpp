/*
 * Builds a skinned pop-up that lists keys beside what they do, in a two-column grid, with an OK
 * button centred below. The constructor makes the OK button, which accepts the dialog. Each call
 * to setKeys throws away the previous list and builds a new one. It then sizes the dialog to that
 * list and places the button beneath it, so the dialog's size and the button's position are set
 * only there.
 */
#include "keysdialog.h"

#include "imagebutton.h"
#include "nameplaces.h"
#include "skinframe.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int MinimumWidth = 265; // the pop-up dialog's width
constexpr int Margin = 16;
constexpr int ColumnGap = 16;
constexpr int RowGap = 3;

} // namespace

KeysDialog::KeysDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent)
    : SkinnedDialog(QStringLiteral("frmKeys"), std::move(pictures), std::move(pointer), parent)
{
    setFont(NamePlaces::windowFont());

    m_ok = makeButton(QStringLiteral("But1"), tr("OK"));
    setFirstFocus(m_ok);
    connect(m_ok, &ImageButton::clicked, this, &QDialog::accept);
}

void KeysDialog::setKeys(const QString &title, const QList<KeyHelp> &keys, QWidget *master)
{
    frame()->setTitle(title);
    setAccessibleName(title);

    // The old list's labels and layout are its children and go with it, so setKeys can be called
    // again; on the first call m_list is null and the delete does nothing.
    delete m_list;
    m_list = new QWidget(this);
    m_list->setObjectName(QStringLiteral("lstKeys"));
    auto *grid = new QGridLayout(m_list);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(ColumnGap);
    grid->setVerticalSpacing(RowGap);
    QFont bold = font();
    bold.setBold(true);
    // Object names count from 1: the third entry gets lblKey3 and lblAction3.
    for (int row = 0; row < keys.size(); ++row) {
        auto *key = new QLabel(keys.at(row).keys, m_list);
        key->setObjectName(QStringLiteral("lblKey%1").arg(row + 1));
        key->setFont(bold);
        key->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto *action = new QLabel(keys.at(row).action, m_list);
        action->setObjectName(QStringLiteral("lblAction%1").arg(row + 1));
        action->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        action->setWordWrap(true);
        grid->addWidget(key, row, 0);
        grid->addWidget(action, row, 1);
    }
    // Only the action column stretches, so the key column stays as wide as its widest key.
    grid->setColumnStretch(1, 1);

    // The list as wide as its lines want, within reason; the dialog around it.
    const QRect inner = frame()->innerRect();
    const int leftBorder = inner.x();
    // The frame's width left of the inner rectangle plus its width to the right; inner.right() is
    // the last inside pixel, hence the -1.
    const int sideBorders = leftBorder + (width() - inner.right() - 1);
    // Example: with sideBorders 10 the floor is 265 - 10 - 32 = 223, so a list hinting 150 is
    // widened to 223 and one hinting 600 is held at 440.
    const int listWidth = qMin(qMax(m_list->sizeHint().width(), MinimumWidth - sideBorders - 2 * Margin), 440);
    // Wrapped action text needs more rows at a narrower width, so the height is asked for at the
    // width just chosen.
    const int listHeight = grid->hasHeightForWidth() ? grid->heightForWidth(listWidth) : m_list->sizeHint().height();
    const int bottomBorder = height() - inner.bottom() - 1;
    resize(listWidth + sideBorders + 2 * Margin,
           SkinFrame::TitleHeight + Margin + listHeight + Margin + ButtonHeight + Margin + bottomBorder);
    m_list->setGeometry(leftBorder + Margin, SkinFrame::TitleHeight + Margin, listWidth, listHeight);
    m_list->show();
    m_ok->move((width() - ButtonWidth) / 2, height() - bottomBorder - Margin - ButtonHeight);
    centreOver(master);
}
