/*
 * Stores a role, a selected flag and an expanded flag as dynamic properties on a widget. The first
 * call to setAccessibleRole installs a factory that makes a RoledWidget interface for any widget
 * carrying the role property. RoledWidget reads those properties afresh each time a screen reader
 * asks, so each setter only stores the property and, while accessibility is active, sends a
 * state-change event. A widget without the role property gets nothing from this factory and keeps
 * whatever interface Qt would otherwise give it.
 */
#include "accessiblerole.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMetaMethod>
#include <QVariant>
#include <QWidget>

namespace {

const char roleProperty[] = "quorvaleAccessibleRole";
const char selectedProperty[] = "quorvaleAccessibleSelected";
const char expandedProperty[] = "quorvaleAccessibleExpanded";

// Only tabs and list entries report themselves selectable; a selected property set on a widget of
// any other role is ignored.
bool isSelectable(QAccessible::Role role)
{
    return role == QAccessible::PageTab || role == QAccessible::ListItem;
}

// Roles that get the press action in actionNames() and doAction(); for every other role the press
// action is left to the base class.
bool isPressable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

class RoledWidget : public QAccessibleWidget
{
public:
    RoledWidget(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // A label with no accessible name is read by its text, so a plain QLabel given a role
        // needs no separate name.
        case QAccessible::Name: {
            QString name = widget()->accessibleName();
            if (name.isEmpty()) {
                if (const auto *label = qobject_cast<const QLabel *>(widget()))
                    name = label->text();
            }
            return name;
        }
        case QAccessible::Description: {
            const QString description = widget()->accessibleDescription();
            return description.isEmpty() ? widget()->toolTip() : description;
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Until setAccessibleSelected has run, the unset property converts to false, so the entry
        // reads as selectable but not selected.
        if (isSelectable(role())) {
            s.selectable = true;
            s.selected = isAccessibleSelected(widget());
        }
        // The expanded state appears only once setAccessibleExpanded has run; before that the
        // control is reported as neither expandable nor collapsed.
        const QVariant expanded = widget()->property(expandedProperty);
        if (expanded.isValid()) {
            s.expandable = true;
            s.expanded = expanded.toBool();
            s.collapsed = !expanded.toBool();
        }
        return s;
    }

    int childCount() const override
    {
        // For a list, only shown child widgets count: ten entries with four hidden give a count of
        // 6. childCount, child and indexOfChild all use shownChildren, so an index and its child
        // map back to each other.
        return role() == QAccessible::List ? int(shownChildren().size()) : QAccessibleWidget::childCount();
    }

    QAccessibleInterface *child(int index) const override
    {
        if (role() != QAccessible::List)
            return QAccessibleWidget::child(index);
        const QList<QWidget *> children = shownChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (role() != QAccessible::List)
            return QAccessibleWidget::indexOfChild(child);
        // An interface that is not for a widget cannot be among the shown children, so it gets -1.
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // The press key is the button's shortcut in the platform's own notation; a label, or a
        // button with no shortcut, falls through to the base class.
        if (actionName == pressAction()) {
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget())) {
                if (!button->shortcut().isEmpty())
                    return {button->shortcut().toString(QKeySequence::NativeText)};
            }
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is offered first, and only while the widget is enabled, which matches doAction
        // refusing it otherwise.
        if (isPressable(role()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != pressAction() || !widget()->isEnabled()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        // QAbstractButton::click emits the same signals as a mouse click, so handlers cannot tell
        // the two apart.
        if (auto *button = qobject_cast<QAbstractButton *>(widget())) {
            button->click();
            return;
        }
        // Labels that act as buttons have a click() slot.
        QMetaObject::invokeMethod(widget(), "click");
    }

private:
    QList<QWidget *> shownChildren() const
    {
        QList<QWidget *> shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            // Child windows such as popups are left out. isVisibleTo(widget()) keeps entries that
            // would show with the list even while the list itself is hidden.
            if (child && !child->isWindow() && child->isVisibleTo(widget()))
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface *roledFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // The role is stored as an int and cast back to QAccessible::Role here.
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoledWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

void installFactoryOnce()
{
    // The static initializer runs the installation once per process, however many widgets are
    // given a role.
    static const bool installed = [] {
        QAccessible::installFactory(roledFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    installFactoryOnce();
    widget->setProperty(roleProperty, int(role));
    // An interface made before (setting a name or description makes one
    // while a screen reader listens) would keep the widget's old role.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    // Only an interface whose role differs is deleted, so the next query goes through roledFactory
    // again and gets the new role.
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void setAccessibleSelected(QWidget *widget, bool selected)
{
    // The validity check means a first call with false still stores the property and sends the
    // event, even though the unset value already reads as false.
    if (isAccessibleSelected(widget) == selected && widget->property(selectedProperty).isValid())
        return;
    widget->setProperty(selectedProperty, selected);
    // The property is stored even when no screen reader listens, so a later query reads the
    // current state; only the event is skipped.
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

bool isAccessibleSelected(const QWidget *widget)
{
    return widget->property(selectedProperty).toBool();
}

void setAccessibleExpanded(QWidget *widget, bool expanded)
{
    const QVariant before = widget->property(expandedProperty);
    if (before.isValid() && before.toBool() == expanded)
        return;
    widget->setProperty(expandedProperty, expanded);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    // Expanded and collapsed always change together, so both are marked as changed; the reader
    // then asks the interface for the new values.
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

bool isAccessibleExpanded(const QWidget *widget)
{
    return widget->property(expandedProperty).toBool();
}
