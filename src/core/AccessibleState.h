#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The states of a control that Qt Quick's `Accessible` cannot carry: busy while a spinner
// stands in for its label, and expanded or collapsed for a control that opens a group. Set
// from QML as `AccessibleState.busy` and so on; `AccessibleItem` reports them.
class AccessibleState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AccessibleState is only available as attached properties.")
    QML_ATTACHED(AccessibleState)
    Q_PROPERTY(bool busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(bool expandable READ expandable WRITE setExpandable NOTIFY expandableChanged)
    Q_PROPERTY(bool expanded READ expanded WRITE setExpanded NOTIFY expandedChanged)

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

signals:
    void busyChanged();
    void expandableChanged();
    void expandedChanged();

private:
    bool m_busy = false;
    bool m_expandable = false;
    bool m_expanded = false;
};
