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

bool isSelectable(QAccessible::Role role)
{
    return role == QAccessible::PageTab || role == QAccessible::ListItem;
}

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
        if (isSelectable(role())) {
            s.selectable = true;
            s.selected = isAccessibleSelected(widget());
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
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
        if (auto *button = qobject_cast<QAbstractButton *>(widget())) {
            button->click();
            return;
        }
        // Labels that act as buttons have a click() slot.
        QMetaObject::invokeMethod(widget(), "click");
    }
};

QAccessibleInterface *roledFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(roleProperty);
    if (!role.isValid())
        return nullptr;
    return new RoledWidget(static_cast<QWidget *>(object), QAccessible::Role(role.toInt()));
}

void installFactoryOnce()
{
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
}

void setAccessibleSelected(QWidget *widget, bool selected)
{
    if (isAccessibleSelected(widget) == selected && widget->property(selectedProperty).isValid())
        return;
    widget->setProperty(selectedProperty, selected);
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
