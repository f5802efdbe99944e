/*
 * Keeps the quick-connect list model in step with the application model. setAppModel follows the
 * model's node-list, status and active-node signals and calls update on each. update rebuilds the
 * wanted rows and hands them to apply, which turns the difference into removals, inserts, moves
 * and data changes keyed by node address.
 */
#include "QuickConnectModel.h"

#include "MenuBarRules.h"
#include "platform/Published.h"

QuickConnectModel::QuickConnectModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void QuickConnectModel::setAppModel(AppModel *model)
{
    if (!follow(m_appModel, model, this,
                {&AppModel::filteredNodesChanged, &AppModel::displayStatusChanged,
                 &AppModel::activeNodeChanged},
                &QuickConnectModel::update))
        return;
    update();
    emit appModelChanged();
}

int QuickConnectModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant QuickConnectModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case addressRole:
        return row.node.address;
    case flagRole:
        return row.node.flagEmoji();
    case shortNameRole:
    case Qt::DisplayRole:
        return row.node.shortName();
    case locationLineRole:
        return row.node.locationLine();
    case isActiveRole:
        return row.isActive;
    case connectedRole:
        return row.connected;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickConnectModel::roleNames() const
{
    return {{addressRole, "address"},     {flagRole, "flag"},
            {shortNameRole, "shortName"}, {locationLineRole, "locationLine"},
            {isActiveRole, "isActive"},   {connectedRole, "connected"}};
}

void QuickConnectModel::update()
{
    QList<Row> rows;
    if (m_appModel) {
        const std::optional<Node> &active = m_appModel->activeNode();
        // Every row carries the same connected flag; only the row whose address matches the active
        // node is marked active.
        const bool connected = m_appModel->displayStatus() == VPNManager::Status::connected;
        for (const Node &node : MenuBarRules::quickConnectNodes(m_appModel->filteredNodes()))
            rows.append({node, active && active->address == node.address, connected});
    }
    apply(rows);
}

void QuickConnectModel::apply(const QList<Row> &rows)
{
    const qsizetype countBefore = m_rows.size();
    // Removing first leaves m_rows holding only addresses that are still wanted, so the loop below
    // needs nothing but inserts and moves.
    removeRowsNotIn(rows);
    // Every row before `at` is final; the wanted row is either further down or new.
    for (qsizetype at = 0; at < rows.size(); ++at) {
        // The search starts at `at`, so rows already placed are out of reach. Example: current
        // [A,B,C] and wanted [C,A]. Removal leaves [A,C]. At index 0, C is found at 1 and moved
        // up, giving [C,A]. At index 1, A is already in place.
        const qsizetype found = indexOf(rows.at(at).node.address, at);
        if (found < 0) {
            beginInsertRows({}, int(at), int(at));
            m_rows.insert(at, rows.at(at));
            endInsertRows();
            continue;
        }
        if (found != at) {
            // found is always greater than at, so each move goes upward and the destination is
            // simply the target position.
            beginMoveRows({}, int(found), int(found), {}, int(at));
            m_rows.move(found, at);
            endMoveRows();
        }
        // Row compares the node and both flags, so a change of status or active node emits
        // dataChanged for that row alone.
        if (m_rows.at(at) != rows.at(at)) {
            m_rows[at] = rows.at(at);
            emit dataChanged(index(int(at)), index(int(at)));
        }
    }
    // Only a list that repeats an address leaves rows behind.
    if (m_rows.size() > rows.size()) {
        beginRemoveRows({}, int(rows.size()), int(m_rows.size() - 1));
        m_rows.resize(rows.size());
        endRemoveRows();
    }
    if (m_rows.size() != countBefore)
        emit countChanged();
}

void QuickConnectModel::removeRowsNotIn(const QList<Row> &rows)
{
    // Walking backwards keeps the indexes of rows not yet visited valid while rows are removed.
    for (qsizetype at = m_rows.size() - 1; at >= 0; --at) {
        const QString &address = m_rows.at(at).node.address;
        const bool stays = std::any_of(rows.begin(), rows.end(),
                                       [&](const Row &row) { return row.node.address == address; });
        if (stays)
            continue;
        beginRemoveRows({}, int(at), int(at));
        m_rows.removeAt(at);
        endRemoveRows();
    }
}

qsizetype QuickConnectModel::indexOf(const QString &address, qsizetype from) const
{
    for (qsizetype at = from; at < m_rows.size(); ++at) {
        if (m_rows.at(at).node.address == address)
            return at;
    }
    return -1;
}
