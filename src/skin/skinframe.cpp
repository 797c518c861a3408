/*
 * Builds and runs the self-drawn frame of a borderless window. The constructor makes the border
 * and title-bar picture pieces and the caption, and for Main and Practice windows also the icon
 * and title buttons; it then installs itself as the window's event filter. From then on the
 * window's Resize, ActivationChange and WindowStateChange events drive relayout and applyLook,
 * which keep the pieces placed and pictured. Presses on the title bar go to moveWindow, which
 * hands the move to the window system or else follows the mouse through the move and release
 * handlers. The window icon is set once, two event-loop turns after the window is first exposed.
 */
#include "skinframe.h"

#include "imagebutton.h"
#include "labelelision.h"
#include "nameplaces.h"
#include "picturebox.h"
#include "picturecache.h"
#include "skinextras.h"
#include "twips.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QRegion>
#include <QTimer>
#include <QWindow>

namespace {

// activeBar and inactiveBar go to the three title-bar pieces by look in applyLook; borderColour
// goes to the side and bottom pieces once, in the constructor.
const QColor activeBar(43, 76, 140);
const QColor inactiveBar(232, 232, 232);
const QColor borderColour(43, 76, 140);

constexpr int ButtonSize = NamePlaces::TitleButtonSize;

} // namespace

SkinFrame::SkinFrame(Kind kind, std::shared_ptr<PictureCache> pictures, PointerSource pointer, QWidget *window)
    : QWidget(window)
    , m_kind(kind)
    , m_pictures(std::move(pictures))
    , m_window(window)
{
    setObjectName(QStringLiteral("SkinFrame"));
    m_window->setWindowFlag(Qt::FramelessWindowHint);
    // Task switchers show a window's icon large: the application's own at
    // every size, never the title bar's 16 pixel picture blown up. A pop-up
    // over another window takes no place in them. Looking the icon up in the
    // icon theme takes a tenth of the program's start, so the window gets it
    // just after it is first drawn.
    m_iconDue = kind != Kind::PopUp || !window->parentWidget();

    // Stretched pieces (centre bar, sides, bottom) take whatever length relayout gives them; the
    // corner pieces keep their own size.
    m_topLeft = piece(QStringLiteral("BTopLeft"), false);
    m_topCentre = piece(QStringLiteral("BTopCentre"), true);
    m_topRight = piece(QStringLiteral("BTopRight"), false);
    m_left = piece(QStringLiteral("BLeft"), true);
    m_right = piece(QStringLiteral("BRight"), true);
    m_bottomLeft = piece(QStringLiteral("BBotLeft"), false);
    m_bottom = piece(QStringLiteral("BBot"), true);
    m_bottomRight = piece(QStringLiteral("BBotRight"), false);
    for (PictureBox *border : {m_left, m_right, m_bottomLeft, m_bottom, m_bottomRight})
        border->setFallbackColour(borderColour);

    // The sizes set here stay fixed: relayout changes only each stretched piece's length and reads
    // the fixed dimension back through width() or height().
    m_topLeft->resize(48, TitleHeight);
    m_topRight->resize(48, TitleHeight);
    m_topCentre->resize(1, TitleHeight);
    m_left->resize(twips(60), 1);
    m_right->resize(twips(60), 1);
    m_bottom->resize(1, twips(60));
    m_left->setPicture(QStringLiteral("border_left.bmp"));
    m_right->setPicture(QStringLiteral("border_right.bmp"));
    m_bottom->setPicture(QStringLiteral("border_bot.bmp"));
    // Pop-ups, whose bottom corners shape() also cuts, get taller bottom-corner pictures: 105
    // twips high against 60.
    if (kind == Kind::PopUp) {
        m_bottomLeft->resize(twips(90), twips(105));
        m_bottomRight->resize(twips(90), twips(105));
        m_bottomLeft->setPicture(QStringLiteral("Border_bot_left.gif"));
        m_bottomRight->setPicture(QStringLiteral("Border_bot_right.gif"));
    } else {
        m_bottomLeft->resize(twips(90), twips(60));
        m_bottomRight->resize(twips(90), twips(60));
        m_bottomLeft->setPicture(QStringLiteral("border_left_corners.bmp"));
        m_bottomRight->setPicture(QStringLiteral("border_right_corners.bmp"));
    }

    m_title = new QLabel(this);
    m_title->setObjectName(kind == Kind::PopUp ? QStringLiteral("lblTitle") : QStringLiteral("Title"));
    m_title->setFont(NamePlaces::titleFont());

    // Only Main and Practice frames get an icon and buttons, and only Practice gets m_max, so the
    // loop and later uses check for null.
    if (kind != Kind::PopUp) {
        m_icon = piece(QStringLiteral("ImgIco"), false);
        m_icon->resize(16, 16);
        m_min = titleButton(QStringLiteral("imgProgMin"), tr("Minimize"));
        if (kind == Kind::Practice)
            m_max = titleButton(QStringLiteral("imgProgMax"), tr("Restore"));
        m_close = titleButton(QStringLiteral("imgProgClose"), tr("Close"));
        for (ImageButton *button : {m_min, m_max, m_close}) {
            if (button)
                button->setPointerSource(pointer);
        }
        // Minimise acts on the window directly and maximise goes through toggleMaximised; close
        // only emits closeRequested, so the window decides what closing does.
        connect(m_min, &ImageButton::clicked, m_window, &QWidget::showMinimized);
        if (m_max)
            connect(m_max, &ImageButton::clicked, this, &SkinFrame::toggleMaximised);
        connect(m_close, &ImageButton::clicked, this, &SkinFrame::closeRequested);
    }

    // A pop-up starts active and stays so, because setActiveLook ignores it; other kinds start
    // inactive until the first ActivationChange. applyLook is called here because setActiveLook
    // redraws only on a change.
    m_active = kind == Kind::PopUp;
    applyLook();
    // From here the window's events reach eventFilter, which keeps the frame in step with the
    // window's size, activation and state.
    m_window->installEventFilter(this);
    // The frame goes below the window's other children so their controls lie over it; relayout
    // lowers it again each time.
    lower();
}

PictureBox *SkinFrame::piece(const QString &name, bool stretched)
{
    auto *box = new PictureBox(m_pictures, this);
    box->setObjectName(name);
    box->setStretched(stretched);
    // Presses on the pieces are the frame's: they move the window.
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    return box;
}

ImageButton *SkinFrame::titleButton(const QString &name, const QString &hint)
{
    auto *button = new ImageButton(m_pictures, this);
    button->setObjectName(name);
    button->setHint(hint);
    button->resize(ButtonSize, ButtonSize);
    // Not a Tab stop: a window opening with the focus on Minimize would turn
    // the pupil's first Return into minimising it. The keys do what these do.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QString SkinFrame::title() const
{
    // The whole caption, even when the label shows it cut.
    return LabelElision::wholeText(m_title);
}

void SkinFrame::setTitle(const QString &title)
{
    // The label takes the text through LabelElision so it can be cut, while the window title keeps
    // it whole. relayout follows because the caption's width depends on its text.
    LabelElision::setText(m_title, title);
    m_window->setWindowTitle(title);
    relayout();
}

void SkinFrame::setIcon(const QString &fileName)
{
    // Pop-ups have no icon piece, so for them this does nothing.
    if (m_icon)
        m_icon->setPicture(fileName);
}

void SkinFrame::setActiveLook(bool active)
{
    // A pop-up keeps the active look whatever its activation, and an unchanged state neither
    // redraws nor emits activeLookChanged.
    if (m_kind == Kind::PopUp || active == m_active)
        return;
    m_active = active;
    applyLook();
    emit activeLookChanged(active);
}

void SkinFrame::applyLook()
{
    // Picture names are a prefix by look plus a position; the inactive centre bar, for example, is
    // border_white_top_center.bmp.
    const QString top = m_active ? QStringLiteral("border_top_") : QStringLiteral("border_white_top_");
    m_topLeft->setPicture(top + QStringLiteral("left.bmp"));
    m_topCentre->setPicture(top + QStringLiteral("center.bmp"));
    m_topRight->setPicture(top + QStringLiteral("right.bmp"));
    for (PictureBox *bar : {m_topLeft, m_topCentre, m_topRight})
        bar->setFallbackColour(m_active ? activeBar : inactiveBar);

    QPalette palette = m_title->palette();
    palette.setColor(QPalette::WindowText, m_active ? QColor(255, 255, 255) : QColor(128, 128, 128));
    m_title->setPalette(palette);

    // An inactive window's title-bar buttons keep their white pictures
    // whatever the pointer does.
    const auto buttonPictures = [this](const QString &what) {
        if (!m_active)
            return ButtonPictures{u"prog_white_" + what + u".bmp", u"prog_white_" + what + u".bmp", {}, {}};
        return ButtonPictures{u"prog_blueoff_" + what + u".bmp", u"prog_blue_" + what + u".bmp", {}, {}};
    };
    if (m_min)
        m_min->setPictures(buttonPictures(QStringLiteral("min")));
    if (m_close)
        m_close->setPictures(buttonPictures(QStringLiteral("close")));
    if (m_max) {
        // The restore picture shows only on an active, maximised window; an inactive maximised
        // window shows the white max picture.
        const bool maximised = m_window->isMaximized() && m_active;
        m_max->setPictures(buttonPictures(maximised ? QStringLiteral("norm") : QStringLiteral("max")));
    }
}

QRect SkinFrame::innerRect() const
{
    // For example, an 800 × 600 window, were its sides and bottom 4 pixels each, gives the
    // rectangle at (4, 28) sized 792 × 568.
    const QSize size = m_window->size();
    return QRect(m_left->width(), TitleHeight, size.width() - m_left->width() - m_right->width(),
                 size.height() - TitleHeight - m_bottom->height());
}

void SkinFrame::relayout()
{
    // Nothing is placed while minimised; the WindowStateChange on restoring runs relayout again.
    if (m_window->isMinimized())
        return;
    const int w = m_window->width();
    const int h = m_window->height();
    setGeometry(0, 0, w, h);

    m_topLeft->move(0, 0);
    m_topRight->move(w - m_topRight->width(), 0);
    // The centre bar fills the gap between the top corners. qMax keeps every stretched length at 0
    // or more: at w = 80 with 48-pixel corners, topRight sits at x = 32 and 32 − 48 = −16 becomes
    // 0.
    m_topCentre->setGeometry(m_topLeft->width(), 0, qMax(0, m_topRight->x() - m_topLeft->width()), TitleHeight);
    m_bottomLeft->move(0, h - m_bottomLeft->height());
    // The sides run from below the title bar down to the top of their bottom corner.
    m_left->setGeometry(0, TitleHeight, m_left->width(), qMax(0, m_bottomLeft->y() - TitleHeight));
    m_bottomRight->move(w - m_bottomRight->width(), h - m_bottomRight->height());
    m_right->setGeometry(w - m_right->width(), TitleHeight, m_right->width(),
                         qMax(0, m_bottomRight->y() - TitleHeight));
    m_bottom->setGeometry(m_bottomLeft->width(), h - m_bottom->height(),
                          qMax(0, m_bottomRight->x() - m_bottomLeft->width()), m_bottom->height());

    if (m_icon)
        m_icon->move(himetric(240), (TitleHeight - m_icon->height()) / 2);

    const int buttonTop = (TitleHeight - ButtonSize) / 2;
    // Buttons are placed right to left from the close button, each a gap from the next; the
    // caption's right edge then depends on where the minimise button lands.
    if (m_kind == Kind::Main) {
        m_close->move(w - ButtonSize - NamePlaces::MainCloseMargin, buttonTop);
        m_min->move(m_close->x() - ButtonSize - NamePlaces::MainButtonGap, buttonTop);
    } else if (m_kind == Kind::Practice) {
        m_close->move(w - ButtonSize - NamePlaces::PracticeCloseMargin, buttonTop);
        m_max->move(m_close->x() - ButtonSize - NamePlaces::PracticeButtonGap, buttonTop);
        m_min->move(m_max->x() - ButtonSize - NamePlaces::PracticeButtonGap, buttonTop);
    }

    // A title longer than the bar ends in "…" before the first button.
    const int titleLeft = m_kind == Kind::Main       ? NamePlaces::MainTitleLeft
                          : m_kind == Kind::Practice ? NamePlaces::PracticeTitleLeft
                                                     : twips(240);
    // A pop-up's caption has the same margin on both sides; the other kinds end it one gap before
    // the minimise button.
    const int titleRight = m_kind == Kind::PopUp ? w - titleLeft
                           : m_kind == Kind::Main ? m_min->x() - NamePlaces::MainButtonGap
                                                  : m_min->x() - NamePlaces::PracticeButtonGap;
    const QSize whole =
        QFontMetrics(m_title->font()).size(Qt::TextSingleLine, LabelElision::wholeText(m_title));
    // The label is as wide as its whole text but no wider than the room; if the room is negative,
    // the lower bound of 0 gives it width 0.
    m_title->resize(qBound(0, whole.width(), titleRight - titleLeft), whole.height());
    m_title->move(titleLeft, (TitleHeight - m_title->height()) / 2);

    // The mask cuts the window to shape(), so the cut-off corners are neither drawn nor take
    // clicks.
    m_window->setMask(QRegion(shape(m_kind, m_window->size()), Qt::WindingFill));
    // Lowered again so that any controls added since stay above the frame.
    lower();
}

QPolygon SkinFrame::shape(Kind kind, const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    QPolygon polygon;
    // The top corners are cut in small steps within 5 pixels of each corner.
    polygon << QPoint(0, 5) << QPoint(1, 3) << QPoint(2, 2) << QPoint(3, 1) << QPoint(5, 0) << QPoint(w - 5, 0)
            << QPoint(w - 3, 1) << QPoint(w - 2, 2) << QPoint(w - 2, 3) << QPoint(w, 5);
    // Only pop-ups also have their bottom corners cut, within 7 pixels; the other kinds end square
    // at (w, h) and (0, h).
    if (kind == Kind::PopUp) {
        polygon << QPoint(w, h - 7) << QPoint(w - 2, h - 3) << QPoint(w - 3, h - 2) << QPoint(w - 7, h)
                << QPoint(7, h) << QPoint(3, h - 2) << QPoint(2, h - 3) << QPoint(0, h - 7);
    } else {
        polygon << QPoint(w, h) << QPoint(0, h);
    }
    return polygon;
}

void SkinFrame::toggleMaximised()
{
    // A minimised window is left as it is.
    if (m_window->isMinimized())
        return;
    if (m_window->isMaximized())
        m_window->showNormal();
    else
        m_window->showMaximized();
}

void SkinFrame::moveWindow()
{
    QWindow *handle = m_window->windowHandle();
    // startSystemMove returns false where the window system cannot move the window itself.
    if (handle && handle->startSystemMove())
        return;
    // No system move on this window system: follow the mouse ourselves.
    m_dragging = true;
    // The cursor's offset from the window's outer top-left keeps the same point of the title bar
    // under the cursor. A press at (500, 310) on a window at (400, 300) gives (100, 10); with the
    // cursor at (600, 400), mouseMoveEvent moves the window to (500, 390).
    m_dragOffset = QCursor::pos() - m_window->frameGeometry().topLeft();
    // The grab sends move and release events here even when the cursor leaves the frame.
    grabMouse();
}

bool SkinFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The window's QWindow may exist only once it is shown, so it is watched from the first Show
    // onwards to catch its first Expose.
    if (m_iconDue && watched == m_window && event->type() == QEvent::Show && m_window->windowHandle())
        m_window->windowHandle()->installEventFilter(this);
    if (m_iconDue && watched == m_window->windowHandle() && event->type() == QEvent::Expose) {
        // The window is drawn as this event is handled, and its frame sent
        // out by the next turn of the event loop; the icon comes after that.
        m_iconDue = false;
        // The QWindow is watched for this one Expose only.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            QTimer::singleShot(0, this, [this] { m_window->setWindowIcon(SkinExtras::windowIcon()); });
        });
    }
    // The window's own events are watched for the frame's whole life.
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Resize:
            relayout();
            break;
        case QEvent::ActivationChange:
            // The look follows the window's activation; setActiveLook ignores this for pop-ups.
            setActiveLook(m_window->isActiveWindow());
            break;
        case QEvent::WindowStateChange:
            // A state change can maximise or restore the window, which changes the maximise
            // button's picture and the window's size.
            applyLook();
            relayout();
            break;
        default:
            break;
        }
    }
    // Nothing is filtered out: every event goes on to the window.
    return QWidget::eventFilter(watched, event);
}

void SkinFrame::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A press counts as on the title bar when it is above TitleHeight and outside the icon; other
    // presses are ignored and go on to the parent.
    const bool onTitleBar = at.y() < TitleHeight && !(m_icon && m_icon->geometry().contains(at));
    if (!onTitleBar) {
        event->ignore();
        return;
    }
    event->accept();
    moveWindow();
}

void SkinFrame::mouseMoveEvent(QMouseEvent *event)
{
    // Only a hand drag started by moveWindow moves the window; otherwise the event goes on.
    if (!m_dragging) {
        event->ignore();
        return;
    }
    m_window->move(event->globalPosition().toPoint() - m_dragOffset);
}

void SkinFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    // The release ends the hand drag and gives the mouse back.
    m_dragging = false;
    releaseMouse();
}
