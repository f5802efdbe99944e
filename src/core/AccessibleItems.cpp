#include "AccessibleItems.h"

#include "AccessibleState.h"

#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace {

class AccessibleItem : public QAccessibleQuickItem {
public:
    explicit AccessibleItem(QQuickItem *item);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};

QAccessibleInterface *makeAccessibleItem(const QString &className, QObject *object)
{
    // Qt's own factory answers for the class "QQuickItem"; this one is asked first.
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new AccessibleItem(item);
}

AccessibleItem::AccessibleItem(QQuickItem *item)
    : QAccessibleQuickItem(item)
{
    // The effective state: an item also turns disabled with its parent.
    QObject::connect(item, &QQuickItem::enabledChanged, item, [item] {
        if (!QAccessible::isActive())
            return;
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(item, changed);
        QAccessible::updateAccessibility(&event);
    });
}

QAccessible::Role AccessibleItem::role() const
{
    const AccessibleState *extra = AccessibleState::of(item());
    return extra && extra->role() != QAccessible::NoRole ? extra->role()
                                                         : QAccessibleQuickItem::role();
}

QAccessible::State AccessibleItem::state() const
{
    QAccessible::State state = QAccessibleQuickItem::state();
    state.disabled = !item()->isEnabled();
    // Qt Quick gives the active focus to every focus scope around the focused item too, and a
    // window that is not shown keeps its focus item: one object has the focus, in a shown window.
    const QQuickWindow *window = item()->window();
    state.focused = window && window->isVisible() && window->activeFocusItem() == item();
    if (const AccessibleState *extra = AccessibleState::of(item())) {
        state.busy = extra->busy();
        state.expandable = extra->expandable();
        state.expanded = extra->expandable() && extra->expanded();
        state.collapsed = extra->expandable() && !extra->expanded();
    }
    return state;
}

QStringList AccessibleItem::actionNames() const
{
    // Qt lists an action twice when QML handles one that the role brings along.
    QStringList names = QAccessibleQuickItem::actionNames();
    names.removeDuplicates();
    return names;
}

void AccessibleItem::doAction(const QString &actionName)
{
    if (item()->isEnabled())
        QAccessibleQuickItem::doAction(actionName);
}

} // namespace

void AccessibleItems::install()
{
    static const bool installed = (QAccessible::installFactory(makeAccessibleItem), true);
    static_cast<void>(installed);
}
