/*
 * Holds the busy, expandable, expanded and role values that QML attaches to an item. Each setter
 * stores and signals a new value, and for the three states it also tells assistive tools, naming
 * the owning item (the attached object's parent) in a state-change event; AccessibleItems reads
 * the values through `of`.
 */
#include "AccessibleState.h"

#include <QAccessible>
#include <QtQml/qqml.h>

namespace {

// Tells assistive tools that some of the item's states changed.
void announce(QObject *item, QAccessible::State changed)
{
    // With no assistive tool listening, no event is built or sent.
    if (!QAccessible::isActive())
        return;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

AccessibleState::AccessibleState(QObject *item)
    : QObject(item)
{
}

AccessibleState *AccessibleState::qmlAttachedProperties(QObject *item)
{
    return new AccessibleState(item);
}

const AccessibleState *AccessibleState::of(const QObject *item)
{
    // The false asks Qt not to create an attached object, so merely reading an item never gives it
    // one.
    return qobject_cast<const AccessibleState *>(
        qmlAttachedPropertiesObject<AccessibleState>(item, false));
}

void AccessibleState::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
    QAccessible::State changed;
    changed.busy = true;
    announce(parent(), changed);
}

void AccessibleState::setExpandable(bool expandable)
{
    if (expandable == m_expandable)
        return;
    m_expandable = expandable;
    emit expandableChanged();
    QAccessible::State changed;
    changed.expandable = true;
    announce(parent(), changed);
}

void AccessibleState::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    emit expandedChanged();
    QAccessible::State changed;
    changed.expanded = true;
    // One flag stands for both expanded and collapsed, so both are named as changed.
    changed.collapsed = true;
    announce(parent(), changed);
}

void AccessibleState::setRole(QAccessible::Role role)
{
    if (role == m_role)
        return;
    m_role = role;
    // Only QML hears of a role change; no event goes to assistive tools.
    emit roleChanged();
}
