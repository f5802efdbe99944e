#pragma once

#include "core/CatalogueRecords.h"

#include <QCollator>
#include <QList>
#include <QString>
#include <optional>

// The order of display labels: the user's locale, letter case ignored. Texts that compare the
// same are not ordered.
class LabelOrder {
public:
    LabelOrder();

    bool before(const QString &a, const QString &b) const { return m_collator.compare(a, b) < 0; }

private:
    QCollator m_collator;
};

// What the node list, the quick list and the automatic node choice derive from the loaded nodes.
// Pure functions of their arguments; every sort is stable.
namespace NodeCatalogue {

// Peer count for ordering; a node without one ranks behind every node with one.
qint64 peerRank(const Node &node);

// The nodes of the protocol family `protocolFilter` ("wireguard", "v2ray"; anything else keeps
// all), online first, then by short name.
QList<Node> filteredNodes(const QList<Node> &nodes, const QString &protocolFilter);

// The country a node is grouped under; none when it belongs to no group.
std::optional<QString> groupKey(const Node &node);

// `filtered` grouped by country, each group online first then by peers, groups in display order.
QList<NodeGroup> nodeGroups(const QList<Node> &filtered);

// True when `a` goes before `b`: groups with an online node first, then fewer peers on the first
// node, then by name.
bool compareGroups(const NodeGroup &a, const NodeGroup &b, const LabelOrder &order = LabelOrder());

// The online node with the fewest peers, else the first node.
std::optional<Node> bestNode(const QList<Node> &filtered);

bool groupContainsActiveNode(const NodeGroup &group, const std::optional<Node> &activeNode);

// The display limit after the row of group `groupId` came into view: raised by 10 (at most to
// the number of groups) when the row is among the last three shown.
qint64 limitAfterShowing(const QList<NodeGroup> &groups, qint64 displayLimit,
                         const QString &groupId);

} // namespace NodeCatalogue
