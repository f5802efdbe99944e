#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <string>

class QWindow;

// Turns the program's accessibility on while it lives, as an assistive tool on the desktop's
// accessibility bus does, so that the controls made meanwhile show their names, roles and
// states in process, without a bus. Make it before the screens it looks at.
class AccessibilityScope {
public:
    AccessibilityScope();
    ~AccessibilityScope();
    AccessibilityScope(const AccessibilityScope &) = delete;
    AccessibilityScope &operator=(const AccessibilityScope &) = delete;
};

// Notes each object that assistive tools are told took the keyboard focus, while it lives.
class AccessibleFocusLog {
public:
    struct Entry {
        QAccessible::Role role;
        QString name;
    };

    AccessibleFocusLog();
    ~AccessibleFocusLog();
    AccessibleFocusLog(const AccessibleFocusLog &) = delete;
    AccessibleFocusLog &operator=(const AccessibleFocusLog &) = delete;

    // The object told last, as it was then; a default entry before any.
    Entry last() const;

private:
    static void record(QAccessibleEvent *event);

    QList<Entry> m_entries;
    QAccessible::UpdateHandler m_previous = nullptr;
};

// A window's objects as assistive tools see them. A list or tree is one Tab stop, as on every
// desktop: the arrow keys reach its rows.
namespace AccessibleTree {

// Every object of the window and below it, depth first, the window first; shown or not.
QList<QAccessibleInterface *> walk(QWindow *window);

// The shown objects of `role` among them.
QList<QAccessibleInterface *> shown(QWindow *window, QAccessible::Role role);

// The shown object of `role` whose name is `name`, or null.
QAccessibleInterface *find(QWindow *window, QAccessible::Role role, const QString &name);

// The names of the shown static texts, in the order of the tree.
QStringList texts(QWindow *window);

// Something the user works: it offers an action besides taking the focus, or it edits text.
bool isControl(QAccessibleInterface *object);

// What an assistive tool could not use: a shown control without a name or without a role that
// says what it is; one line each.
QStringList faults(QWindow *window);
// The same as lines of one text, empty when there are none: readable in a test's message.
std::string faultReport(QWindow *window);

// The shown, enabled controls of the window that Tab never gives the keyboard focus when it
// goes round the whole chain; one line each, empty when Tab reaches all. The window stands still
// before the walk and again after each key, so the walk never follows a list that moves.
std::string unreachedByTab(QWindow *window);

// Runs `action` (a QAccessibleActionInterface name) as an assistive tool does; false when the
// object does not offer it.
bool act(QAccessibleInterface *object, const QString &action);
bool press(QAccessibleInterface *object);

// Role, name and objectName, for test messages.
QString describe(QAccessibleInterface *object);

} // namespace AccessibleTree
