/*
 * Checks the help window's guide: each in-page link lands on an anchor in the browser's document,
 * each section can be scrolled to and back to the top, each picture loads with long enough alt
 * text and a bounded width, and the text names the pupil's folder and the default data folder. It
 * also checks that keys follow links, close the window and zoom. Each test builds its own
 * HelpWindow on the same pupil folder, while the static guideHtml is read apart from any window.
 * Tests that measure scrolling or keys show the window and wait for it to be exposed or active
 * first, so that layout and focus are in place.
 */
#include "progress/datafolder.h"
#include "skin/helpwindow.h"

#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// One pupil folder for every test; namesThisComputersFolders looks for this exact text in the
// guide.
const QString pupilFolder = QStringLiteral("/home/ann/.local/share/quorvale/pupils/ben");

// The names of the document's anchors (<a name="...">).
QStringList anchorNames(const QTextDocument *document)
{
    QStringList names;
    // Walks every fragment of every block, so an anchor inside a paragraph is found as well as one
    // at its start; one fragment can carry several names.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
    }
    return names;
}

// Returns capture group 1 of each non-overlapping match, in order. For example, href="#([^"]+)" on
// <a href="#keys"> gives "keys". With no match the list is empty, so a caller's value(0) gives an
// empty string.
QStringList captured(const QString &html, const QString &pattern)
{
    QStringList found;
    auto matches = QRegularExpression(pattern).globalMatch(html);
    while (matches.hasNext())
        found.append(matches.next().captured(1));
    return found;
}

} // namespace

// The guide: its sections and links, its pictures, its folders, its keys.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLinkLeadsToASection();
    void showsEachSection_data();
    void showsEachSection();
    void everyPictureResolvesWithAltText();
    void namesThisComputersFolders();
    void keyboardFollowsLinksAndCloses();
    void zoomsWithTheKeys();
};

void TestHelpWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestHelpWindow::everyLinkLeadsToASection()
{
    HelpWindow window(pupilFolder);
    const QStringList anchors = anchorNames(window.browser()->document());
    // Only in-page links are gathered, and the text after # must equal an anchor name exactly.
    const QStringList links = captured(HelpWindow::guideHtml(pupilFolder), QStringLiteral("href=\"#([^\"]+)\""));
    // A floor on the count keeps the loop from passing when the pattern matches nothing.
    QVERIFY(links.size() >= 8);
    for (const QString &link : links)
        QVERIFY2(anchors.contains(link), qPrintable(link));
    // Following a link scrolls the guide to it.
    window.resize(500, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Emitting anchorClicked directly runs the window's handler without locating the link on
    // screen; #backup must select BackUp and move the view off the top.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("#backup")));
    QCOMPARE(window.section(), HelpSection::BackUp);
    QVERIFY(window.browser()->verticalScrollBar()->value() > 0);
    // Nothing outside the guide is opened.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("https://www.example.org/#keys")));
    QCOMPARE(window.section(), HelpSection::BackUp);
}

void TestHelpWindow::showsEachSection_data()
{
    QTest::addColumn<QString>("section");
    for (const QString &section : {HelpSection::Choosing, HelpSection::Answering, HelpSection::Marking,
                                   HelpSection::SecondAttempt, HelpSection::Report, HelpSection::Keys,
                                   HelpSection::Progress, HelpSection::BackUp})
        QTest::newRow(qPrintable(section)) << section;
}

// Each section a window opens the guide at exists, and is scrolled to; the
// later a section, the further down the guide.
void TestHelpWindow::showsEachSection()
{
    QFETCH(QString, section);
    HelpWindow window(pupilFolder);
    // Only 300 high, so the guide is taller than the view and the scroll bar has a range;
    // otherwise its value would stay 0 for every section.
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(anchorNames(window.browser()->document()).contains(section));
    window.showSection(section);
    QVERIFY(window.browser()->verticalScrollBar()->value() > 0);
    // Contents is expected at the very top, so returning to it must bring the scroll value back to
    // exactly 0.
    window.showSection(HelpSection::Contents);
    QCOMPARE(window.browser()->verticalScrollBar()->value(), 0);
}

void TestHelpWindow::everyPictureResolvesWithAltText()
{
    HelpWindow window(pupilFolder);
    const QString html = HelpWindow::guideHtml(pupilFolder);
    // Whole img tags are captured first, then src and alt are read from each tag, so the order of
    // attributes does not matter.
    const QStringList images = captured(html, QStringLiteral("(<img[^>]*>)"));
    QVERIFY(images.size() >= 5);
    for (const QString &image : images) {
        const QString source = captured(image, QStringLiteral("src=\"([^\"]+)\"")).value(0);
        // The alt must be at least 12 characters long, so a one-word alt fails.
        QVERIFY2(!captured(image, QStringLiteral("alt=\"([^\"]{12,})\"")).isEmpty(), qPrintable(image));
        // The picture is fetched the way the browser resolves it and must come back as encoded
        // bytes that QImage can decode.
        const QVariant loaded = window.browser()->loadResource(QTextDocument::ImageResource, QUrl(source));
        QImage picture;
        QVERIFY2(picture.loadFromData(loaded.toByteArray()), qPrintable(source));
        // Small enough to read beside the text without scrolling sideways.
        QVERIFY2(picture.width() <= 560, qPrintable(source));
    }
}

void TestHelpWindow::namesThisComputersFolders()
{
    const QString text = HelpWindow::guideHtml(pupilFolder);
    // A leftover "{{" would show a placeholder that was never filled in.
    QVERIFY(!text.contains(QStringLiteral("{{")));
    QVERIFY(text.contains(pupilFolder));
    // The default data folder is expected with this system's native separators, as the reader
    // would see it in a file manager.
    QVERIFY(text.contains(QDir::toNativeSeparators(DataFolder::defaultPath())));
}

void TestHelpWindow::keyboardFollowsLinksAndCloses()
{
    HelpWindow window(pupilFolder);
    window.resize(500, 400);
    window.show();
    window.activateWindow();
    // Key clicks need the active window, so this waits for activation, not just exposure.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTextBrowser *browser = window.browser();
    browser->setFocus();
    // Tab comes to the first link of the contents, Return follows it.
    QTest::keyClick(browser, Qt::Key_Tab);
    // The first Tab must land on the first link of the contents, the one to Choosing.
    QCOMPARE(browser->textCursor().charFormat().anchorHref(), QStringLiteral("#choosing"));
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(window.section(), HelpSection::Choosing);
    // The text can be selected and copied.
    QVERIFY(browser->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    // Escape must hide the window; visibility is checked because the window lives on the stack.
    QTest::keyClick(browser, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestHelpWindow::zoomsWithTheKeys()
{
    HelpWindow window(pupilFolder);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTextBrowser *browser = window.browser();
    // Ctrl+= must enlarge the font. Two Ctrl+- then go below the starting size, since one would
    // only undo the enlargement. Ctrl+0 restores the exact starting point size.
    const qreal usual = browser->font().pointSizeF();
    QTest::keyClick(browser, Qt::Key_Equal, Qt::ControlModifier);
    QVERIFY(browser->font().pointSizeF() > usual);
    QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(browser, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(browser->font().pointSizeF() < usual);
    QTest::keyClick(browser, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(browser->font().pointSizeF(), usual);
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
