#include "questionview.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QQuickWindow>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <type_traits>

namespace {

// The frame around the page, as around the answer boxes: light, and dark
// while the page has the focus.
constexpr int frameWidth = 2;
const QColor frameColour(178, 217, 246);
const QColor focusRingColour(29, 79, 145);

// Lets through the page on show and nothing else; the parts of a web archive
// are served from the archive itself and never asked for.
class PageOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
public:
    explicit PageOnlyInterceptor(QuestionView *view)
        : QWebEngineUrlRequestInterceptor(view)
        , m_view(view)
    {
    }

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        if (info.requestUrl() == m_view->pageUrl())
            return;
        info.block(true);
        const QUrl url = info.requestUrl();
        QMetaObject::invokeMethod(m_view, [view = m_view, url] { emit view->requestBlocked(url); },
                                  Qt::QueuedConnection);
    }

private:
    QuestionView *m_view;
};

// Stays on the page the view was told to show: a link, a form or a script
// navigates nowhere and opens no window.
class QuestionPage : public QWebEnginePage
{
public:
    QuestionPage(QWebEngineProfile *profile, QuestionView *view)
        : QWebEnginePage(profile, view)
        , m_view(view)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (isMainFrame && url == m_view->pageUrl()
            && (type == NavigationTypeTyped || type == NavigationTypeOther || type == NavigationTypeReload))
            return true;
        emit m_view->requestBlocked(url);
        return false;
    }

    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }

private:
    QuestionView *m_view;
};

// This web engine builds no accessibility tree for its pages on Linux unless
// the variable below is set; set, it builds one exactly while an assistive
// technology listens (QAccessible::isActive()), so a screen reader reads the
// question and nothing is spent otherwise. It is read once, as the engine
// makes its first page, and a value the user gave is left alone.
void letScreenReadersReadPages()
{
    static const char variable[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
    if (!qEnvironmentVariableIsSet(variable))
        qputenv(variable, "1");
}

QWebEngineProfile *privateProfile(QObject *parent)
{
    letScreenReadersReadPages();
    return new QWebEngineProfile(parent);
}

bool isCopyOrCut(const QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut))
        return true;
    return event->modifiers().testFlag(Qt::ControlModifier) && (event->key() == Qt::Key_C || event->key() == Qt::Key_X);
}

} // namespace

QuestionView::QuestionView(QWidget *parent)
    : QWebEngineView(parent)
    , m_profile(privateProfile(this))
{
    m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    m_profile->setSpellCheckEnabled(false);
    m_profile->setUrlRequestInterceptor(new PageOnlyInterceptor(this));

    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanPaste, false);
    settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, false);
    settings->setAttribute(QWebEngineSettings::ScreenCaptureEnabled, false);
    settings->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);

    setAccessibleName(tr("Question page"));
    if (layout())
        layout()->setContentsMargins(frameWidth, frameWidth, frameWidth, frameWidth);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setPage(new QuestionPage(m_profile, this));
    // First, so that the page is on show when its window hears of it.
    connect(this, &QWebEngineView::loadFinished, this, [this] {
        if (!m_handedOver)
            return;
        m_handedOver = false;
        page()->history()->clear();
        show();
    });
    connect(this, &QWebEngineView::loadFinished, this, &QuestionView::pageShown);
    for (QObject *child : children())
        guard(child);
}

// The page must go before the profile it was made with.
QuestionView::~QuestionView()
{
    delete page();
}

void QuestionView::startEngine()
{
    chooseSoftwareScene();
    // A profile starts the engine; this one keeps nothing and is gone at once.
    delete privateProfile(nullptr);
}

void QuestionView::chooseSoftwareScene()
{
    // The web engine hands each frame of the page to Qt Quick. With Qt
    // Quick's OpenGL renderer, the whole practice window is composed again
    // through OpenGL whenever any part of it changes (the clock every
    // second, the caret, the answer sheet at a page turn); its software
    // renderer copies only what changed, and a page of text needs no GPU.
    // A scene graph the user asked for is kept.
    static const bool chosen = [] {
        if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QMLSCENE_DEVICE"))
            return false;
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(chosen);
}

QuestionView *QuestionView::create(QWidget *parent, const PageView::Listener &listener)
{
    chooseSoftwareScene();
    auto *view = new QuestionView(parent);
    view->listen(listener);
    return view;
}

void QuestionView::listen(const PageView::Listener &listener)
{
    if (listener.pageShown)
        m_listening.append(connect(this, &QuestionView::pageShown, this, listener.pageShown));
    if (listener.guardTriggered)
        m_listening.append(connect(this, &QuestionView::guardTriggered, this, listener.guardTriggered));
    if (listener.printFinished) {
        m_listening.append(connect(this, &QWebEngineView::printFinished, this, listener.printFinished));
        m_listening.append(connect(page(), &QWebEnginePage::pdfPrintingFinished, this,
                                   [printed = listener.printFinished](const QString &, bool ok) { printed(ok); }));
    }
}

// The page's renderer and this widget are kept; everything the pupil could
// have changed on the last page is put back as a new view has it. The view
// stays hidden until the next page has loaded: until then the web engine
// would still show the last page's picture.
void QuestionView::moveTo(QWidget *parent, const PageView::Listener &listener)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_listening))
        disconnect(connection);
    m_listening.clear();
    hide();
    clearFocus();
    m_handedOver = true;
    stop();
    // No request of the last page gets through from now on.
    m_pageUrl.clear();
    page()->findText(QString());
    setZoomFactor(1.0);
    setParent(parent);
    listen(listener);
}

void QuestionView::print(QPrinter *printer)
{
    // A PDF file gets the page as the web engine writes it, its text kept as
    // text and searchable; printing it through the printer would make the
    // page one large picture.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        page()->printToPdf(printer->outputFileName(), printer->pageLayout(), printer->pageRanges());
        return;
    }
    QWebEngineView::print(printer);
}

void QuestionView::showPage(const QString &path)
{
    m_pageUrl = QUrl::fromLocalFile(path);
    setUrl(m_pageUrl);
}

void QuestionView::childEvent(QChildEvent *event)
{
    QWebEngineView::childEvent(event);
    if (event->added())
        guard(event->child());
}

// The page is drawn and fed input by a child widget that the view creates
// and may replace; each one is watched.
void QuestionView::guard(QObject *child)
{
    if (!child->isWidgetType())
        return;
    child->installEventFilter(this);
    static_cast<QWidget *>(child)->setContextMenuPolicy(Qt::NoContextMenu);
}

bool QuestionView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    case QEvent::ShortcutOverride:
        // Claimed, so that no shortcut of the window copies instead.
        if (isCopyOrCut(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (isCopyOrCut(static_cast<QKeyEvent *>(event))) {
            emit guardTriggered();
            return true;
        }
        break;
    case QEvent::KeyRelease:
        return isCopyOrCut(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            if (event->type() == QEvent::MouseButtonPress)
                emit guardTriggered();
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    return QWebEngineView::eventFilter(watched, event);
}

void QuestionView::paintEvent(QPaintEvent *event)
{
    QWebEngineView::paintEvent(event);
    const QWidget *focus = QApplication::focusWidget();
    const bool focused = focus && (focus == this || isAncestorOf(focus));
    QPainter painter(this);
    painter.setPen(QPen(focused ? focusRingColour : frameColour, frameWidth, Qt::SolidLine, Qt::SquareCap,
                        Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = frameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

// The library's entry points, looked up by name when the program loads it.
extern "C" Q_DECL_EXPORT void quorvaleStartWebEngine()
{
    QuestionView::startEngine();
}

extern "C" Q_DECL_EXPORT PageView *quorvaleCreatePageView(QWidget *parent, const PageView::Listener &listener)
{
    return QuestionView::create(parent, listener);
}

static_assert(std::is_same_v<decltype(&quorvaleStartWebEngine), QuestionViewEntry::StartEngine>);
static_assert(std::is_same_v<decltype(&quorvaleCreatePageView), QuestionViewEntry::CreateView>);
