#pragma once

#include "core/CatalogueRecords.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the location pill shows: a node's flag, short name and location line, or, without a
// node, the animated globe and an invitation to choose one.
class LocationPillModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A Node, or nothing.
    Q_PROPERTY(QVariant node READ nodeValue WRITE setNode NOTIFY changed)
    Q_PROPERTY(bool showsGlobe READ showsGlobe NOTIFY changed)
    // The flag badge's text; empty while the globe shows.
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)

public:
    explicit LocationPillModel(QObject *parent = nullptr);

    void setNode(const QVariant &node);

    bool showsGlobe() const { return !m_node.has_value(); }
    QString flag() const;
    QString title() const;
    QString subtitle() const;

signals:
    void changed();

private:
    QVariant nodeValue() const;

    std::optional<Node> m_node;
};
