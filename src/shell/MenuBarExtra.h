#pragma once

#include "MenuBarMenu.h"
#include "connection/AppModel.h"

#include <QDBusConnection>
#include <QFuture>
#include <QObject>
#include <QQuickWindow>
#include <QSystemTrayIcon>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;
class QScreen;

// The tray item, present for the whole life of the process: its icon tinted by the displayed
// status, a left click that opens or closes the panel next to it, and the same actions in its
// context menu. Where the desktop has no tray, none of it shows and nothing else changes.
// The item is made once the desktop's tray watcher, if one runs, has answered a question asked
// without waiting: Qt asks the watcher with blocking calls, which must neither hold up the
// start nor hang the program on a watcher that does not answer.
class MenuBarExtra : public QObject {
    Q_OBJECT
public:
    using Actions = MenuBarMenu::Actions;

    // The panel is made from `engine`, which must outlive the tray. The tray watcher answers on
    // `desktopBus`.
    MenuBarExtra(AppModel &model, QQmlEngine &engine, Actions actions,
                 const QDBusConnection &desktopBus = QDBusConnection::sessionBus(),
                 QObject *parent = nullptr);
    ~MenuBarExtra() override;

    // Opens the panel when it is closed and closes it when it is open.
    void togglePanel();
    // The panel's window, made at its first opening; null before, or when it failed to load.
    QQuickWindow *panel() const { return m_panel.get(); }
    // Null until the tray watcher has answered, and where it never does.
    const QSystemTrayIcon *trayIcon() const { return m_tray.get(); }
    QMenu &menu() { return m_menu.menu(); }

private:
    // Reached from the panel's signals.
    Q_INVOKABLE void openMainWindow();
    Q_INVOKABLE void quit();
    void forward(const char *panelSignal, const char *method);
    void askTheTrayWatcher(const QDBusConnection &bus);
    void makeTrayItem();
    void updateIcon();
    void activated(QSystemTrayIcon::ActivationReason reason);
    bool makePanel();
    QRect trayItemPlace() const;
    QScreen *trayScreen() const;
    // Sizes the panel to its content and places it next to the tray item.
    void fitPanel();
    void forgetPointer();

    AppModel &m_model;
    QQmlEngine &m_engine;
    Actions m_actions;
    MenuBarMenu m_menu;
    QFuture<void> m_labelPrepared;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    std::unique_ptr<QQuickWindow> m_panel;
    // The panel's content, which its size follows.
    QQuickItem *m_content = nullptr;
    // Where the pointer clicked the tray item, where that shows where the item is.
    std::optional<QPoint> m_clickedAt;
};
