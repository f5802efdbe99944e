#pragma once

#include "MenuBarStatus.h"
#include "connection/AppModel.h"

#include <QMenu>
#include <QObject>
#include <functional>

// The tray item's context menu, for desktops that show the item only as a menu: the status
// line, the connect button, up to five nodes, the main window and Quit. It follows the model
// and the language, rebuilt on the next turn of the event loop so no action goes away while
// it is being triggered.
class MenuBarMenu : public QObject {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> openMainWindow;
        std::function<void()> quit;
    };

    MenuBarMenu(AppModel &model, Actions actions, QObject *parent = nullptr);

    QMenu &menu() { return m_menu; }

private:
    void scheduleRebuild();
    void rebuild();
    QAction *add(const QString &objectName, const QString &text, std::function<void()> handler);

    AppModel &m_model;
    Actions m_actions;
    MenuBarStatus m_status;
    QMenu m_menu;
    bool m_rebuildPending = false;
};
