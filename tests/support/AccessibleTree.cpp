/*
 * Reads a window as assistive tools do, through the QAccessible interfaces Qt builds for its
 * items. walk collects the whole tree depth first, and the other queries (shown, find, texts,
 * faults, unreachedByTab) filter that list. AccessibilityScope switches the platform's
 * accessibility on and off around a test. AccessibleFocusLog installs a process-wide update
 * handler that records focus events through the single activeLog pointer. unreachedByTab waits for
 * the window to settle, lists the controls and tabs once round the chain. It then reports the
 * controls that were neither focused nor inside a list that Tab entered.
 */
#include "AccessibleTree.h"

#include "KeyboardFocus.h"
#include "Settled.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <algorithm>

namespace {

// Offscreen no bridge to an accessibility bus turns the accessibility on; the test turns it on
// as such a bridge does when a screen reader starts.
void setActive(bool active)
{
    // Without a platform integration or its accessibility object there is nothing to switch, and
    // the call does nothing.
    if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility *accessibility = integration->accessibility())
            accessibility->setActive(active);
    }
}

void collect(QAccessibleInterface *object, QList<QAccessibleInterface *> &objects)
{
    // Null and invalid interfaces are skipped along with everything below them, so the list holds
    // only valid interfaces.
    if (!object || !object->isValid())
        return;
    objects.append(object);
    for (int index = 0; index < object->childCount(); ++index)
        collect(object->child(index), objects);
}

bool isShown(QAccessibleInterface *object)
{
    // Shown here means only that the invisible state flag is not set.
    return !object->state().invisible;
}

// The shown lists and trees of the window.
QList<QPointer<QQuickItem>> listsIn(QWindow *window)
{
    QList<QPointer<QQuickItem>> lists;
    for (QAccessibleInterface *object : AccessibleTree::walk(window)) {
        const QAccessible::Role role = object->role();
        // Only shown lists and trees that have a Qt Quick item behind them are kept, since they
        // are compared against focused items.
        if ((role == QAccessible::List || role == QAccessible::Tree) && isShown(object)) {
            if (auto *item = qobject_cast<QQuickItem *>(object->object()))
                lists.append(item);
        }
    }
    return lists;
}

// The rows of a list or tree are reached with the arrow keys once Tab has entered it, as on
// every desktop: a control inside an entered list counts as reached.
bool isInside(const QList<QPointer<QQuickItem>> &lists, QObject *control)
{
    auto *item = qobject_cast<QQuickItem *>(control);
    return item &&
           std::any_of(lists.cbegin(), lists.cend(), [item](const QPointer<QQuickItem> &list) {
               // A QPointer cleared because its list was destroyed contains nothing.
               return list && list->isAncestorOf(item);
           });
}

// Roles that say nothing about what a control does.
bool isVague(QAccessible::Role role)
{
    return role == QAccessible::NoRole || role == QAccessible::Client ||
           role == QAccessible::Pane || role == QAccessible::Grouping ||
           role == QAccessible::Graphic || role == QAccessible::StaticText;
}

} // namespace

AccessibilityScope::AccessibilityScope()
{
    setActive(true);
}

AccessibilityScope::~AccessibilityScope()
{
    setActive(false);
}

namespace {

AccessibleFocusLog *activeLog = nullptr;

} // namespace

// activeLog is module-wide. A second log made while this one lives takes over the recording, and
// destroying either log clears the pointer.
AccessibleFocusLog::AccessibleFocusLog()
    : m_previous(QAccessible::installUpdateHandler(&AccessibleFocusLog::record))
{
    activeLog = this;
}

AccessibleFocusLog::~AccessibleFocusLog()
{
    // The replaced handler is put back first; record also returns at once on a null activeLog.
    QAccessible::installUpdateHandler(m_previous);
    activeLog = nullptr;
}

AccessibleFocusLog::Entry AccessibleFocusLog::last() const
{
    // Before any focus event this is a NoRole entry with an empty name.
    return m_entries.isEmpty() ? Entry{QAccessible::NoRole, {}} : m_entries.last();
}

void AccessibleFocusLog::record(QAccessibleEvent *event)
{
    // Events other than focus are ignored, and so is every event while no log is active.
    if (!activeLog || event->type() != QAccessible::Focus)
        return;
    if (QAccessibleInterface *object = event->accessibleInterface())
        activeLog->m_entries.append({object->role(), object->text(QAccessible::Name)});
}

QList<QAccessibleInterface *> AccessibleTree::walk(QWindow *window)
{
    QList<QAccessibleInterface *> objects;
    // The walk starts from the window's own interface, so the window is the first entry.
    collect(QAccessible::queryAccessibleInterface(window), objects);
    return objects;
}

QList<QAccessibleInterface *> AccessibleTree::shown(QWindow *window, QAccessible::Role role)
{
    QList<QAccessibleInterface *> found;
    for (QAccessibleInterface *object : walk(window)) {
        if (object->role() == role && isShown(object))
            found.append(object);
    }
    return found;
}

QAccessibleInterface *AccessibleTree::find(QWindow *window, QAccessible::Role role,
                                           const QString &name)
{
    // When names repeat, the first shown match in walk order wins.
    for (QAccessibleInterface *object : shown(window, role)) {
        if (object->text(QAccessible::Name) == name)
            return object;
    }
    return nullptr;
}

QStringList AccessibleTree::texts(QWindow *window)
{
    QStringList names;
    for (QAccessibleInterface *object : shown(window, QAccessible::StaticText))
        names.append(object->text(QAccessible::Name));
    return names;
}

bool AccessibleTree::isControl(QAccessibleInterface *object)
{
    // Editable text counts as a control even without actions. Anything else needs at least one
    // action besides setFocus, so an object that can only take the focus is not a control.
    if (object->role() == QAccessible::EditableText)
        return true;
    QAccessibleActionInterface *actions = object->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return std::any_of(names.cbegin(), names.cend(), [](const QString &name) {
        return name != QAccessibleActionInterface::setFocusAction();
    });
}

QStringList AccessibleTree::faults(QWindow *window)
{
    QStringList found;
    for (QAccessibleInterface *object : walk(window)) {
        if (!isShown(object) || !isControl(object))
            continue;
        if (object->text(QAccessible::Name).trimmed().isEmpty())
            found.append(QStringLiteral("no name: %1").arg(describe(object)));
        if (isVague(object->role()))
            found.append(QStringLiteral("no role: %1").arg(describe(object)));
    }
    return found;
}

std::string AccessibleTree::faultReport(QWindow *window)
{
    return faults(window).join(u'\n').toStdString();
}

std::string AccessibleTree::unreachedByTab(QWindow *window)
{
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow)
        return "not a Qt Quick window";
    // The walk follows the focus through the window: it never acts while something moves.
    if (!Wait::settled(quickWindow))
        return "never stood still: " + movingParts(quickWindow).join(u", ").toStdString();
    QList<QPointer<QObject>> controls;
    QStringList names;
    for (QAccessibleInterface *object : walk(window)) {
        // A scroll bar is worked with the wheel and the page keys, not reached with Tab.
        if (isShown(object) && isControl(object) && !object->state().disabled &&
            object->role() != QAccessible::ScrollBar) {
            controls.append(object->object());
            names.append(describe(object));
        }
    }
    // reached runs parallel to controls and names by index.
    QList<bool> reached(controls.size(), false);
    const QList<QPointer<QQuickItem>> lists = listsIn(window);
    QList<QPointer<QQuickItem>> entered;
    const std::string stopped = KeyboardFocus::tabOnceRound(quickWindow, [&](QQuickItem *focused) {
        // Every ancestor of the focused item is checked, so focus landing on a control's child
        // item still marks the control, and any list on that chain is noted as entered.
        for (QQuickItem *item = focused; item; item = item->parentItem()) {
            const qsizetype index = controls.indexOf(item);
            if (index >= 0)
                reached[index] = true;
            if (lists.contains(item))
                entered.append(item);
        }
    });
    // A non-empty answer from the tab walk is returned as it stands, instead of the list of
    // unreached controls.
    if (!stopped.empty())
        return stopped;
    QStringList unreached;
    for (qsizetype index = 0; index < controls.size(); ++index) {
        // A control whose object is gone, through its QPointer, is left out, and so is one inside
        // a list that Tab entered.
        if (!reached[index] && controls[index] && !isInside(entered, controls[index]))
            unreached.append(names[index]);
    }
    return unreached.join(u'\n').toStdString();
}

bool AccessibleTree::act(QAccessibleInterface *object, const QString &action)
{
    QAccessibleActionInterface *actions = object ? object->actionInterface() : nullptr;
    // Returns false without acting when the object is null, offers no actions, or lacks this one.
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

bool AccessibleTree::press(QAccessibleInterface *object)
{
    return act(object, QAccessibleActionInterface::pressAction());
}

QString AccessibleTree::describe(QAccessibleInterface *object)
{
    if (!object)
        return QStringLiteral("(none)");
    const QObject *owner = object->object();
    // The role is printed as its enum number.
    return QStringLiteral("role %1 \"%2\" (%3 %4)")
        .arg(int(object->role()))
        .arg(object->text(QAccessible::Name),
             owner ? QString::fromLatin1(owner->metaObject()->className()) : QString(),
             owner ? owner->objectName() : QString());
}
