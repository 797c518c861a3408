/*
 * Checks the accessibility interface that Qt reports for the skin's controls after the skin's
 * helpers have run on them. The controls are ClickableLabel, ImageButton, ValueLabel and a plain
 * QWidget container. Each test builds its widgets as children of a local window that is never
 * shown, applies a role or state, and reads the result back through
 * QAccessible::queryAccessibleInterface. The tests then compare role, name, description, press
 * action, key bindings, states and children. Every ImageButton here is built on the one
 * PictureCache that initTestCase creates, so initTestCase must run before any slot that makes a
 * button.
 */
#include "skin/accessiblerole.h"
#include "skin/clickablelabel.h"
#include "skin/imagebutton.h"
#include "skin/picturecache.h"
#include "skin/valuelabel.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <QTest>

// What a screen reader is told about the skin's self-drawn controls: the
// roles and states setAccessibleRole gives them, and labels whose value is
// their name.
class TestAccessibleRole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roles_data();
    void roles();
    void roleGivenAfterANameStillCounts();
    void selectedAndExpanded();
    void pressClicks_data();
    void pressClicks();
    void listCountsShownEntriesOnly();
    void valueLabel_data();
    void valueLabel();
    void nameFollowsTheValue();

private:
    // An empty temporary directory that lives for the whole test run; the cache below is rooted in
    // it.
    QTemporaryDir m_dir;
    // Shared by every ImageButton the tests create; no pictures are written here, so the buttons
    // have none.
    std::shared_ptr<PictureCache> m_cache;
};

void TestAccessibleRole::initTestCase()
{
    m_cache = std::make_shared<PictureCache>(m_dir.path());
}

// Each row names which kind of widget roles() builds, the role to give it, and the name,
// description and press actions its interface must then report.
void TestAccessibleRole::roles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("actions");

    // A label is named by its text, a button by its accessible name; the
    // hint (the tooltip) describes either unless a description is set.
    QTest::newRow("label_as_list_entry") << "label" << int(QAccessible::ListItem) << "Grammar"
                                         << "Click to select topic (Up, Down)" << QStringList{"Press"};
    // The same label as the row above but given the Link role, so only the role differs between
    // these rows.
    QTest::newRow("label_as_link") << "label" << int(QAccessible::Link) << "Grammar"
                                   << "Click to select topic (Up, Down)" << QStringList{"Press"};
    QTest::newRow("button_as_page_tab") << "button" << int(QAccessible::PageTab) << "Load Maths Module"
                                        << "Load Maths Module (Ctrl+2)" << QStringList{"Press"};
    // The container gets only a name, so it must report an empty description and no Press action.
    QTest::newRow("container_as_list") << "container" << int(QAccessible::List) << "Topics" << "" << QStringList();
}

// Builds one widget per row, sets its texts before its role, then checks what the interface
// reports.
void TestAccessibleRole::roles()
{
    QFETCH(QString, kind);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QStringList, actions);

    QWidget window;
    QWidget *widget = nullptr;
    if (kind == u"label") {
        auto *label = new ClickableLabel(&window);
        label->setText(QStringLiteral("Grammar"));
        label->setKeysText(QStringLiteral("Up, Down"));
        // The expected description joins the hint and the keys text as "hint (keys)": "Click to
        // select topic" and "Up, Down" give "Click to select topic (Up, Down)". The empty
        // description set next must not replace that.
        label->setHint(QStringLiteral("Click to select topic"));
        // The label's own description wins over its tooltip.
        label->setAccessibleDescription(QString());
        widget = label;
    } else if (kind == u"button") {
        auto *button = new ImageButton(m_cache, &window);
        button->setHint(QStringLiteral("Load Maths Module"));
        // For a button the name is the hint alone, and the description appends the key sequence in
        // the same way: "Load Maths Module (Ctrl+2)".
        button->setKeys({QKeySequence(QStringLiteral("Ctrl+2"))});
        widget = button;
    } else {
        widget = new QWidget(&window);
        widget->setAccessibleName(QStringLiteral("Topics"));
    }
    setAccessibleRole(widget, QAccessible::Role(role));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(face->role(), QAccessible::Role(role));
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), description);
    QStringList named;
    // The press action is mapped to "Press" so that the test does not depend on how Qt spells its
    // name. Filtering then ignores any other actions the interface offers.
    for (const QString &action : face->actionInterface()->actionNames())
        named.append(action == QAccessibleActionInterface::pressAction() ? QStringLiteral("Press") : action);
    QCOMPARE(named.filter(QStringLiteral("Press")), actions);
    // The key sequence given to the button must also be reported as the key binding of its press
    // action.
    if (kind == u"button") {
        QCOMPARE(face->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("Ctrl+2")});
    }
}

// A name or description set while a screen reader listens makes an
// interface (as asking for one does here); the role given afterwards must
// still be the one reported.
void TestAccessibleRole::roleGivenAfterANameStillCounts()
{
    QWidget window;
    auto *label = new ClickableLabel(&window);
    label->setText(QStringLiteral("Overall Results"));
    label->setHint(QStringLiteral("Click to show overall results"));
    // Creates the interface before the role is set; the query after setAccessibleRole must still
    // report the role given later.
    QAccessible::queryAccessibleInterface(label);
    setAccessibleRole(label, QAccessible::Button);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->role(), QAccessible::Button);
}

void TestAccessibleRole::selectedAndExpanded()
{
    QWidget window;
    auto *tab = new ImageButton(m_cache, &window);
    setAccessibleRole(tab, QAccessible::PageTab);
    auto *bar = new ClickableLabel(&window);
    setAccessibleRole(bar, QAccessible::Button);

    QAccessibleInterface *tabFace = QAccessible::queryAccessibleInterface(tab);
    // A page tab starts out selectable but not selected.
    QVERIFY(tabFace->state().selectable);
    QVERIFY(!tabFace->state().selected);
    // The selected state must show both through isAccessibleSelected and on the interface already
    // fetched.
    setAccessibleSelected(tab, true);
    QVERIFY(isAccessibleSelected(tab));
    QVERIFY(tabFace->state().selected);
    // A second identical call; the test only needs it to run through.
    setAccessibleSelected(tab, true);

    QAccessibleInterface *barFace = QAccessible::queryAccessibleInterface(bar);
    // A Button-role label has no expandable or selectable state until setAccessibleExpanded is
    // called.
    QVERIFY(!barFace->state().expandable);
    QVERIFY(!barFace->state().selectable);
    // Even setting "not expanded" makes the bar expandable and reports it as collapsed.
    setAccessibleExpanded(bar, false);
    QVERIFY(barFace->state().expandable && barFace->state().collapsed && !barFace->state().expanded);
    setAccessibleExpanded(bar, true);
    QVERIFY(isAccessibleExpanded(bar));
    QVERIFY(barFace->state().expanded && !barFace->state().collapsed);
}

// The disabled row expects no click at all: a screen reader cannot press a control the mouse could
// not.
void TestAccessibleRole::pressClicks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");

    QTest::newRow("button") << "button" << true << 1;
    QTest::newRow("disabled_button") << "button" << false << 0;
    QTest::newRow("label") << "label" << true << 1;
}

// A screen reader's "press" does what a click does.
void TestAccessibleRole::pressClicks()
{
    QFETCH(QString, kind);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);

    QWidget window;
    QWidget *widget = nullptr;
    int clicked = 0;
    if (kind == u"button") {
        auto *button = new ImageButton(m_cache, &window);
        // The lambdas count into the local variable by reference; the widgets die with the window
        // before the function returns.
        connect(button, &ImageButton::clicked, this, [&] { ++clicked; });
        widget = button;
    } else {
        auto *label = new ClickableLabel(&window);
        connect(label, &ClickableLabel::clicked, this, [&] { ++clicked; });
        widget = label;
    }
    widget->setEnabled(enabled);
    setAccessibleRole(widget, QAccessible::Button);
    // Presses through the accessibility action instead of a mouse event.
    QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked, clicks);
}

// Four entries, the second and fourth hidden, must appear to a screen reader as a two-entry list.
void TestAccessibleRole::listCountsShownEntriesOnly()
{
    QWidget window;
    auto *list = new QWidget(&window);
    setAccessibleRole(list, QAccessible::List);
    QList<ClickableLabel *> entries;
    for (int k = 1; k <= 4; ++k) {
        auto *entry = new ClickableLabel(list);
        entry->setText(QStringLiteral("Topic %1").arg(k));
        setAccessibleRole(entry, QAccessible::ListItem);
        entries.append(entry);
    }
    // The window is never shown, so these entries are explicitly hidden while the others are
    // merely not yet shown. Only the explicit hiding may drop an entry.
    entries[1]->hide();
    entries[3]->hide();

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    // Children are counted and indexed over the shown entries only: "Topic 3" becomes index 1. An
    // index past the end gives null, and a hidden entry's index is -1.
    QCOMPARE(face->childCount(), 2);
    QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("Topic 1"));
    QCOMPARE(face->child(1)->text(QAccessible::Name), QStringLiteral("Topic 3"));
    QVERIFY(!face->child(2));
    QCOMPARE(face->indexOfChild(QAccessible::queryAccessibleInterface(entries[2])), 1);
    QCOMPARE(face->indexOfChild(QAccessible::queryAccessibleInterface(entries[1])), -1);
    // A shown entry's parent is still the list widget itself.
    QCOMPARE(QAccessible::queryAccessibleInterface(entries[2])->parent()->object(), list);
}

// form is the spoken form, in which %1 stands for the value. For example, "%1 %" with "14.3" gives
// the name "14.3 %".
void TestAccessibleRole::valueLabel_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("spoken"); // empty: the one-argument setValue
    QTest::addColumn<QString>("name");

    QTest::newRow("plain") << "" << "0:0:12" << "" << "0:0:12";
    QTest::newRow("with_unit") << "%1 %" << "14.3" << "" << "14.3 %";
    // An empty value must give an empty name, not a bare unit.
    QTest::newRow("empty_value_says_nothing") << "%1 %" << "" << "" << "";
    QTest::newRow("own_spoken_form") << "" << "2 / 10" << "2 of 10" << "2 of 10";
    // A spoken form passed to setValue replaces the value and the form entirely.
    QTest::newRow("own_form_beats_the_unit") << "%1 %" << "-" << "None" << "None";
}

void TestAccessibleRole::valueLabel()
{
    QFETCH(QString, form);
    QFETCH(QString, value);
    QFETCH(QString, spoken);
    QFETCH(QString, name);

    QWidget window;
    auto *label = new ValueLabel(&window);
    label->setHint(QStringLiteral("Your score"));
    label->setSpokenForm(form);
    if (spoken.isEmpty())
        label->setValue(value);
    else
        label->setValue(value, spoken);

    // Whatever is spoken, the label still shows and returns the raw value, and its tooltip is just
    // the hint.
    QCOMPARE(label->text(), value);
    QCOMPARE(label->value(), value);
    QCOMPARE(label->toolTip(), QStringLiteral("Your score"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
    // The name comes from the value, and the description is the hint with no keys added.
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Your score"));
    // A value label takes no focus unless setFocusable is called, as the focus ring test does.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void TestAccessibleRole::nameFollowsTheValue()
{
    QWidget window;
    auto *label = new ValueLabel(&window);
    label->setSpokenForm(QStringLiteral("%1 %"));
    label->setValue(QStringLiteral("14.3"));
    // The interface is fetched once; each later setValue must change the name this same interface
    // reports.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("14.3 %"));
    label->setValue(QStringLiteral("28.8"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("28.8 %"));
    label->setValue(QStringLiteral("-"), QStringLiteral("None"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("None"));
}

QTEST_MAIN(TestAccessibleRole)
#include "tst_accessiblerole.moc"
