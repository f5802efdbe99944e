#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One listed node: its JSON as the backend sends it, and the host its sessions point to.
struct FixtureNode {
    QJsonObject json;
    QString host;

    QString address() const;
    QString protocol() const;
    bool online() const;
    // Peers for picking the least busy node; a node without a count counts as empty.
    qint64 load() const;
};

// The node catalogue: about 300 nodes in 60 countries, the same in every run. Every address
// and host is in the ranges reserved for documentation, so nothing points at a real machine.
class NodeFixture {
public:
    NodeFixture();

    const QList<FixtureNode> &nodes() const { return m_nodes; }
    const FixtureNode *find(const QString &address) const;
    // The least busy online node of the same protocol; none when no such node is online.
    const FixtureNode *failoverFor(const FixtureNode &node) const;
    // The reply of the node list: {"count": ..., "nodes": [...]}.
    QJsonObject listing() const;

private:
    QList<FixtureNode> m_nodes;
};
