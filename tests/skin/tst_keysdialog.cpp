/*
 * Tests KeysDialog, built on a PictureCache that reads an empty temporary folder and on a callback
 * that returns the fixed point (-1000, -1000). The dialog helper sets a title, three key rows and
 * an optional master widget. twoColumns checks the labels' layout and the centring over the
 * master. closing checks each way to dismiss the dialog. The last test goes through
 * PopUpDialogs::showKeys, which returns only after the modal list has closed.
 */
#include "skin/dialogs.h"
#include "skin/imagebutton.h"
#include "skin/keysdialog.h"
#include "skin/picturecache.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The list of a window's keys: two columns in the pop-up's skin, closed by
// its button, Return or Escape, and what a screen reader hears of it.
class TestKeysDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoColumns();
    void closing_data();
    void closing();
    void shownByTheProgramsDialogs();

private:
    std::unique_ptr<KeysDialog> dialog(QWidget *master = nullptr);

    // The folder lives as long as the test object, so the shared cache's folder stays in place for
    // every test.
    QTemporaryDir m_dir;
    std::shared_ptr<PictureCache> m_cache;
    // Row n appears as labels named lblKeyn and lblActionn, counting from 1.
    const QList<KeyHelp> m_keys = {{QStringLiteral("Ctrl+1"), QStringLiteral("English tab")},
                                   {QStringLiteral("Up, Down"), QStringLiteral("Topic above or below")},
                                   {QStringLiteral("F1"), QStringLiteral("This list of keys")}};
};

void TestKeysDialog::initTestCase()
{
    // One cache is shared by every dialog the tests create.
    m_cache = std::make_shared<PictureCache>(m_dir.path());
}

std::unique_ptr<KeysDialog> TestKeysDialog::dialog(QWidget *master)
{
    auto keys = std::make_unique<KeysDialog>(m_cache, [] { return QPoint(-1000, -1000); });
    keys->setKeys(QStringLiteral("Keys"), m_keys, master);
    return keys;
}

void TestKeysDialog::twoColumns()
{
    QWidget master;
    // The master's frame is the reference for centring. For example, a 300-wide dialog over a
    // frame at x 100 and 405 wide must sit at x 100 + (405 - 300) / 2 = 152, using integer
    // division.
    master.setGeometry(100, 100, 405, 492);
    auto keys = dialog(&master);
    keys->show();
    QVERIFY(QTest::qWaitForWindowExposed(keys.get()));

    QCOMPARE(keys->windowTitle(), QStringLiteral("Keys"));
    QCOMPARE(QAccessible::queryAccessibleInterface(keys.get())->text(QAccessible::Name), QStringLiteral("Keys"));
    QVERIFY(keys->width() >= 265);
    const QRect over = master.frameGeometry();
    QCOMPARE(keys->pos(), QPoint(over.x() + (over.width() - keys->width()) / 2,
                                 over.y() + (over.height() - keys->height()) / 2));

    // Holds the previous row's bottom edge, so each row, and finally the OK button, must start at
    // or below it.
    int previousBottom = 0;
    for (int row = 1; row <= m_keys.size(); ++row) {
        auto *key = keys->findChild<QLabel *>(QStringLiteral("lblKey%1").arg(row));
        auto *action = keys->findChild<QLabel *>(QStringLiteral("lblAction%1").arg(row));
        QVERIFY(key && action);
        QCOMPARE(key->text(), m_keys.at(row - 1).keys);
        QCOMPARE(action->text(), m_keys.at(row - 1).action);
        QVERIFY(key->font().bold());
        // Keys in a column of their own, each beside its action, top to bottom.
        QCOMPARE(key->x(), keys->findChild<QLabel *>(QStringLiteral("lblKey1"))->x());
        QVERIFY(action->x() >= key->x() + key->width());
        QCOMPARE(action->y(), key->y());
        QVERIFY(key->y() >= previousBottom);
        previousBottom = key->y() + key->height();
        // Whole, inside the dialog.
        const QRect shown(action->mapTo(keys.get(), QPoint()), action->size());
        QVERIFY(keys->rect().contains(shown));
    }
    ImageButton *ok = keys->okButton();
    QCOMPARE(ok->accessibleName(), QStringLiteral("OK"));
    // OK must be centred across the dialog and lie below the last row, with its bottom inside the
    // dialog.
    QCOMPARE(ok->x(), (keys->width() - ok->width()) / 2);
    QVERIFY(ok->y() >= previousBottom);
    QVERIFY(ok->geometry().bottom() < keys->height());
}

void TestKeysDialog::closing_data()
{
    // 0 marks the row that clicks OK with the mouse, apart from the key codes used by the other
    // rows.
    QTest::addColumn<int>("key"); // 0: a click on OK

    QTest::newRow("ok_button") << 0;
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void TestKeysDialog::closing()
{
    QFETCH(int, key);

    auto keys = dialog();
    // open() returns at once, so the test keeps control while the dialog is up.
    keys->open();
    keys->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(keys.get()));
    // OK starts with the focus, so keys typed at the focus widget reach the button first.
    QCOMPARE(QApplication::focusWidget(), keys->okButton());
    if (key == 0)
        QTest::mouseClick(keys->okButton(), Qt::LeftButton, {}, QPoint(10, 10));
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!keys->isVisible());
}

// Shift+F1 in a window ends up here: a modal list, which Escape closes.
void TestKeysDialog::shownByTheProgramsDialogs()
{
    PopUpDialogs dialogs(m_cache, [] { return QPoint(-1000, -1000); });
    QStringList seen;
    // showKeys does not return until the list closes. A zero-interval timer therefore polls from
    // inside its event loop, records what the list shows and presses Escape.
    QTimer watcher;
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto *shown = qobject_cast<KeysDialog *>(QApplication::activeModalWidget());
        // Keeps polling until the modal dialog is also active, since a key sent earlier could miss
        // it.
        if (!shown || !shown->isActiveWindow())
            return;
        // Stopped before the key is sent, so the handler never runs again on a closed dialog.
        watcher.stop();
        seen.append(shown->windowTitle());
        seen.append(shown->findChild<QLabel *>(QStringLiteral("lblAction2"))->text());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    watcher.start();
    dialogs.showKeys(nullptr, QStringLiteral("Keys"), m_keys);
    QCOMPARE(seen, (QStringList{QStringLiteral("Keys"), QStringLiteral("Topic above or below")}));
    // Once Escape has closed the list, no modal widget may remain.
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestKeysDialog)
#include "tst_keysdialog.moc"
