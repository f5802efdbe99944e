/*
 * Hides windows that are not shown from assistive tools. One factory, installed once, answers for
 * the application object and for each Qt Quick window. The application's face lists only the shown
 * top-level windows that are neither popup nor desktop and have an accessible root, and it
 * rebuilds that list at every call. A window's face answers as childless, nameless and without
 * focus while its window is hidden, and defers to Qt's window face otherwise.
 */
#include "AccessibleWindows.h"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQuick/private/qaccessiblequickview_p.h>

namespace {

class AccessibleWindow : public QAccessibleQuickWindow {
public:
    using QAccessibleQuickWindow::QAccessibleQuickWindow;

    QAccessibleInterface *child(int index) const override
    {
        return shown() ? QAccessibleQuickWindow::child(index) : nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        return shown() ? QAccessibleQuickWindow::focusChild() : nullptr;
    }
    int childCount() const override { return shown() ? QAccessibleQuickWindow::childCount() : 0; }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        return shown() ? QAccessibleQuickWindow::indexOfChild(iface) : -1;
    }
    QString text(QAccessible::Text text) const override
    {
        return shown() ? QAccessibleQuickWindow::text(text) : QString();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        return shown() ? QAccessibleQuickWindow::childAt(x, y) : nullptr;
    }

private:
    // object() is always a QQuickWindow here, since the factory builds this face for no other
    // object.
    bool shown() const { return static_cast<const QWindow *>(object())->isVisible(); }
};

// The program's shown windows, as Qt lists them all: no popup, no desktop.
QList<QObject *> shownWindows()
{
    // Rebuilt at every call, so a window that shows or hides changes the count and the indices at
    // once.
    QList<QObject *> roots;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        QAccessibleInterface *root = window->accessibleRoot();
        // A window with no accessible root, or a root with no object, is left out, because
        // indexOfChild matches windows by their object.
        if (window->isVisible() && window->type() != Qt::Popup && window->type() != Qt::Desktop &&
            root && root->object())
            roots.append(root->object());
    }
    return roots;
}

class AccessibleApplication : public QAccessibleApplication {
public:
    int childCount() const override { return int(shownWindows().size()); }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        // A null interface, or a window that is not listed, gives -1.
        return iface ? int(shownWindows().indexOf(iface->object())) : -1;
    }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> windows = shownWindows();
        // An index out of range gives null: with two shown windows, index 2 or -1 has no child.
        return index >= 0 && index < windows.size()
                   ? QAccessible::queryAccessibleInterface(windows.at(index))
                   : nullptr;
    }
};

QAccessibleInterface *makeAccessibleWindow(const QString &className, QObject *object)
{
    // The application object is matched by identity before the class name is checked, so this face
    // replaces Qt's own for it.
    if (object == qApp)
        return new AccessibleApplication;
    // Qt's own factory answers for the class "QQuickWindow"; this one is asked first.
    if (className != QLatin1String("QQuickWindow"))
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(object);
    return window ? new AccessibleWindow(window) : nullptr;
}

} // namespace

void AccessibleWindows::install()
{
    // The comma expression runs installFactory while the static is initialized, which happens once
    // per process, so later calls add no second factory.
    static const bool installed = (QAccessible::installFactory(makeAccessibleWindow), true);
    static_cast<void>(installed);
}
