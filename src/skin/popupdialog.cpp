#include "popupdialog.h"

#include "buttonticker.h"
#include "clickablelabel.h"
#include "imagebutton.h"
#include "labelelision.h"
#include "nameplaces.h"
#include "picturebox.h"
#include "skinframe.h"
#include "twips.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int InnerWidth = 265;  // 3975 twips
constexpr int InnerHeight = 150; // 2250 twips
constexpr int Margin = 16; // 240 twips
constexpr int RightMargin = 15;
constexpr int WidestMessage = 560; // a long message widens the dialog up to this much

} // namespace

PopUpDialog::PopUpDialog(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent)
    : SkinnedDialog(QStringLiteral("frmPopUp"), pictures, std::move(pointer), parent)
{
    resize(InnerWidth, InnerHeight);

    m_info = new PictureBox(pictures, this);
    m_info->setObjectName(QStringLiteral("ImgInfo"));
    m_info->setPicture(QStringLiteral("info_mark.gif"));
    m_info->setGeometry(Margin, SkinFrame::TitleHeight + Margin, 32, 27);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblMessage"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_message->setFont(NamePlaces::windowFont());
    // A message too long for the screen scrolls inside the dialog; the
    // scroll area is then a Tab stop, so arrows and Page Down read on.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("MessageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidget(m_message);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_message->setAutoFillBackground(false);
    m_scroll->move(m_info->x() + m_info->width() + twips(150), m_info->y());

    // Named from the start, so that even the hidden second button of a
    // notice is no unnamed control to a screen reader.
    m_first = makeButton(QStringLiteral("But1"), tr("OK"));
    m_second = makeButton(QStringLiteral("But2"), tr("No"));
    setFirstFocus(m_first);
    connect(m_first, &ImageButton::clicked, this, [this] { answer(true); });
    connect(m_second, &ImageButton::clicked, this, [this] { answer(false); });
}

void PopUpDialog::CallPop(const QString &title, const QString &message, int numberOfButtons, QWidget *master)
{
    m_response = false;
    frame()->setTitle(title);
    // A screen reader names the dialog by its title and reads the message
    // as its description, as well as from the message label itself.
    setAccessibleName(title);
    setAccessibleDescription(message);
    m_message->setText(message);

    // A one-line message sits level with the middle of the picture.
    const int messageTop = m_info->y() + (message.size() < 33 ? 7 : 0);
    const int messageLeft = m_scroll->x();
    const int chrome = messageTop + Margin + ButtonHeight + Margin;
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int tallest = qMax(InnerHeight, screenArea.height() - 2 * Margin) - chrome;

    // Messages of the program's own fit the design size; a longer one (what
    // the program put right in several files) first widens the dialog, to
    // about half the screen's height, then makes it taller, and past the
    // screen's height it scrolls rather than running off the screen.
    int messageWidth = twips(2880);
    const int widest = qMax(messageWidth, qMin(WidestMessage, screenArea.width() - messageLeft - RightMargin));
    while (m_message->heightForWidth(messageWidth) > screenArea.height() / 2 && messageWidth < widest)
        messageWidth = qMin(widest, messageWidth + 64);
    const int messageHeight = m_message->heightForWidth(messageWidth);
    const bool scrolls = messageHeight > tallest;
    const int scrollBar = scrolls ? m_scroll->verticalScrollBar()->sizeHint().width() : 0;
    m_message->resize(messageWidth, scrolls ? m_message->heightForWidth(messageWidth) : messageHeight);
    m_scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(scrolls ? Qt::TabFocus : Qt::NoFocus);
    m_scroll->setGeometry(messageLeft, messageTop, messageWidth + scrollBar, qMin(messageHeight, tallest));
    m_scroll->verticalScrollBar()->setValue(0);

    resize(qMax(InnerWidth, m_scroll->x() + m_scroll->width() + RightMargin),
           qMax(InnerHeight, messageTop + m_scroll->height() + Margin + ButtonHeight + Margin));

    const int buttonTop = height() - ButtonHeight - Margin;
    if (numberOfButtons == 1) {
        m_first->move((width() - ButtonWidth) / 2, buttonTop);
        m_first->setVisible(true);
        m_second->setVisible(false);
        LabelElision::setText(m_first->caption(), tr("OK"));
        m_first->setHint(tr("OK"));
    } else {
        m_first->move(m_scroll->x(), buttonTop);
        m_second->move(m_first->x() + ButtonWidth + 10, buttonTop);
        m_first->setVisible(true);
        m_second->setVisible(true);
        LabelElision::setText(m_first->caption(), tr("Yes"));
        m_first->setHint(tr("Yes"));
        LabelElision::setText(m_second->caption(), tr("No"));
        m_second->setHint(tr("No"));
    }
    centreOver(master);
}

void PopUpDialog::answer(bool response)
{
    m_response = response;
    ticker()->stop();
    if (response)
        accept();
    else
        reject();
}
