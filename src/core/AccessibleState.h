#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What Qt Quick's `Accessible` cannot carry for a control: the states busy, while a spinner
// stands in for its label, and expanded or collapsed, for a control that opens a group; and a
// role that the control keeps (a Qt 6.4 control puts its own role over `Accessible.role` once
// the accessibility is on). Set from QML as `AccessibleState.busy` and so on; the items' faces
// of `AccessibleItems` report them.
class AccessibleState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleState is only available as attached properties.")
    QML_ATTACHED(AccessibleState)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(bool expandable READ expandable WRITE setExpandable NOTIFY expandableChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)
    Q_PROPERTY(QAccessible::Role role READ role WRITE setRole NOTIFY roleChanged)

public:
    explicit AccessibleState(QObject *item);

    static AccessibleState *qmlAttachedProperties(QObject *item);
    // The states attached to `item`, or null when it has none.
    static const AccessibleState *of(const QObject *item);

    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    bool expandable() const { return m_expandable; }
    void setExpandable(bool expandable);
    bool expanded() const { return m_expanded; }
    void setExpanded(bool expanded);
    // NoRole leaves the control's own.
    QAccessible::Role role() const { return m_role; }
    void setRole(QAccessible::Role role);

signals:
    void busyChanged();
    void expandableChanged();
    void expandedChanged();
    void roleChanged();

private:
    bool m_busy = false;
    bool m_expandable = false;
    bool m_expanded = false;
    QAccessible::Role m_role = QAccessible::NoRole;
};
