/*
 * Tests the pupils window and its name dialog by keyboard, on four pupils in a temporary folder:
 * Jamie, the default, whose folder is the temporary folder itself, and Zoë, Anna and Ben, added in
 * that order so the sorted list differs from it. makeWindow replaces what the window would ask
 * for: the name asker answers from m_nameAnswers and runs the window's own name check, the opener
 * only records the pupil, and questions and messages go to ScriptedDialogs, whose recorded calls
 * the tests read. The clock is fixed so the folder a removed pupil goes to has a known name. Names
 * and roles are read through QAccessible, as a screen reader hears them.
 */
#include "skin/imagebutton.h"
#include "namedialog.h"
#include "skin/picturecache.h"
#include "pupilfolder.h"
#include "pupils/pupils.h"
#include "pupilswindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Far outside any screen; given to the window and dialogs as the pointer position.
const QPoint NoPointer(-1000, -1000);

// The entries' texts in display order, top to bottom.
QStringList shownNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

// Types text as a keyboard of its script would, a character at a time
// (QTest's own typing knows only ASCII).
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes as a press and a release that carry its text with no key code.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// "Who is practising?" driven by the keyboard as a pupil would, with the
// questions answered from a script, and heard as a screen reader hears it.
class TestPupilsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void focusStopsAreNamed();
    void helpKeys_data();
    void helpKeys();
    void addAndRename_data();
    void addAndRename();
    void removeAsksTwice_data();
    void removeAsksTwice();
    void theOpenPupilStays();
    void twoCopiesOnOnePupil();
    void nameDialogKeepsABadName();

private:
    void makeWindow();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Pupils> m_pupils;
    std::shared_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<PupilsWindow> m_window;
    // What the window asked for names, and what the script answers.
    QStringList m_namesAsked;
    // Taken in order, one per question; once empty, the asker gives up.
    QStringList m_nameAnswers;
    // The reasons the window's check gave for refused answers.
    QStringList m_nameProblems;
    // The names the opener was called for; it never fails.
    QStringList m_opened;
};

void TestPupilsWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_pupils = std::make_unique<Pupils>(m_dir->path(), u"Jamie"_qs);
    for (const QString &name : {u"Zoë"_qs, u"Anna"_qs, u"Ben"_qs})
        QVERIFY(m_pupils->add(name));
    m_dialogs = std::make_shared<ScriptedDialogs>();
    m_namesAsked.clear();
    m_nameAnswers.clear();
    m_nameProblems.clear();
    m_opened.clear();
    makeWindow();
}

void TestPupilsWindow::cleanup()
{
    // The window goes before the next init replaces the pupils it shows.
    m_window.reset();
}

void TestPupilsWindow::makeWindow()
{
    auto pictures = std::make_shared<PictureCache>(m_dir->path());
    m_window = std::make_unique<PupilsWindow>(*m_pupils, pictures, [] { return NoPointer; }, m_dialogs);
    // The name dialog as a pupil answers it: a name refused by the check is
    // seen, and the pupil gives up.
    m_window->setNameAsker([this](QWidget *, const QString &title, const QString &, const QString &name,
                                  std::function<QString(const QString &)> check) -> std::optional<QString> {
        m_namesAsked.append(title + u": "_qs + name);
        // No answer left: the pupil cancels the dialog.
        if (m_nameAnswers.isEmpty())
            return std::nullopt;
        const QString answer = m_nameAnswers.takeFirst();
        // The check returns an empty string for an acceptable name and the reason otherwise; a
        // refused answer ends the asking as a cancel, so a row with a bad name records one problem
        // and changes nothing.
        const QString problem = check(answer);
        if (!problem.isEmpty()) {
            m_nameProblems.append(problem);
            return std::nullopt;
        }
        return answer;
    });
    m_window->setOpener([this](const Pupil &pupil) {
        m_opened.append(pupil.name);
        // An empty message means the folder opened.
        return QString();
    });
    m_window->setClock([] { return QDate(2026, 12, 12); });
    m_window->showPupils(QString(), nullptr);
    m_window->show();
    // Key clicks reach only an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestPupilsWindow::keys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("opened"); // empty: nobody
    QTest::addColumn<QString>("asked");  // a name dialog shown, by its title

    // The list is sorted and starts on its first entry, Anna.
    QTest::newRow("Return opens the first") << QList<int>{Qt::Key_Return} << "Anna" << QString();
    QTest::newRow("Down") << QList<int>{Qt::Key_Down, Qt::Key_Return} << "Ben" << QString();
    QTest::newRow("End") << QList<int>{Qt::Key_End, Qt::Key_Return} << u"Zoë"_qs << QString();
    QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home, Qt::Key_Return} << "Anna" << QString();
    QTest::newRow("Up stops at the top") << QList<int>{Qt::Key_Up, Qt::Key_Return} << "Anna" << QString();
    QTest::newRow("Down stops at the bottom")
        << QList<int>{Qt::Key_End, Qt::Key_Down, Qt::Key_Return} << u"Zoë"_qs << QString();
    // Down twice reaches Jamie; four Tabs pass Add, Rename and Remove to Open.
    QTest::newRow("Tab to Open") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab,
                                               Qt::Key_Tab, Qt::Key_Return}
                                 << "Jamie" << QString();
    // Backtab from the list wraps to Open, the last stop.
    QTest::newRow("Space on Open") << QList<int>{Qt::Key_Backtab, Qt::Key_Space} << "Anna" << QString();
    // Add asks with no name filled in, so the title is followed by nothing.
    QTest::newRow("Tab to Add") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << QString() << "Add a pupil: ";
    QTest::newRow("Tab to Rename")
        << QList<int>{Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << QString() << "Rename a pupil: Ben";
    // F2 renames the current entry without going through the buttons.
    QTest::newRow("F2 renames") << QList<int>{Qt::Key_F2} << QString() << "Rename a pupil: Anna";
    QTest::newRow("Escape closes") << QList<int>{Qt::Key_Escape} << QString() << QString();
}

void TestPupilsWindow::keys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, opened);
    QFETCH(QString, asked);
    // The list has focus as the window opens.
    QCOMPARE(QApplication::focusWidget(), m_window->list());
    QCOMPARE(shownNames(m_window->list()), (QStringList{u"Anna"_qs, u"Ben"_qs, u"Jamie"_qs, u"Zoë"_qs}));
    for (const int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier
                                                                                          : Qt::NoModifier);
    QCOMPARE(m_opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(m_window->opened().has_value(), !opened.isEmpty());
    if (!opened.isEmpty())
        QCOMPARE(m_window->opened()->name, opened);
    QCOMPARE(m_namesAsked, asked.isEmpty() ? QStringList() : QStringList{asked});
    // The window stays unless someone was opened or Escape closed it; a name dialog given up
    // leaves it open.
    QCOMPARE(m_window->isVisible(), opened.isEmpty() && keys.constLast() != Qt::Key_Escape);
}

void TestPupilsWindow::helpKeys_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown"); // the guide's section, or a line of the keys list

    QTest::newRow("F1: the guide, where progress is kept") << Qt::KeyboardModifiers() << "help" << "progress";
    QTest::newRow("Shift+F1: the keys") << Qt::KeyboardModifiers(Qt::ShiftModifier) << "keys" << "Shift+F1: This list of keys";
}

void TestPupilsWindow::helpKeys()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QTest::keyClick(m_window->list(), Qt::Key_F1, modifiers);
    QCOMPARE(m_dialogs->calls.size(), 1);
    QCOMPARE(m_dialogs->calls.constFirst().kind, kind);
    // The expected text must be a whole line of the message, not part of one.
    QVERIFY2(m_dialogs->calls.constFirst().message.split(u'\n').contains(shown),
             qPrintable(m_dialogs->calls.constFirst().message));
}

// Each stop of Tab in turn, and what a screen reader calls it.
void TestPupilsWindow::focusStopsAreNamed()
{
    // The list comes again at the end: Tab from Open wraps round to it.
    const QList<QPair<QWidget *, QString>> stops{{m_window->list(), u"Pupils"_qs},
                                                 {m_window->addButton(), u"Add a pupil"_qs},
                                                 {m_window->renameButton(), u"Rename the pupil chosen"_qs},
                                                 {m_window->removeButton(), u"Remove the pupil chosen"_qs},
                                                 {m_window->openButton(), u"Open the pupil chosen"_qs},
                                                 {m_window->list(), u"Pupils"_qs}};
    for (const auto &[widget, name] : stops) {
        QCOMPARE(QApplication::focusWidget(), widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QTest::keyClick(widget, Qt::Key_Tab);
    }
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QCOMPARE(window->text(QAccessible::Name), u"Who is practising?"_qs);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(m_window->list());
    QCOMPARE(list->role(), QAccessible::List);
    QStringList heard;
    for (int i = 0; i < list->childCount(); ++i) {
        QCOMPARE(list->child(i)->role(), QAccessible::ListItem);
        heard.append(list->child(i)->text(QAccessible::Name));
    }
    QCOMPARE(heard, (QStringList{u"Anna"_qs, u"Ben"_qs, u"Jamie"_qs, u"Zoë"_qs}));
    // The first entry starts selected, so Return has a pupil to open.
    QVERIFY(list->child(0)->state().selected);
}

void TestPupilsWindow::addAndRename_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names"); // in the list afterwards
    QTest::addColumn<QString>("chosen");    // the entry chosen afterwards
    QTest::addColumn<QString>("problem");   // the reason a name was refused
    const QStringList before{u"Anna"_qs, u"Ben"_qs, u"Jamie"_qs, u"Zoë"_qs};
    // Spaces at either end go, and the Cyrillic name sorts after the Latin ones.
    QTest::newRow("add, Cyrillic") << int(Qt::Key_N) << u"  Дмитрий "_qs
                                   << QStringList{u"Anna"_qs, u"Ben"_qs, u"Jamie"_qs, u"Zoë"_qs, u"Дмитрий"_qs}
                                   << u"Дмитрий"_qs << QString();
    // Names compare without regard to case, and the refusal names the pupil as stored.
    QTest::newRow("add, a name taken in other letters")
        << int(Qt::Key_N) << u"ZOË"_qs << before << u"Anna"_qs << u"There is already a pupil called Zoë."_qs;
    QTest::newRow("add, a slash") << int(Qt::Key_N) << u"a/b"_qs << before << u"Anna"_qs
                                  << u"A pupil's name cannot hold \"/\" or \"\\\"."_qs;
    QTest::newRow("rename") << int(Qt::Key_F2) << u"Annabel"_qs
                            << QStringList{u"Annabel"_qs, u"Ben"_qs, u"Jamie"_qs, u"Zoë"_qs} << u"Annabel"_qs
                            << QString();
    // Renaming may change only the case of the pupil's own name.
    QTest::newRow("rename, own name in other letters")
        << int(Qt::Key_F2) << u"ANNA"_qs << QStringList{u"ANNA"_qs, u"Ben"_qs, u"Jamie"_qs, u"Zoë"_qs} << u"ANNA"_qs
        << QString();
    // Another pupil's name in other letters is refused, and Anna stays chosen.
    QTest::newRow("rename, another's name") << int(Qt::Key_F2) << u"ben"_qs << before << u"Anna"_qs
                                            << u"There is already a pupil called Ben."_qs;
}

void TestPupilsWindow::addAndRename()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QFETCH(QString, chosen);
    QFETCH(QString, problem);
    m_nameAnswers = QStringList{typed};
    // Ctrl+N adds; F2 renames the current pupil, Anna.
    QTest::keyClick(m_window->list(), Qt::Key(key), key == Qt::Key_N ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(m_nameProblems, problem.isEmpty() ? QStringList() : QStringList{problem});
    QCOMPARE(shownNames(m_window->list()), names);
    QCOMPARE(m_window->list()->currentItem()->text(), chosen);
    QCOMPARE(QApplication::focusWidget(), m_window->list());
    // Refusals come back through the check's return value, not through a message box.
    QVERIFY(m_dialogs->calls.isEmpty());
    // As the next start finds them.
    Pupils again(m_dir->path(), u"Jamie"_qs);
    // A fresh Pupils reading the same folder finds the change stored.
    QVERIFY(again.load());
    QCOMPARE(again.list().size(), names.size());
}

void TestPupilsWindow::removeAsksTwice_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("removed");
    QTest::newRow("no") << QList<bool>{false} << false;
    // A yes to the first question leads to a second; a no to either keeps Ben.
    QTest::newRow("yes, then no") << QList<bool>{true, false} << false;
    QTest::newRow("yes, yes") << QList<bool>{true, true} << true;
}

void TestPupilsWindow::removeAsksTwice()
{
    QFETCH(QList<bool>, answers);
    QFETCH(bool, removed);
    m_dialogs->answers = answers;
    // Down moves from Anna to Ben.
    QTest::keyClick(m_window->list(), Qt::Key_Down);
    QTest::keyClick(m_window->list(), Qt::Key_Delete);
    QStringList asked;
    for (const ScriptedDialogs::Call &call : std::as_const(m_dialogs->calls)) {
        if (call.kind == u"ask"_qs)
            asked.append(call.message);
    }
    // One question per scripted answer, since the second is asked only after a yes.
    QCOMPARE(asked.size(), answers.size());
    QVERIFY(asked.constFirst().contains(u"Ben"_qs));
    // Ben's folder is moved, not deleted, under removed pupils, named with his name and the
    // clock's date.
    const QString aside = m_dir->path() + u"/removed pupils/Ben 2026-12-12"_qs;
    QCOMPARE(QFileInfo::exists(aside), removed);
    QCOMPARE(shownNames(m_window->list()).contains(u"Ben"_qs), !removed);
    if (removed) {
        // Told where the files are, and on to the next pupil.
        QCOMPARE(m_dialogs->calls.constLast().kind, u"tell"_qs);
        QVERIFY(m_dialogs->calls.constLast().message.contains(u"removed pupils"_qs));
        // The entry that followed Ben is chosen after he goes.
        QCOMPARE(m_window->list()->currentItem()->text(), u"Jamie"_qs);
    }
}

// The pupil this copy has open is neither removed nor opened twice.
void TestPupilsWindow::theOpenPupilStays()
{
    // Given in lower case, it still matches Anna.
    m_window->setOpenPupil(u"anna"_qs);
    m_dialogs->answers = {true, true};
    QTest::keyClick(m_window->list(), Qt::Key_Delete);
    // Only a message: removal is refused before any question is asked.
    QCOMPARE(m_dialogs->calls.size(), 1);
    QCOMPARE(m_dialogs->calls.constFirst().kind, u"tell"_qs);
    QVERIFY(QFileInfo::exists(m_dir->path() + u"/pupils/Anna"_qs));
    QTest::keyClick(m_window->list(), Qt::Key_Return);
    // Return on the open pupil calls no opener, yet opened() names Anna, so she is returned as
    // chosen without opening her twice.
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_window->opened()->name, u"Anna"_qs);
}

// With the real opener, a pupil another copy has open is refused with a
// message, and the window stays for another choice.
void TestPupilsWindow::twoCopiesOnOnePupil()
{
    std::unique_ptr<DataFolder> first;
    // This lock plays another copy that has Ben open.
    QVERIFY(openPupilFolder(*m_pupils->find(u"Ben"_qs), first).isEmpty());
    QVERIFY(first);
    std::unique_ptr<DataFolder> second;
    // The real opener, so Ben's lock is met.
    m_window->setOpener([&second](const Pupil &pupil) { return openPupilFolder(pupil, second); });
    QTest::keyClick(m_window->list(), Qt::Key_Down);
    QTest::keyClick(m_window->list(), Qt::Key_Return);
    QCOMPARE(m_dialogs->calls.size(), 1);
    QCOMPARE(m_dialogs->calls.constFirst().message,
             u"Ben is practising in another copy of Quorvale already. A pupil can be open in only one copy at a time."_qs);
    // The opener failed, so no folder was handed over.
    QVERIFY(!second);
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->opened());

    // Down moves from Ben to Jamie.
    QTest::keyClick(m_window->list(), Qt::Key_Down);
    QTest::keyClick(m_window->list(), Qt::Key_Return);
    QVERIFY(second);
    // Jamie's folder is the root of the pupils' folder.
    QCOMPARE(second->path(), m_dir->path());
    QCOMPARE(m_window->opened()->name, u"Jamie"_qs);
}

void TestPupilsWindow::nameDialogKeepsABadName()
{
    auto pictures = std::make_shared<PictureCache>(m_dir->path());
    NameDialog dialog(pictures, [] { return NoPointer; });
    // The pupils' own check, so the dialog refuses what the window refuses.
    dialog.setUp(u"Add a pupil"_qs, u"The new pupil's name:"_qs, QString(),
                 [this](const QString &typed) { return m_pupils->nameProblem(typed); }, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.nameBox());
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.nameBox())->text(QAccessible::Name),
             u"The new pupil's name:"_qs);

    QTest::keyClicks(dialog.nameBox(), u"anna"_qs);
    QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
    // A refused name keeps the dialog open with the reason shown.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.problem(), u"There is already a pupil called Anna."_qs);
    // The reason is also given to screen readers as the box's description.
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.nameBox())->text(QAccessible::Description),
             dialog.problem());
    // The name is selected, so typing starts afresh.
    typeText(dialog.nameBox(), u" Ἀλέξανδρος  "_qs);
    // Typing clears the reason.
    QVERIFY(dialog.problem().isEmpty());
    QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The spaces at either end are dropped.
    QCOMPARE(dialog.name(), u"Ἀλέξανδρος"_qs);

    NameDialog cancelled(pictures, [] { return NoPointer; });
    // With no check, any name is accepted.
    cancelled.setUp(u"Rename a pupil"_qs, u"The new name of Ben:"_qs, u"Ben"_qs, {}, nullptr);
    cancelled.show();
    QVERIFY(QTest::qWaitForWindowActive(&cancelled));
    // The current name is offered selected.
    QCOMPARE(cancelled.nameBox()->selectedText(), u"Ben"_qs);
    QTest::keyClick(cancelled.nameBox(), Qt::Key_Escape);
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestPupilsWindow)
#include "tst_pupilswindow.moc"
