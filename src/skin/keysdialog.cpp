#include "keysdialog.h"

#include "buttonticker.h"
#include "imagebutton.h"
#include "skinframe.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>

namespace {

constexpr int MinimumWidth = 265; // the pop-up dialog's width
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 25;
constexpr int Margin = 16;
constexpr int ColumnGap = 16;
constexpr int RowGap = 3;

} // namespace

KeysDialog::KeysDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKeys"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    QFont font;
    font.setFamilies({QStringLiteral("Arial")});
    font.setPointSizeF(8.25);
    setFont(font);
    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(244, 245, 235));
    setPalette(face);
    setAutoFillBackground(true);

    m_frame = new SkinFrame(SkinFrame::Kind::PopUp, pictures, pointer, this);
    m_ticker = new ButtonTicker(this, pointer);

    m_ok = new ImageButton(pictures, this);
    m_ok->setObjectName(QStringLiteral("But1"));
    m_ok->setPointerSource(pointer);
    m_ok->setPictures({QStringLiteral("button_off.bmp"), QStringLiteral("button_on.bmp"), {}, {}});
    m_ok->resize(ButtonWidth, ButtonHeight);
    m_ok->addCaption(QStringLiteral("But1_lbl"), QStringLiteral("OK"), m_ok->rect());
    m_ok->setHint(QStringLiteral("OK"));
    connect(m_ok, &ImageButton::clicked, this, &QDialog::accept);
}

void KeysDialog::setKeys(const QString &title, const QList<KeyHelp> &keys, QWidget *master)
{
    m_frame->setTitle(title);
    setAccessibleName(title);

    delete m_list;
    m_list = new QWidget(this);
    m_list->setObjectName(QStringLiteral("lstKeys"));
    auto *grid = new QGridLayout(m_list);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(ColumnGap);
    grid->setVerticalSpacing(RowGap);
    QFont bold = font();
    bold.setBold(true);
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
    grid->setColumnStretch(1, 1);

    // The list as wide as its lines want, within reason; the dialog around it.
    const QRect inner = m_frame->innerRect();
    const int leftBorder = inner.x();
    const int sideBorders = leftBorder + (width() - inner.right() - 1);
    const int listWidth = qMin(qMax(m_list->sizeHint().width(), MinimumWidth - sideBorders - 2 * Margin), 440);
    const int listHeight = grid->hasHeightForWidth() ? grid->heightForWidth(listWidth) : m_list->sizeHint().height();
    const int bottomBorder = height() - inner.bottom() - 1;
    resize(listWidth + sideBorders + 2 * Margin,
           SkinFrame::TitleHeight + Margin + listHeight + Margin + ButtonHeight + Margin + bottomBorder);
    m_list->setGeometry(leftBorder + Margin, SkinFrame::TitleHeight + Margin, listWidth, listHeight);
    m_list->show();
    m_ok->move((width() - ButtonWidth) / 2, height() - bottomBorder - Margin - ButtonHeight);

    const QRect over = master ? master->frameGeometry()
                              : (screen() ? screen()->availableGeometry() : QRect(0, 0, width(), height()));
    move(over.x() + (over.width() - width()) / 2, over.y() + (over.height() - height()) / 2);
}

void KeysDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_ticker->start();
    m_ok->setFocus(Qt::OtherFocusReason);
}
