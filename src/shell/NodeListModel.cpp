/*
 * Turns the application model's groups, paging, status and active node, together with the opened
 * group ids, into a flat list of rows. update builds the new rows. apply compares them with the
 * current rows, removes and inserts only the differing middle stretch, and announces the changed
 * roles of the rows kept at both ends. One table of role fields serves data, roleNames and the row
 * comparison.
 */
#include "NodeListModel.h"

#include "NodeListNavigation.h"
#include "core/LocalizationManager.h"
#include "platform/Published.h"

#include <algorithm>
#include <array>

namespace {

// One role: its number, the name a delegate reads, and how its value is taken from a row.
struct RoleField {
    int role;
    const char *name;
    QVariant (*value)(const NodeListRow &row);
};

const std::array<RoleField, 13> &roleFields()
{
    using R = NodeListModel;
    // Built once; a new role needs an entry here and a larger array size. Enums are stored as
    // ints.
    static const std::array<RoleField, 13> fields{{
        {R::kindRole, "kind",
         [](const NodeListRow &r) { return QVariant(static_cast<int>(r.kind)); }},
        {R::groupIdRole, "groupId", [](const NodeListRow &r) { return QVariant(r.groupId); }},
        {R::addressRole, "address", [](const NodeListRow &r) { return QVariant(r.address); }},
        {R::titleRole, "title", [](const NodeListRow &r) { return QVariant(r.title); }},
        {R::flagRole, "flag", [](const NodeListRow &r) { return QVariant(r.flag); }},
        {R::isActiveRole, "isActive", [](const NodeListRow &r) { return QVariant(r.isActive); }},
        {R::isExpandedRole, "isExpanded",
         [](const NodeListRow &r) { return QVariant(r.isExpanded); }},
        {R::showsToggleRole, "showsToggle",
         [](const NodeListRow &r) { return QVariant(r.showsToggle); }},
        {R::toggleLabelRole, "toggleLabel",
         [](const NodeListRow &r) { return QVariant(r.toggleLabel); }},
        {R::isDimmedRole, "isDimmed", [](const NodeListRow &r) { return QVariant(r.isDimmed); }},
        {R::badgeRole, "badge",
         [](const NodeListRow &r) { return QVariant(static_cast<int>(r.badge)); }},
        {R::badgeTextRole, "badgeText", [](const NodeListRow &r) { return QVariant(r.badgeText); }},
        {R::showsDividerRole, "showsDivider",
         [](const NodeListRow &r) { return QVariant(r.showsDivider); }},
    }};
    return fields;
}

QList<int> changedRoles(const NodeListRow &before, const NodeListRow &after)
{
    QList<int> roles;
    for (const RoleField &field : roleFields()) {
        // Every role whose value differs between the two rows is reported, so a delegate re-reads
        // only what changed.
        if (field.value(before) != field.value(after))
            roles.append(field.role);
    }
    return roles;
}

void addRoles(QList<int> &into, const QList<int> &roles)
{
    for (int role : roles) {
        // Keeps each role once when a run spans rows with different changes.
        if (!into.contains(role))
            into.append(role);
    }
}

} // namespace

NodeListModel::NodeListModel(QObject *parent)
    : QAbstractListModel(parent)
{
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &NodeListModel::update);
}

void NodeListModel::setAppModel(AppModel *model)
{
    // When follow returns false, the rows stay as they are and appModelChanged is not emitted.
    if (!follow(m_appModel, model, this,
                {&AppModel::nodeGroupsChanged, &AppModel::displayLimitChanged,
                 &AppModel::displayStatusChanged, &AppModel::activeNodeChanged},
                &NodeListModel::update))
        return;
    update();
    emit appModelChanged();
}

void NodeListModel::setExpanded(const QStringList &expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    update();
    emit expandedChanged();
}

void NodeListModel::setHeld(bool held)
{
    if (held == m_held)
        return;
    m_held = held;
    update();
    emit heldChanged();
}

void NodeListModel::toggleExpanded(const QString &groupId)
{
    QStringList expanded = m_expanded;
    // removeAll returns how many ids it removed, and none means the group was closed: ["fr"]
    // toggled with "de" gives ["fr", "de"].
    if (!expanded.removeAll(groupId))
        expanded.append(groupId);
    setExpanded(expanded);
}

int NodeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant NodeListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto &fields = roleFields();
    const auto field = std::find_if(fields.cbegin(), fields.cend(),
                                    [role](const RoleField &f) { return f.role == role; });
    return field == fields.cend() ? QVariant() : field->value(m_rows[index.row()]);
}

QHash<int, QByteArray> NodeListModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (const RoleField &field : roleFields())
        names.insert(field.role, field.name);
    return names;
}

void NodeListModel::rowsShownThrough(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, groupId = m_rows[row].groupId] {
            if (m_appModel)
                m_appModel->loadMoreIfNeeded(groupId);
        },
        Qt::QueuedConnection);
}

void NodeListModel::select(int row)
{
    if (!m_appModel || row < 0 || row >= m_rows.size())
        return;
    setCurrentRow(row);
    m_appModel->selectNode(m_rows[row].address);
    emit picked();
}

void NodeListModel::update()
{
    // While held, model changes are ignored; releasing the hold calls update again.
    if (m_held)
        return;
    if (!m_appModel) {
        apply({});
        return;
    }
    const QList<NodeGroup> groups = m_appModel->nodeGroups();
    const std::optional<Node> &activeNode = m_appModel->activeNode();
    apply(buildNodeListRows(
        {groups, m_appModel->displayLimit(), m_appModel->displayStatus(), activeNode, m_expanded}));
}

// The rows before and after the first and last difference stay; the stretch between them is
// removed and inserted anew.
void NodeListModel::apply(QList<NodeListRow> rows)
{
    setFlags(rows);
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = rows.size();
    qsizetype head = 0;
    while (head < oldCount && head < newCount && m_rows[head].isSameRow(rows[head]))
        ++head;
    qsizetype tail = 0;
    // The tail stops where the head ended, so no row is counted twice: old A B C and new A B C D
    // give head 3 and tail 0.
    while (tail < oldCount - head && tail < newCount - head &&
           m_rows[oldCount - 1 - tail].isSameRow(rows[newCount - 1 - tail]))
        ++tail;
    const qsizetype removed = oldCount - head - tail;
    const qsizetype inserted = newCount - head - tail;
    // Computed from the old rows and the old current row, so it must come before m_rows changes.
    const int current = NodeListNavigation::currentAfter(m_rows, m_current, rows);

    // Nothing survived at either end, so a reset takes the place of removing everything and
    // inserting everything.
    if (removed > 0 && inserted > 0 && head + tail == 0) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        followCurrentRow(current, true);
        return;
    }

    // A copy of the old rows, since kept rows may still differ in data and are compared after the
    // edit.
    const QList<NodeListRow> before = m_rows;
    if (removed > 0) {
        // For old A B C D E and new A B X Y D E, head 2 and tail 2 give one row removed at 2 and
        // two rows inserted at 2.
        beginRemoveRows({}, static_cast<int>(head), static_cast<int>(head + removed - 1));
        m_rows.remove(head, removed);
        endRemoveRows();
    }
    if (inserted > 0) {
        beginInsertRows({}, static_cast<int>(head), static_cast<int>(head + inserted - 1));
        m_rows = std::move(rows);
        endInsertRows();
    } else {
        m_rows = std::move(rows);
    }
    // The head rows sit at the same place in both lists. The tail rows start at oldCount - tail in
    // the old list and at newCount - tail in the new one.
    announceChanges(before, 0, 0, head);
    announceChanges(before, oldCount - tail, newCount - tail, tail);
    followCurrentRow(current, removed > 0 || inserted > 0);
}

void NodeListModel::setFlags(const QList<NodeListRow> &rows)
{
    QStringList flags;
    for (const NodeListRow &row : rows) {
        // Empty flags are skipped, and each flag is kept once, in the order it is first seen.
        if (!row.flag.isEmpty() && !flags.contains(row.flag))
            flags.append(row.flag);
    }
    if (flags == m_flags)
        return;
    m_flags = std::move(flags);
    emit flagsChanged();
}

// Emits dataChanged for each run of rows whose data differs, with the roles that changed.
void NodeListModel::announceChanges(const QList<NodeListRow> &before, qsizetype beforeStart,
                                    qsizetype start, qsizetype count)
{
    qsizetype runStart = -1;
    QList<int> runRoles;
    const auto flush = [&](qsizetype end) {
        if (runStart < 0)
            return;
        emit dataChanged(index(static_cast<int>(start + runStart)),
                         index(static_cast<int>(start + end - 1)), runRoles);
        runStart = -1;
        runRoles.clear();
    };
    for (qsizetype offset = 0; offset < count; ++offset) {
        const QList<int> roles = changedRoles(before[beforeStart + offset], m_rows[start + offset]);
        // An unchanged row ends the open run: changes at offsets 0, 1 and 3 emit offsets 0–1 and
        // then offset 3.
        if (roles.isEmpty()) {
            flush(offset);
            continue;
        }
        if (runStart < 0)
            runStart = offset;
        addRoles(runRoles, roles);
    }
    // Closes a run that reaches the last row.
    flush(count);
}
