/*
 * Drives PopUpDialog through CallPop, then show or open, and checks its geometry, mask, answer,
 * focus and accessible texts; the printer and help checks go through PopUpDialogs instead. Every
 * dialog comes from dialog(), which uses the one PictureCache that initTestCase builds over a
 * temporary folder, so that slot must run first. The printer checks close Qt's modal dialogs from
 * a zero-delay timer queued before the call that opens them, so the timer fires inside the modal
 * dialog's own event loop. Each test makes its own dialog, so no dialog state carries from one
 * test to the next.
 */
#include "skin/clickablelabel.h"
#include "skin/imagebutton.h"
#include "skin/picturebox.h"
#include "skin/picturecache.h"
#include "skin/dialogs.h"
#include "skin/helpwindow.h"
#include "skin/popupdialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The pop-up dialog: its layout for one and two buttons, its answer, which
// is "False" whenever the first button did not close it, its keyboard and
// what a screen reader hears of it.
class TestPopUpDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void layout_data();
    void layout();
    void centredOverMaster();
    void longMessagesStayOnTheScreen_data();
    void longMessagesStayOnTheScreen();
    void printerSetupKeepsItsSettingsWithOK();
    void printDialogsOfferThePrintoutsFile_data();
    void printDialogsOfferThePrintoutsFile();
    void oneGuideGoesWithItsWindow();
    void allCornersCut();
    void answer_data();
    void answer();
    void noStaleAnswer();
    void keyboard_data();
    void keyboard();
    void accessibility_data();
    void accessibility();

private:
    // Makes a fresh dialog on the shared cache; the lambda always gives a fixed point far outside
    // any widget, so the real mouse position cannot change what a test sees.
    std::unique_ptr<PopUpDialog> dialog();

    // Holds the pictures folder for the whole run; being declared before m_cache, it is destroyed
    // after the cache, so the folder outlives it.
    QTemporaryDir m_dir;
    // Shared by every dialog made here; set once in initTestCase.
    std::shared_ptr<PictureCache> m_cache;
};

void TestPopUpDialog::initTestCase()
{
    // A folder that could not be made stops the run here, before any cache is built on an invalid
    // path.
    QVERIFY(m_dir.isValid());
    m_cache = std::make_shared<PictureCache>(m_dir.path());
}

std::unique_ptr<PopUpDialog> TestPopUpDialog::dialog()
{
    return std::make_unique<PopUpDialog>(m_cache, [] { return QPoint(-1000, -1000); });
}

void TestPopUpDialog::layout_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("messageDrop"); // below the top of the picture
    QTest::addColumn<QString>("firstCaption");
    QTest::addColumn<bool>("secondShown");

    // A short one-button message drops 7 pixels below the top of the picture; a long message
    // starts level with it.
    QTest::newRow("saved_one_button") << "Paper saved" << 1 << 7 << "OK" << false;
    QTest::newRow("marking_question_two_buttons")
        << "You have not answered all the questions.  Do you still want to mark your practice?" << 2 << 0 << "Yes"
        << true;
    // 32 characters still counts as short (drop 7) and 33 as long (drop 0), which pins the exact
    // limit.
    QTest::newRow("thirty_two_characters_is_short") << QString(32, u'x') << 2 << 7 << "Yes" << true;
    QTest::newRow("thirty_three_characters_is_long") << QString(33, u'x') << 2 << 0 << "Yes" << true;
}

void TestPopUpDialog::layout()
{
    QFETCH(QString, message);
    QFETCH(int, buttons);
    QFETCH(int, messageDrop);
    QFETCH(QString, firstCaption);
    QFETCH(bool, secondShown);

    auto popUp = dialog();
    popUp->CallPop(QStringLiteral("Marking"), message, buttons, nullptr);
    // Shown and exposed before measuring, so layout and mapTo give the final positions.
    popUp->show();
    QVERIFY(QTest::qWaitForWindowExposed(popUp.get()));

    QCOMPARE(popUp->objectName(), QStringLiteral("frmPopUp"));
    // These short messages keep the default size of 265 x 150, whatever the button count.
    QCOMPARE(popUp->size(), QSize(265, 150));
    auto *info = popUp->findChild<PictureBox *>(QStringLiteral("ImgInfo"));
    auto *text = popUp->findChild<QLabel *>(QStringLiteral("lblMessage"));
    auto *first = popUp->findChild<ImageButton *>(QStringLiteral("But1"));
    auto *second = popUp->findChild<ImageButton *>(QStringLiteral("But2"));
    QCOMPARE(popUp->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Marking"));
    QCOMPARE(text->text(), message);
    // mapTo gives the label's top-left in dialog coordinates, because the label may sit inside a
    // container rather than directly in the dialog.
    const QPoint textAt = text->mapTo(popUp.get(), QPoint());
    QCOMPARE(textAt.y(), info->y() + messageDrop);
    // The text starts 10 pixels to the right of the picture's right edge.
    QCOMPARE(textAt.x(), info->x() + info->width() + 10);
    QCOMPARE(first->caption()->text(), firstCaption);
    QCOMPARE(second->isVisible(), secondShown);
    // The first button's top is at 150 - 25 - 16 = 109 in both layouts.
    QCOMPARE(first->y(), 150 - 25 - 16);
    if (buttons == 1) {
        // One button is centred: (265 - 80) / 2 = 92.
        QCOMPARE(first->x(), (265 - 80) / 2);
    } else {
        // With two buttons, the first lines up with the text and the second starts 80 + 10 = 90
        // pixels further right.
        QCOMPARE(first->x(), textAt.x());
        QCOMPARE(second->x(), first->x() + 80 + 10);
        QCOMPARE(second->caption()->text(), QStringLiteral("No"));
    }
}

void TestPopUpDialog::centredOverMaster()
{
    QWidget master;
    master.setGeometry(300, 200, 400, 500);
    auto popUp = dialog();
    popUp->CallPop(QStringLiteral("Quorvale"), QStringLiteral("Paper saved"), 1, &master);
    const QRect over = master.frameGeometry();
    // If the frame equals the set geometry, the dialog lands at (300 + (400 - 265) / 2, 200 + (500
    // - 150) / 2) = (367, 375), the integer division dropping the half pixel.
    QCOMPARE(popUp->pos(), QPoint(over.x() + (over.width() - 265) / 2, over.y() + (over.height() - 150) / 2));
}

// What the program put right in several files makes a long message: the
// dialog widens, then grows, and never runs off the screen; the whole text
// can still be read by scrolling, from the keyboard too.
void TestPopUpDialog::longMessagesStayOnTheScreen_data()
{
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("three: taller") << 3 << false;
    QTest::newRow("forty: wider and scrolled") << 40 << true;
}

void TestPopUpDialog::longMessagesStayOnTheScreen()
{
    QFETCH(int, paragraphs);
    QFETCH(bool, scrolls);
    const QString paragraph = QStringLiteral("The file of your English answers had a fault on one line. Every other "
                                             "row was kept, and the file as it was is kept beside it.");
    QStringList text(paragraphs, paragraph);
    auto popUp = dialog();
    // The paragraphs are joined with blank lines; three are expected to fit by growing taller, and
    // forty are expected to need scrolling.
    popUp->CallPop(QStringLiteral("Quorvale"), text.join(QStringLiteral("\n\n")), 1, nullptr);
    popUp->show();
    QVERIFY(QTest::qWaitForWindowExposed(popUp.get()));

    const QRect screenArea = popUp->screen()->availableGeometry();
    // The dialog widens only when growing taller is not enough: three paragraphs keep the width of
    // 265, and forty exceed it.
    QCOMPARE(popUp->width() > 265, scrolls);
    QVERIFY(popUp->height() > 150);
    QVERIFY(popUp->width() <= screenArea.width());
    QVERIFY(popUp->height() <= screenArea.height());
    auto *scroll = popUp->findChild<QScrollArea *>(QStringLiteral("MessageScroll"));
    QCOMPARE(scroll->verticalScrollBar()->maximum() > 0, scrolls);
    // The scroll area takes Tab focus only when it has something to scroll, so the keyboard can
    // reach the rest of the text; otherwise Tab stays on the buttons.
    QCOMPARE(scroll->focusPolicy() == Qt::TabFocus, scrolls);
    auto *first = popUp->findChild<ImageButton *>(QStringLiteral("But1"));
    // The button sits wholly inside the dialog, and the scroll area ends at or above the button's
    // top, so the two never overlap.
    QVERIFY(first->y() + first->height() <= popUp->height());
    QVERIFY(scroll->y() + scroll->height() <= first->y());
}

// The set-up dialog is Qt's print dialog, whose main button would say
// "Print" although pressing it prints nothing.
void TestPopUpDialog::printerSetupKeepsItsSettingsWithOK()
{
    QString mainButton;
    // Queued with zero delay before setUpPrinter opens its modal dialog, so it runs inside that
    // dialog's loop; if no modal widget is active then, mainButton stays empty and the final
    // compare fails.
    QTimer::singleShot(0, this, [&mainButton] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
            if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
                mainButton = ok->text();
        }
        // Closing the dialog rejects it, which is why setUpPrinter must return false below.
        dialog->close();
    });
    PopUpDialogs dialogs(m_cache, [] { return QPoint(-1000, -1000); });
    QPrinter printer;
    QVERIFY(!dialogs.setUpPrinter(printer, nullptr));
    QCOMPARE(mainButton, QStringLiteral("OK"));
}

void TestPopUpDialog::printDialogsOfferThePrintoutsFile_data()
{
    QTest::addColumn<bool>("setup");
    QTest::newRow("print dialog") << false;
    QTest::newRow("printer setup") << true;
}

// Qt's own dialog would offer "print.pdf" in the home folder.
void TestPopUpDialog::printDialogsOfferThePrintoutsFile()
{
    QFETCH(bool, setup);
    QString offered;
    QTimer::singleShot(0, this, [&offered] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        // The child named filename is the output-file line edit in Qt's print dialog; if it is not
        // found, offered stays empty and the checks fail.
        if (auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
            offered = file->text();
        dialog->close();
    });
    PopUpDialogs dialogs(m_cache, [] { return QPoint(-1000, -1000); });
    QPrinter printer;
    // The doc name holds a slash, which cannot be part of a file name.
    printer.setDocName(QStringLiteral("Ann - English/Welsh results"));
    QVERIFY(!(setup ? dialogs.setUpPrinter(printer, nullptr) : dialogs.choosePrinter(printer, nullptr)));
    // The slash becomes a space and .pdf is added, so Ann - English/Welsh results gives Ann -
    // English Welsh results.pdf.
    QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("Ann - English Welsh results.pdf"));
    QVERIFY(QFileInfo(offered).dir().exists());
    // Both dialogs offer exactly the path that Dialogs::offeredPrintFile computes, so the helper
    // and the dialogs cannot drift apart.
    QCOMPARE(offered, Dialogs::offeredPrintFile(printer));
}

// F1 again brings the same guide to the section asked for; it belongs to the
// window that asked, so it never outlives the windows and keeps the program open.
void TestPopUpDialog::oneGuideGoesWithItsWindow()
{
    PopUpDialogs dialogs(m_cache, [] { return QPoint(-1000, -1000); });
    auto first = std::make_unique<QWidget>();
    auto second = std::make_unique<QWidget>();
    dialogs.showHelp(first.get(), HelpSection::Keys);
    // Asked for by a different window, the one guide moves to that window rather than a second
    // guide being made.
    dialogs.showHelp(second.get(), HelpSection::Report);
    QCOMPARE(first->findChildren<HelpWindow *>().size(), 0);
    const QList<HelpWindow *> guides = second->findChildren<HelpWindow *>();
    QCOMPARE(guides.size(), 1);
    QPointer<HelpWindow> guide = guides.first();
    QVERIFY(guide->isVisible());
    // Though it is a child of second, the guide is its own top-level window.
    QVERIFY(guide->isWindow());
    QCOMPARE(guide->section(), HelpSection::Report);
    // Destroying the guide's owner destroys the guide too, and the QPointer then reads null.
    second.reset();
    QVERIFY(guide.isNull());
    // Asked again, a new one.
    dialogs.showHelp(first.get(), HelpSection::Marking);
    QCOMPARE(first->findChildren<HelpWindow *>().size(), 1);
}

void TestPopUpDialog::allCornersCut()
{
    auto popUp = dialog();
    // No show is needed, because the mask is already cut by the time CallPop returns.
    popUp->CallPop(QStringLiteral("Quorvale"), QStringLiteral("Paper saved"), 1, nullptr);
    const QRegion mask = popUp->mask();
    // The four corner pixels lie outside the mask (264 and 149 are the last column and row), and
    // the centre (132, 75) lies inside.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(264, 0)));
    QVERIFY(!mask.contains(QPoint(0, 149)));
    QVERIFY(!mask.contains(QPoint(264, 149)));
    QVERIFY(mask.contains(QPoint(132, 75)));
}

void TestPopUpDialog::answer_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("response");

    QTest::newRow("yes_button") << "But1" << true;
    // Clicking a button's caption label counts the same as clicking the button itself.
    QTest::newRow("yes_caption") << "But1_lbl" << true;
    QTest::newRow("no_button") << "But2" << false;
    QTest::newRow("no_caption") << "But2_lbl" << false;
    // Every way out other than the first button answers false.
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("closed_by_window_system") << "close" << false;
}

void TestPopUpDialog::answer()
{
    QFETCH(QString, action);
    QFETCH(bool, response);

    auto popUp = dialog();
    popUp->CallPop(QStringLiteral("Close Practice"), QStringLiteral("Confirm?"), 2, nullptr);
    // open() shows the dialog window-modally and returns at once, so the test can act on it.
    popUp->open();
    QVERIFY(QTest::qWaitForWindowExposed(popUp.get()));
    if (action == u"escape") {
        QTest::keyClick(popUp.get(), Qt::Key_Escape);
    } else if (action == u"close") {
        popUp->close();
    } else {
        QWidget *target = popUp->findChild<QWidget *>(action);
        // Targets are looked up by object name, and the click lands at (10, 10) inside the target.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Each action must close the dialog as well as set the answer.
    QVERIFY(!popUp->isVisible());
    QCOMPARE(popUp->response(), response);
}

void TestPopUpDialog::noStaleAnswer()
{
    auto popUp = dialog();
    popUp->CallPop(QStringLiteral("Close Practice"), QStringLiteral("Confirm?"), 2, nullptr);
    popUp->open();
    popUp->findChild<ImageButton *>(QStringLiteral("But1"))->click();
    QVERIFY(popUp->response());

    // The same dialog is reused: the earlier true must not survive a close that pressed no button.
    popUp->CallPop(QStringLiteral("Close Practice"), QStringLiteral("Confirm?"), 2, nullptr);
    popUp->open();
    popUp->close();
    QVERIFY(!popUp->response());
}

void TestPopUpDialog::keyboard_data()
{
    // Key codes are stored as ints and turned back into Qt::Key when they are sent.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("response");

    QTest::newRow("return_on_yes") << QList<int>{Qt::Key_Return} << true;
    QTest::newRow("space_on_yes") << QList<int>{Qt::Key_Space} << true;
    QTest::newRow("enter_on_yes") << QList<int>{Qt::Key_Enter} << true;
    // Tab moves the focus to No, and a second Tab wraps back to Yes instead of leaving the two
    // buttons.
    QTest::newRow("tab_then_return_is_no") << QList<int>{Qt::Key_Tab, Qt::Key_Return} << false;
    QTest::newRow("tab_tab_comes_back_to_yes") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space} << true;
    QTest::newRow("escape_is_no") << QList<int>{Qt::Key_Escape} << false;
}

// The dialog opens with the focus on its first button; Tab goes between the
// buttons and nowhere else; Return and Space press; Escape answers No.
void TestPopUpDialog::keyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, response);

    auto popUp = dialog();
    popUp->CallPop(QStringLiteral("Close Practice"), QStringLiteral("Confirm?"), 2, nullptr);
    popUp->open();
    popUp->activateWindow();
    // The dialog is activated and waited on, so that focusWidget belongs to this dialog and is not
    // null or another window's widget.
    QVERIFY(QTest::qWaitForWindowActive(popUp.get()));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("But1"));
    for (int key : keys) {
        QVERIFY(popUp->isVisible());
        // Each key goes to whatever widget holds the focus, as a real keyboard's would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // While the dialog is still open, the focus must stay inside it after every key.
        if (popUp->isVisible())
            QVERIFY(popUp->isAncestorOf(QApplication::focusWidget()));
    }
    QVERIFY(!popUp->isVisible());
    QCOMPARE(popUp->response(), response);
}

void TestPopUpDialog::accessibility_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("names"); // But1, But2 (empty: hidden)

    QTest::newRow("one_button") << 1 << QStringList{"OK"};
    QTest::newRow("two_buttons") << 2 << QStringList{"Yes", "No"};
}

// Named by its title, the message as its description and readable from its
// label, the buttons named by their captions.
void TestPopUpDialog::accessibility()
{
    QFETCH(int, buttons);
    QFETCH(QStringList, names);

    const QString message = QStringLiteral("Do you want to mark your practice now?");
    auto popUp = dialog();
    popUp->CallPop(QStringLiteral("Marking"), message, buttons, nullptr);
    popUp->show();
    QVERIFY(QTest::qWaitForWindowExposed(popUp.get()));

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(popUp.get());
    QCOMPARE(face->role(), QAccessible::Dialog);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Marking"));
    QCOMPARE(face->text(QAccessible::Description), message);
    QAccessibleInterface *text =
        QAccessible::queryAccessibleInterface(popUp->findChild<QLabel *>(QStringLiteral("lblMessage")));
    QCOMPARE(text->role(), QAccessible::StaticText);
    QCOMPARE(text->text(QAccessible::Name), message);
    QStringList shown;
    // Both names must be found in either layout; a hidden But2 is skipped, but it must still
    // exist.
    for (const QString button : {"But1", "But2"}) {
        auto *picture = popUp->findChild<ImageButton *>(button);
        if (!picture->isVisible())
            continue;
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(node->role(), QAccessible::Button);
        // Each shown button must take focus, as the keyboard test needs.
        QVERIFY(node->state().focusable);
        shown.append(node->text(QAccessible::Name));
    }
    // With one button only OK is read out, and the order is always But1 then But2.
    QCOMPARE(shown, names);
}

// QTEST_MAIN builds the QApplication that the widgets need and runs the private slots in the order
// they are declared.
QTEST_MAIN(TestPopUpDialog)
#include "tst_popupdialog.moc"
