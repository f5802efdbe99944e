/*
 * Flattens the catalogue's groups into the list's rows, taking each row's looks from
 * NodeListRules. buildNodeListRows walks only the visible groups, adds a group row and, for an
 * open group with a toggle, one row per node, then marks the section's last row with the divider.
 */
#include "NodeListRows.h"

#include "connection/NodeCatalogue.h"

namespace {

using namespace NodeListRules;

NodeListRow groupRow(const NodeGroup &group, bool isActive, bool isExpanded,
                     VPNManager::Status status)
{
    NodeListRow row;
    row.kind = RowKind::group;
    row.groupId = group.id;
    // A group with no nodes gets an empty address.
    row.address = group.nodes.isEmpty() ? QString() : group.nodes.first().address;
    row.title = group.name;
    row.flag = group.flag;
    row.isActive = isActive;
    row.isExpanded = isExpanded;
    // A one-node group gets no toggle and no toggle label.
    row.showsToggle = showsToggle(group.nodes.size());
    row.toggleLabel = row.showsToggle ? toggleLabel(group.name, isExpanded) : QString();
    row.isDimmed = isDimmed(isActive, status);
    row.badge = badge(isActive, status);
    row.badgeText = badgeText(row.badge);
    return row;
}

NodeListRow nodeRow(const QString &groupId, const Node &node, bool isActive,
                    VPNManager::Status status)
{
    NodeListRow row;
    row.kind = RowKind::node;
    row.groupId = groupId;
    row.address = node.address;
    row.title = node.rowTitle();
    row.isActive = isActive;
    row.isDimmed = isDimmed(isActive, status);
    row.badge = badge(isActive, status);
    row.badgeText = badgeText(row.badge);
    return row;
}

} // namespace

QList<NodeListRow> buildNodeListRows(const NodeListInput &input)
{
    const qsizetype visible = visibleGroupCount(input.displayLimit, input.groups.size());
    QList<NodeListRow> rows;
    // One row per visible group; the node rows of open groups grow the list past this.
    rows.reserve(visible);
    for (qsizetype position = 0; position < visible; ++position) {
        const NodeGroup &group = input.groups[position];
        const bool isExpanded = input.expanded.contains(group.id);
        // A group row is active when the active node lies in the group.
        rows.append(groupRow(group, NodeCatalogue::groupContainsActiveNode(group, input.activeNode),
                             isExpanded, input.status));
        if (showsNodeRows(isExpanded, group.nodes.size())) {
            for (const Node &node : group.nodes) {
                // Matched by address; with no active node no node row is active.
                const bool isActive = input.activeNode && input.activeNode->address == node.address;
                rows.append(nodeRow(group.id, node, isActive, input.status));
            }
        }
        // The divider closes the section, after the node rows of an open group.
        rows.last().showsDivider = showsDivider(position, visible);
    }
    return rows;
}
