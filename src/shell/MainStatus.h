#pragma once

#include "connection/AppModel.h"
#include "connection/VPNManager.h"
#include "core/AccountRecords.h"
#include "core/CatalogueRecords.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The main window's status texts and account chip: what the headline, the subline and the chip
// say for the displayed status, the connect phase, the active node and the signed-in user.
class MainStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VPNManager::Status status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(AppModel::ConnectPhase phase READ phase WRITE setPhase NOTIFY changed)
    // A Node, or nothing when no node is chosen.
    Q_PROPERTY(QVariant activeNode READ activeNodeValue WRITE setActiveNode NOTIFY changed)
    // An AuthUserDTO, or nothing without a signed-in user.
    Q_PROPERTY(QVariant currentUser READ currentUserValue WRITE setCurrentUser NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString subline READ subline NOTIFY changed)
    Q_PROPERTY(bool showsConnectingText READ showsConnectingText NOTIFY changed)
    Q_PROPERTY(bool usesConnectedGradient READ usesConnectedGradient NOTIFY changed)
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed)

public:
    explicit MainStatus(QObject *parent = nullptr);

    VPNManager::Status status() const { return m_status; }
    void setStatus(VPNManager::Status status);
    AppModel::ConnectPhase phase() const { return m_phase; }
    void setPhase(AppModel::ConnectPhase phase);
    void setActiveNode(const QVariant &node);
    void setCurrentUser(const QVariant &user);

    // Also the key of the status block's cross-fade, even while the connecting text is drawn.
    QString headline() const;
    QString subline() const;
    // The cycling connecting text takes the headline's place.
    bool showsConnectingText() const;
    bool usesConnectedGradient() const { return m_status == VPNManager::Status::connected; }
    QString accountName() const;

signals:
    void changed();

private:
    QVariant activeNodeValue() const;
    QVariant currentUserValue() const;

    VPNManager::Status m_status = VPNManager::Status::disconnected;
    AppModel::ConnectPhase m_phase = AppModel::ConnectPhase::idle;
    std::optional<Node> m_activeNode;
    std::optional<AuthUserDTO> m_currentUser;
};
