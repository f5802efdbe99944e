/*
 * Keeps a QMenu in step with the application model. The model's signals and the status helper's
 * change signal all reach scheduleRebuild, which folds them into one queued rebuild. rebuild feeds
 * the helper from the model, empties the menu and adds every item again through add.
 */
#include "MenuBarMenu.h"

#include "MenuBarRules.h"

namespace {

// A menu reads "&" as the mark of a shortcut letter; node texts are shown as written.
QString literal(QString text)
{
    // For example "Bosnia & Herzegovina" becomes "Bosnia && Herzegovina", which the menu shows
    // with a single ampersand.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

MenuBarMenu::MenuBarMenu(AppModel &model, Actions actions, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_actions(std::move(actions))
{
    m_menu.setObjectName(QStringLiteral("menuBarMenu"));
    for (auto signal : {&AppModel::filteredNodesChanged, &AppModel::displayStatusChanged,
                        &AppModel::activeNodeChanged})
        connect(&model, signal, this, &MenuBarMenu::scheduleRebuild);
    connect(&m_status, &MenuBarStatus::changed, this, &MenuBarMenu::scheduleRebuild);
    rebuild();
}

void MenuBarMenu::scheduleRebuild()
{
    // Several signals in one turn, such as a status and an active node changing together, give
    // only one rebuild.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QMetaObject::invokeMethod(this, &MenuBarMenu::rebuild, Qt::QueuedConnection);
}

void MenuBarMenu::rebuild()
{
    // Cleared first, so a change that arrives during this pass schedules a fresh one.
    m_rebuildPending = false;
    {
        // The setters emit changed, which would otherwise schedule a second rebuild right after
        // this one.
        const QSignalBlocker quiet(&m_status);
        m_status.setStatus(m_model.displayStatus());
        m_status.setActiveNode(m_model.activeNode());
    }
    m_menu.clear();

    add(QStringLiteral("menuStatus"), m_status.statusTitle(), {})->setEnabled(false);
    add(QStringLiteral("menuToggle"), m_status.buttonLabel(), [this] {
        m_model.toggleConnection();
    })->setEnabled(m_status.buttonEnabled());
    m_menu.addSeparator();

    const QList<Node> nodes = MenuBarRules::quickConnectNodes(m_model.filteredNodes());
    const std::optional<Node> &active = m_model.activeNode();
    for (const Node &node : nodes) {
        QAction *action =
            add(QStringLiteral("menuNode_") + node.address, literal(MenuBarRules::menuTitle(node)),
                [this, node] { m_model.selectNode(node); });
        action->setCheckable(true);
        action->setChecked(active && active->address == node.address);
    }
    // No separator when no nodes are listed, so two separators never stand together.
    if (!nodes.isEmpty())
        m_menu.addSeparator();

    add(QStringLiteral("menuOpenApp"), MenuBarStatus::openAppTitle(), m_actions.openMainWindow);
    add(QStringLiteral("menuQuit"), MenuBarStatus::quitTitle(), m_actions.quit);
}

QAction *MenuBarMenu::add(const QString &objectName, const QString &text,
                          std::function<void()> handler)
{
    QAction *action = m_menu.addAction(text);
    action->setObjectName(objectName);
    // Items given an empty handler, such as the status line, get no connection.
    if (handler)
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}
