/*
 * Tests for QuestionView, which shows question pages in a web engine view and must keep them from
 * reaching the network, navigating, copying or opening a context menu. Each test gets a fresh
 * shown view from init() and loads pages with show(), which waits for the view's pageShown signal.
 * Pages are either fixture files copied into a temporary directory or archives built by
 * webArchive(). Results are read back through plainText(), the view's requestBlocked and
 * guardTriggered signals, the clipboard, the accessibility tree and grabbed pixels. Local TCP
 * servers catch any request that gets out.
 */
#include "practice/questionview.h"
#include "testfiles.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace {

// One black pixel.
const QByteArray pixelPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGNgYGAAAAAEAAH2FzhVAAAAAElFTkSuQmCC");

// A web archive as the course carries its question pages: the page and its
// pictures as parts of one file.
QByteArray webArchive(const QString &body)
{
    // The archive is multipart/related with one boundary. The HTML part comes first and is the
    // page. The two image parts carry the same picture: one is named by a Content-Location URL and
    // the other by a Content-ID, so a page can point to a part either way.
    QByteArray archive = "MIME-Version: 1.0\r\n"
                         "Content-Type: multipart/related; boundary=\"----=_part\"; type=\"text/html\"\r\n"
                         "\r\n"
                         "------=_part\r\n"
                         "Content-Type: text/html; charset=utf-8\r\n"
                         "Content-Location: https://quorvale.invalid/page.html\r\n"
                         "\r\n"
                         "<html><head><title>Question</title></head><body>";
    // The caller's markup goes between the body tags as UTF-8, so any tag a test adds is loaded as
    // part of the archived page.
    archive += body.toUtf8();
    archive += "</body></html>\r\n"
               "------=_part\r\n"
               "Content-Type: image/png\r\n"
               "Content-Transfer-Encoding: base64\r\n"
               "Content-Location: https://quorvale.invalid/pixel.png\r\n"
               "\r\n";
    // Each part declares base64 transfer encoding, so the raw PNG bytes are encoded again before
    // they are appended.
    archive += pixelPng.toBase64() + "\r\n";
    archive += "------=_part\r\n"
               "Content-Type: image/png\r\n"
               "Content-Transfer-Encoding: base64\r\n"
               "Content-ID: <pixel@quorvale>\r\n"
               "\r\n";
    archive += pixelPng.toBase64() + "\r\n";
    // The boundary followed by "--" closes the multipart, so no part follows the second picture.
    archive += "------=_part--\r\n";
    return archive;
}

// Returns the full path so it can go straight to show(). Tests also use it to put plain files next
// to a page that refers to them.
QString writePage(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    TestFiles::writeFile(path, bytes);
    return path;
}

// The text of the page on show, once the view has it.
QString plainText(QWebEnginePage *page)
{
    QString text;
    bool done = false;
    // toPlainText answers asynchronously through the callback, so done marks when text has been
    // filled in.
    page->toPlainText([&](const QString &result) {
        text = result;
        done = true;
    });
    // qWaitFor runs the event loop for up to 20 seconds. On timeout an empty string comes back, so
    // a following contains() check fails instead of hanging.
    return QTest::qWaitFor([&] { return done; }, 20000) ? text : QString();
}

} // namespace

// m_dir lasts as long as the test object, so files from earlier tests stay on disk, and a reused
// name such as temppaper15001.mht is overwritten.
class TestQuestionView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsItsPagesInOneView();
    void anArchiveReachesNothingOutsideItself();
    void theFilterRefusesWhatTheSettingsLetThrough();
    void aLinkNavigatesNowhere();
    void guardsCopyCutAndTheRightButton_data();
    void guardsCopyCutAndTheRightButton();
    void nothingIsCopied();
    void aScreenReaderReadsThePage();
    void theFocusedPageShowsARing();

private:
    bool show(const QString &path);
    QString fixturePage(const QString &pageId);
    // Input goes to the focus proxy when the view has one and to the view itself otherwise, so
    // synthetic keys and clicks reach the widget that handles them.
    QWidget *pageWidget() const { return m_view->focusProxy() ? m_view->focusProxy() : m_view.get(); }

    QTemporaryDir m_dir;
    std::unique_ptr<QuestionView> m_view;
};

void TestQuestionView::init()
{
    // Each test starts with a new view, and the exposure wait makes sure clicks and grabs hit a
    // window that is on screen.
    m_view = std::make_unique<QuestionView>();
    m_view->resize(600, 400);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestQuestionView::cleanup()
{
    // Destroying the view here keeps guards, spies and settings from one test out of the next.
    m_view.reset();
}

bool TestQuestionView::show(const QString &path)
{
    // The spy is created before showPage so that a pageShown emitted at once is not missed. The
    // result is true only if the signal arrives within 20 seconds and its first argument is true.
    QSignalSpy shown(m_view.get(), &QuestionView::pageShown);
    m_view->showPage(path);
    return shown.wait(20000) && shown.constFirst().at(0).toBool();
}

QString TestQuestionView::fixturePage(const QString &pageId)
{
    // Copies the course fixture named by pageId into the temporary directory under a paper name,
    // for example "15001" becomes temppaper15001.mht.
    return writePage(m_dir, u"temppaper"_qs + pageId + u".mht"_qs,
                     TestFiles::readFile(QStringLiteral(QUORVALE_FIXTURE_COURSE) + u'/' + pageId));
}

void TestQuestionView::showsItsPagesInOneView()
{
    QVERIFY(show(fixturePage(u"15001"_qs)));
    QVERIFY(plainText(m_view->page()).contains(u"Page 15001"_qs));
    QWebEnginePage *const page = m_view->page();

    QVERIFY(show(fixturePage(u"15002"_qs)));
    QVERIFY(plainText(m_view->page()).contains(u"Page 15002"_qs));
    // The second page must be shown in the same QWebEnginePage object, and the view's url must
    // match its pageUrl.
    QCOMPARE(m_view->page(), page);
    QCOMPARE(m_view->url(), m_view->pageUrl());
}

// The parts of a web archive come from the archive; whatever else the page
// names is not fetched.
void TestQuestionView::anArchiveReachesNothingOutsideItself()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The server listens on a free local port. Any fetch of a remote URL in the page would show up
    // as a pending connection.
    const QString remote = u"http://127.0.0.1:%1/"_qs.arg(server.serverPort());
    // The page points outside itself in every way listed: image, stylesheet, preconnect, prefetch,
    // iframe and video. It also points at its own two pictures by Content-Location and by cid.
    const QString path = writePage(
        m_dir, u"temppaper25001.mht"_qs,
        webArchive(u"<p>Remote</p><img src=\"%1a.png\"><link rel=stylesheet href=\"%1b.css\">"
                   "<link rel=preconnect href=\"%1\"><link rel=prefetch href=\"%1c\"><iframe src=\"%1d.html\"></iframe>"
                   "<img src=\"https://quorvale.invalid/pixel.png\"><img src=\"cid:pixel@quorvale\">"
                   "<video src=\"%1e.mp4\"></video>"_qs.arg(remote)));
    QVERIFY(show(path));
    QVERIFY(plainText(m_view->page()).contains(u"Remote"_qs));
    QVERIFY(!server.hasPendingConnections());
}

// The view's settings already keep a local page off the network and off
// other files; the request filter still stands when they are loosened.
void TestQuestionView::theFilterRefusesWhatTheSettingsLetThrough()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QString remote = u"http://127.0.0.1:%1/"_qs.arg(server.serverPort());
    // The picture and stylesheet exist beside the page, so with loosened settings only the request
    // filter can stop them.
    writePage(m_dir, u"pixel.png"_qs, pixelPng);
    writePage(m_dir, u"style.css"_qs, "body { color: red }");
    const QString path = writePage(m_dir, u"page.html"_qs,
                                   u"<img src=\"%1a.png\"><img src=\"pixel.png\"><link rel=stylesheet href=\"style.css\">"_qs
                                       .arg(remote)
                                       .toUtf8());
    m_view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    m_view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    QSignalSpy blocked(m_view.get(), &QuestionView::requestBlocked);

    QVERIFY(show(path));
    // Three blocked requests are expected: the remote image, pixel.png and style.css. They go into
    // a set because they may arrive in any order.
    QVERIFY(QTest::qWaitFor([&] { return blocked.size() == 3; }, 20000));
    QSet<QUrl> urls;
    for (const QList<QVariant> &signal : blocked)
        urls.insert(signal.at(0).toUrl());
    QCOMPARE(urls, (QSet<QUrl>{QUrl(remote + u"a.png"_qs), QUrl::fromLocalFile(m_dir.filePath(u"pixel.png"_qs)),
                               QUrl::fromLocalFile(m_dir.filePath(u"style.css"_qs))}));
    QVERIFY(!server.hasPendingConnections());
}

void TestQuestionView::aLinkNavigatesNowhere()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const QUrl link(u"http://127.0.0.1:%1/next"_qs.arg(server.serverPort()));
    const QString path = writePage(
        m_dir, u"temppaper15001.mht"_qs,
        webArchive(u"<a href=\"%1\" style=\"display:block;width:100%;height:300px\">Next</a>"_qs.arg(link.toString())));
    QVERIFY(show(path));
    // The spy is attached after the page is shown, so it counts only the request caused by the
    // click.
    QSignalSpy blocked(m_view.get(), &QuestionView::requestBlocked);

    // The anchor is a block 300 pixels high at the top of a 400-pixel view, so the point (100,
    // 100) lands on it.
    QTest::mouseClick(pageWidget(), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(blocked.wait(20000));
    QCOMPARE(blocked.constFirst().at(0).toUrl(), link);
    // The view's url is still the local file, so the link did not navigate.
    QCOMPARE(m_view->url(), QUrl::fromLocalFile(path));
    QVERIFY(plainText(m_view->page()).contains(u"Next"_qs));
    QVERIFY(!server.hasPendingConnections());
}

// Key rows use NoButton, and mouse rows use Key_unknown with a real button. The test chooses the
// action by the button column.
void TestQuestionView::guardsCopyCutAndTheRightButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("guarded");

    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+C") << Qt::Key_C << ctrl << Qt::NoButton << true;
    QTest::newRow("Ctrl+X") << Qt::Key_X << ctrl << Qt::NoButton << true;
    QTest::newRow("Ctrl+Insert") << Qt::Key_Insert << ctrl << Qt::NoButton << true;
    QTest::newRow("Ctrl+V") << Qt::Key_V << ctrl << Qt::NoButton << false;
    QTest::newRow("plain C") << Qt::Key_C << Qt::KeyboardModifiers() << Qt::NoButton << false;
    QTest::newRow("right click") << Qt::Key_unknown << Qt::KeyboardModifiers() << Qt::RightButton << true;
    QTest::newRow("left click") << Qt::Key_unknown << Qt::KeyboardModifiers() << Qt::LeftButton << false;
}

void TestQuestionView::guardsCopyCutAndTheRightButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, guarded);

    // On the second page, to show the guard follows the view from page to page.
    QVERIFY(show(fixturePage(u"15001"_qs)));
    QVERIFY(show(fixturePage(u"15002"_qs)));
    QSignalSpy guard(m_view.get(), &QuestionView::guardTriggered);
    if (button == Qt::NoButton)
        QTest::keyClick(pageWidget(), key, modifiers);
    else
        QTest::mouseClick(pageWidget(), button, {}, QPoint(50, 50));
    // A guarded row must fire guardTriggered exactly once, and an unguarded row must not fire it.
    QCOMPARE(guard.size(), guarded ? 1 : 0);
}

// The guarded keys never reach the page. The copy made afterwards, of the
// next page, goes the same way to the clipboard; once it has arrived, a copy
// made by the keys would have arrived before it.
void TestQuestionView::nothingIsCopied()
{
    QVERIFY(show(fixturePage(u"15001"_qs)));
    // The window must be active and focused, and the page fully selected, so that the copy keys
    // would have something to copy.
    m_view->activateWindow();
    m_view->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_view->triggerPageAction(QWebEnginePage::SelectAll);
    QVERIFY(QTest::qWaitFor([&] { return m_view->hasSelection(); }, 20000));
    QClipboard *clipboard = QGuiApplication::clipboard();
    // The clipboard is given a known value before the handler is connected. From then on, each
    // dataChanged appends the text the clipboard holds.
    clipboard->setText(u"untouched"_qs);
    QStringList copied;
    connect(clipboard, &QClipboard::dataChanged, this, [&] { copied.append(clipboard->text()); });

    QTest::keyClick(pageWidget(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(pageWidget(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(pageWidget(), Qt::Key_Insert, Qt::ControlModifier);
    QVERIFY(show(fixturePage(u"15002"_qs)));
    m_view->triggerPageAction(QWebEnginePage::SelectAll);
    QVERIFY(QTest::qWaitFor([&] { return m_view->hasSelection(); }, 20000));
    m_view->triggerPageAction(QWebEnginePage::Copy);
    // Waits until the last recorded text is the second page. A count of one then means the three
    // keystrokes changed nothing.
    QVERIFY(QTest::qWaitFor([&] { return !copied.isEmpty() && copied.constLast().contains(u"Page 15002"_qs); }, 20000));
    QCOMPARE(copied.size(), 1);
    // The handler captures locals by reference, so it is disconnected before they go out of scope.
    disconnect(clipboard, nullptr, this, nullptr);
}

namespace {

// The text of an accessible and of all below it, as a screen reader walks it.
QStringList accessibleTexts(QAccessibleInterface *node)
{
    // A null or invalid node adds nothing. Otherwise the node's name, then its full text (when it
    // offers a text interface), then each child's texts in order are added depth first.
    QStringList texts;
    if (!node || !node->isValid())
        return texts;
    texts.append(node->text(QAccessible::Name));
    if (QAccessibleTextInterface *text = node->textInterface())
        texts.append(text->text(0, text->characterCount()));
    for (int i = 0; i < node->childCount(); ++i)
        texts.append(accessibleTexts(node->child(i)));
    return texts;
}

} // namespace

// With an assistive technology listening, the web engine builds the page's
// accessibility tree, so the question is read out, not only drawn.
void TestQuestionView::aScreenReaderReadsThePage()
{
    // Accessibility is switched on before the page loads and off again at the end, so later tests
    // run without it.
    QAccessible::setActive(true);
    const QByteArray page = webArchive(u"<h1>Question 4</h1><p>Which word is a verb?</p>"_qs);
    QVERIFY(show(writePage(m_dir, u"reader.mht"_qs, page)));
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(m_view.get());
    QVERIFY(view);
    QCOMPARE(view->text(QAccessible::Name), u"Question page"_qs);
    // The engine builds the tree asynchronously, so the check polls for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(accessibleTexts(view).join(u'\n').contains(u"Which word is a verb?"_qs), 20000);
    QAccessible::setActive(false);
}

// Keyboard users see where the focus went: the frame of the page turns dark.
void TestQuestionView::theFocusedPageShowsARing()
{
    QVERIFY(show(fixturePage(u"15001"_qs)));
    m_view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    // Samples the pixel at the left edge halfway down, for example (0, 200) when the view is 400
    // pixels high.
    const auto frame = [this] { return m_view->grab().toImage().pixelColor(0, m_view->height() / 2); };

    m_view->setFocus();
    // Focus may land on a child such as the focus proxy, so the check accepts any descendant of
    // the view.
    QTRY_VERIFY(m_view->isAncestorOf(QApplication::focusWidget()));
    QTRY_COMPARE(frame(), QColor(29, 79, 145));
    QApplication::focusWidget()->clearFocus();
    // After focus leaves, the same pixel must take the unfocused colour.
    QTRY_COMPARE(frame(), QColor(178, 217, 246));
}

// QTEST_MAIN creates the application object and runs each private slot. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestQuestionView)
#include "tst_questionview.moc"
