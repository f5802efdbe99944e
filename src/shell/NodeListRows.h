#pragma once

#include "NodeListRules.h"
#include "connection/VPNManager.h"
#include "core/CatalogueRecords.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One row of the node list as its delegate shows it.
struct NodeListRow {
    NodeListRules::RowKind kind = NodeListRules::RowKind::group;
    QString groupId;
    // The node a click picks: a group row picks its first node.
    QString address;
    // The group's name, or the node's row title.
    QString title;
    // A group row's flag; empty on node rows.
    QString flag;
    bool isActive = false;
    bool isExpanded = false;
    bool showsToggle = false;
    QString toggleLabel;
    bool isDimmed = false;
    NodeListRules::Badge badge = NodeListRules::Badge::none;
    QString badgeText;
    bool showsDivider = false;

    // The same row in two builds of the list, so its delegate can stay: a group row is its
    // group, whichever node comes first in it.
    bool isSameRow(const NodeListRow &other) const
    {
        return kind == other.kind && groupId == other.groupId &&
               (kind == NodeListRules::RowKind::group || address == other.address);
    }
};

// What the rows are built from: the model's state and the opened groups.
struct NodeListInput {
    const QList<NodeGroup> &groups;
    qint64 displayLimit;
    VPNManager::Status status;
    const std::optional<Node> &activeNode;
    const QStringList &expanded;
};

// The visible groups in order, each followed by its node rows when it is open.
QList<NodeListRow> buildNodeListRows(const NodeListInput &input);
