/*
 * Checks the help keys of the course's windows against the guide. F1 pressed in each window must
 * ask for that window's section of the guide, Shift+F1 must bring up one "keys" dialog that lists
 * both help keys, and the About page's link must open the contents. Each test builds its own
 * Session, moves the main window through its tabs and toolbar or opens a practice window, then
 * reads back the session's last help section or the dialogs' recorded calls. The guide is turned
 * into plain text so that every bound key, under the name the guide uses, can be looked for in it.
 */
#include "practicesession.h"

#include "skin/dialogs.h"
#include "skin/helpwindow.h"
#include "skin/imagebutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QShortcut>
#include <QTextDocument>

using namespace CourseFixture;

namespace {

// A key as the guide writes it: Qt's short names spelt out.
QString guideName(const QKeySequence &key)
{
    // NativeText gives the form shown to the user; a name holding "PgDown" is then given "Page
    // Down" in its place by the replacements below.
    QString text = key.toString(QKeySequence::NativeText);
    text.replace(QStringLiteral("PgDown"), QStringLiteral("Page Down"));
    text.replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"));
    return text;
}

// Every key the window really binds: its shortcuts, its picture buttons'
// keys and its buttons' shortcuts.
QStringList boundKeys(const QWidget *window)
{
    QList<QKeySequence> keys;
    for (const QShortcut *shortcut : window->findChildren<QShortcut *>())
        keys += shortcut->keys();
    for (const ImageButton *button : window->findChildren<ImageButton *>())
        keys += button->keys();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        keys += button->shortcut();
    QStringList names;
    for (const QKeySequence &key : keys) {
        // Empty sequences, such as a button with no shortcut, are skipped, and a key bound in
        // several places is kept once, compared by its guide name.
        if (!key.isEmpty() && !names.contains(guideName(key)))
            names.append(guideName(key));
    }
    return names;
}

QString guideText()
{
    QTextDocument guide;
    // Going through QTextDocument drops the markup, so a key split by tags in the HTML is still
    // found as one run of text.
    guide.setHtml(HelpWindow::guideHtml(QStringLiteral("/tmp")));
    return guide.toPlainText();
}

} // namespace

// F1 opens the guide at the section of the window it is pressed in; Shift+F1
// keeps the list of the window's keys; the guide names every key the windows bind.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test, feeding a slot one row at a time from its namesake
    // ending in _data.
    void f1OpensTheSectionOfTheWindow_data();
    void f1OpensTheSectionOfTheWindow();
    void shiftF1ListsTheKeys();
    void aboutPageLinksToTheGuide();
    void guideNamesEveryBoundKey();
};

void TestHelp::f1OpensTheSectionOfTheWindow_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("section");
    QTest::newRow("home page") << "home" << HelpSection::Choosing;
    QTest::newRow("report card") << "report" << HelpSection::Report;
    QTest::newRow("About page") << "about" << HelpSection::Contents;
    QTest::newRow("erasing results") << "trash" << HelpSection::BackUp;
    QTest::newRow("paper being answered") << "first" << HelpSection::Answering;
    QTest::newRow("marked paper") << "marked" << HelpSection::Marking;
    QTest::newRow("second attempt") << "second" << HelpSection::SecondAttempt;
}

void TestHelp::f1OpensTheSectionOfTheWindow()
{
    QFETCH(QString, where);
    QFETCH(QString, section);
    Session s;
    QWidget *window = s.contents.get();
    // "home" matches no branch and stays on the main window as it opens; "second" marks paper 1
    // before opening it again with 2, as the row for the second attempt needs.
    if (where == QStringLiteral("report")) {
        s.contents->clickToolBar(2);
    } else if (where == QStringLiteral("about") || where == QStringLiteral("trash")) {
        s.contents->clickTab(Contents::HelpTab);
        s.contents->clickToolBar(where == QStringLiteral("about") ? 1 : 2);
    } else if (where == QStringLiteral("first")) {
        window = s.open(1, 1);
    } else if (where == QStringLiteral("marked")) {
        window = s.marked(1);
    } else if (where == QStringLiteral("second")) {
        s.marked(1);
        window = s.open(1, 2);
    }
    QVERIFY(window);
    QCOMPARE(window->isWindow(), true);
    window->show();
    window->activateWindow();
    // The key goes to whatever has focus, so the window must be active first, or
    // QApplication::focusWidget() may not be in it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(s.lastHelpSection(), section);
}

void TestHelp::shiftF1ListsTheKeys()
{
    Session s;
    // The main window first: the practice window, once open, stays in front.
    for (int window = 0; window < 2; ++window) {
        QWidget *shown = window == 0 ? static_cast<QWidget *>(s.contents.get()) : s.open(1, 1);
        // Cleared each round so that the count of one holds for this window's press alone.
        s.dialogs->calls.clear();
        shown->show();
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(s.dialogs->calls.size(), 1);
        QCOMPARE(s.dialogs->calls.at(0).kind, QStringLiteral("keys"));
        QVERIFY(s.dialogs->calls.at(0).message.contains(QStringLiteral("Shift+F1: This list of keys")));
        QVERIFY(s.dialogs->calls.at(0).message.contains(QStringLiteral("F1: Help")));
    }
}

void TestHelp::aboutPageLinksToTheGuide()
{
    Session s;
    s.contents->clickTab(Contents::HelpTab);
    auto *link = s.contents->findChild<QWidget *>(QStringLiteral("lblHelp"));
    QVERIFY(link);
    QVERIFY(link->isVisible());
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(s.lastHelpSection(), HelpSection::Contents);
}

// A key changed in a window and not in the guide fails here.
void TestHelp::guideNamesEveryBoundKey()
{
    const QString guide = guideText();
    Session s;
    QStringList keys = boundKeys(s.contents.get());
    s.contents->clickToolBar(2); // the report card's buttons
    keys += boundKeys(s.contents.get());
    s.contents->clickTab(Contents::HelpTab);
    keys += boundKeys(s.contents.get());
    keys += boundKeys(s.open(1, 1));
    // Two keys known to be bound are checked first, so the loop below cannot pass on an empty
    // list.
    QVERIFY(keys.contains(QStringLiteral("Ctrl+M")));
    QVERIFY(keys.contains(QStringLiteral("Ctrl+1")));
    for (const QString &key : std::as_const(keys))
        QVERIFY2(guide.contains(key), qPrintable(key));
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
