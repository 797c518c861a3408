#include "helpwindow.h"

#include "progress/datafolder.h"
#include "pupils/pupils.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr int MaxZoomSteps = 8;

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path)).toHtmlEscaped();
}

// The guide in the first of the user's languages it is written in, else in English.
QByteArray guideText()
{
    for (QString language : QLocale().uiLanguages()) {
        language.replace(u'-', u'_');
        QFile translated(QStringLiteral(":/help/guide_%1.html").arg(language));
        if (translated.open(QIODevice::ReadOnly))
            return translated.readAll();
    }
    QFile guide(QStringLiteral(":/help/guide.html"));
    return guide.open(QIODevice::ReadOnly) ? guide.readAll() : QByteArray();
}

} // namespace

HelpWindow::HelpWindow(const QString &pupilFolder, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Quorvale Help"));
    setAccessibleName(tr("Quorvale Help"));
    resize(600, 640);
    // Within the screen, also when the program is scaled up.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        resize(size().boundedTo(screen->availableGeometry().size() * 0.9));

    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setAccessibleName(tr("Quorvale Help"));
    // The pictures are beside the guide in the resources.
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    m_browser->setOpenLinks(false);
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    m_browser->document()->setDocumentMargin(12);
    m_browser->setHtml(guideHtml(pupilFolder));
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    setFocusProxy(m_browser);

    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // Ctrl+plus needs Shift on most keyboards; Ctrl+= is the same key without it.
    auto *larger = new QShortcut(this);
    larger->setKeys({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger, &QShortcut::activated, this, [this] { zoom(1); });
    auto *smaller = new QShortcut(QKeySequence::ZoomOut, this);
    connect(smaller, &QShortcut::activated, this, [this] { zoom(-1); });
    auto *original = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    connect(original, &QShortcut::activated, this, [this] { zoom(-m_zoom); });
}

QString HelpWindow::guideHtml(const QString &pupilFolder)
{
    const Pupils pupils(DataFolder::defaultPath());
    QString html = QString::fromUtf8(guideText());
    html.replace(QStringLiteral("{{pupilFolder}}"), nativePath(pupilFolder));
    html.replace(QStringLiteral("{{dataFolder}}"), nativePath(pupils.dataFolder()));
    html.replace(QStringLiteral("{{pupilsFolder}}"), nativePath(pupils.pupilsFolder()));
    return html;
}

void HelpWindow::showSection(const QString &section)
{
    m_section = section;
    // The contents are the very top; scrollToAnchor leaves the view where it
    // is for an anchor the guide lacks, so that starts at the top too.
    m_browser->verticalScrollBar()->setValue(0);
    if (section != HelpSection::Contents)
        m_browser->scrollToAnchor(section);
}

void HelpWindow::followLink(const QUrl &url)
{
    // Only links within the guide: it names no web page and opens no file.
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
        showSection(url.fragment());
}

void HelpWindow::zoom(int steps)
{
    const int wanted = qBound(-MaxZoomSteps / 2, m_zoom + steps, MaxZoomSteps);
    if (wanted > m_zoom)
        m_browser->zoomIn(wanted - m_zoom);
    else if (wanted < m_zoom)
        m_browser->zoomOut(m_zoom - wanted);
    m_zoom = wanted;
}
