/*
 * Builds the three-step erase page: a prompt with a Trash button, a question with Yes and No, and
 * an outcome label, all at fixed places on a 401-pixel layout. Clicks move m_state through
 * showState, and each handler acts only in its own state. Yes only emits eraseConfirmed and leaves
 * the page in Confirm until the owner calls showDone or showAsk. showState sets which widgets are
 * visible and moves focus only when the page already held it.
 */
#include "trashpage.h"

#include "skin/imagebutton.h"
#include "skin/valuelabel.h"

#include <QLabel>

TrashPage::TrashPage(std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Body_Trash"));
    setAutoFillBackground(true);
    QPalette page = palette();
    page.setColor(QPalette::Window, Qt::white);
    setPalette(page);

    // Used for centring. The labels span x 40 to 361, and the Trash button sits at (401 - 80) / 2
    // = 160.
    const int width = 401;
    const auto text = [&](const QString &name, const QString &words) {
        auto *label = new QLabel(words, this);
        label->setObjectName(name);
        label->setGeometry(40, 96, width - 80, 48);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    };
    const auto button = [&](const QString &name, const QString &caption, int x) {
        auto *button = new ImageButton(pictures, this);
        button->setObjectName(name);
        button->setPointerSource(pointer);
        button->setPictures({QStringLiteral("button_off.bmp"), QStringLiteral("button_on.bmp"), {}, {}});
        button->setGeometry(x, 160, 80, 25);
        button->setHint(caption);
        // The caption covers the whole button and is named after the button with "lbl" added.
        button->addCaption(name + QStringLiteral("lbl"), caption, button->rect());
        return button;
    };

    m_ask = text(QStringLiteral("Trashlbl1"),
                 tr("Click on the button below if you wish to erase all your past results and reset the program."));
    m_trash = button(QStringLiteral("ButTrash"), tr("Trash"), (width - 80) / 2);
    m_sure = text(QStringLiteral("Trashlbl2"), tr("Are you sure?"));
    // With width / 2 = 200, Yes spans 112 to 192 and No spans 208 to 288, leaving 8 pixels on each
    // side of the centre.
    m_yes = button(QStringLiteral("ButTrash_Yes"), tr("Yes"), width / 2 - 80 - 8);
    m_no = button(QStringLiteral("ButTrash_No"), tr("No"), width / 2 + 8);
    m_done = new ValueLabel(this);
    m_done->setObjectName(QStringLiteral("Trashlbl3"));
    // The outcome starts in the question's place. showDone may make it taller later.
    m_done->setGeometry(m_sure->geometry());
    m_done->setAlignment(Qt::AlignCenter);
    m_done->setWordWrap(true);
    m_done->setValue(tr("All your past results have been erased."));
    // Being focusable lets showState move focus onto the outcome.
    m_done->setFocusable(true);
    // The buttons' descriptions are the questions they answer.
    m_trash->setAccessibleDescription(m_ask->text());
    m_yes->setAccessibleDescription(m_sure->text());
    m_no->setAccessibleDescription(m_sure->text());

    // The state checks make a click from a button outside its step do nothing.
    connect(m_trash, &ImageButton::clicked, this, [this] {
        if (m_state == State::Ask)
            showState(State::Confirm);
    });
    connect(m_no, &ImageButton::clicked, this, [this] {
        if (m_state == State::Confirm)
            showState(State::Ask);
    });
    // Yes leaves the state unchanged. The owner answers the signal with showDone or showAsk.
    connect(m_yes, &ImageButton::clicked, this, [this] {
        if (m_state == State::Confirm)
            emit eraseConfirmed();
    });
    showState(State::Ask);
}

void TrashPage::showAsk()
{
    showState(State::Ask);
}

void TrashPage::showDone(const QString &outcome)
{
    m_done->setValue(outcome);
    // A failure says why and what to do: the outcome grows downwards to hold it.
    const QRect place = m_sure->geometry();
    // The height is what the wrapped text needs at the label's width plus 8, kept between the
    // 48-pixel slot and the room left below y 96. On a page 300 pixels tall, that room is at most
    // 204.
    const int needed = m_done->heightForWidth(place.width()) + 8;
    m_done->setGeometry(place.x(), place.y(), place.width(), qBound(place.height(), needed, height() - place.y()));
    showState(State::Done);
}

QList<QWidget *> TrashPage::focusStops() const
{
    return {m_trash, m_yes, m_no, m_done};
}

void TrashPage::showState(State state)
{
    // Focus is checked before anything is hidden, since hiding the focused button lets Qt move
    // focus away from it.
    QWidget *focused = window()->focusWidget();
    const bool hadFocus = focused && isAncestorOf(focused);
    m_state = state;
    m_ask->setVisible(state == State::Ask);
    m_trash->setVisible(state == State::Ask);
    m_sure->setVisible(state == State::Confirm);
    m_yes->setVisible(state == State::Confirm);
    m_no->setVisible(state == State::Confirm);
    m_done->setVisible(state == State::Done);
    // When focus was outside the page, the page leaves it where it is.
    if (!hadFocus)
        return;
    switch (state) {
    case State::Ask:
        m_trash->setFocus(Qt::OtherFocusReason);
        break;
    case State::Confirm:
        m_no->setFocus(Qt::OtherFocusReason);
        break;
    case State::Done:
        m_done->setFocus(Qt::OtherFocusReason);
        break;
    }
}
