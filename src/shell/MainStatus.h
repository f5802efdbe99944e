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
// say for the displayed status, the connect phase, the active node and the signed-in user; and
// the values the column shows as they are (the status, the node, the last connect error).
//
// Held, it keeps showing the values it had when the hold began (each property reads them), while
// the values given meanwhile wait: the content on its way out shows what it showed as it began
// to leave. Released, it shows the latest.
class MainStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VPNManager::Status status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(AppModel::ConnectPhase phase READ phase WRITE setPhase NOTIFY changed)
    // A Node, or nothing when no node is chosen.
    Q_PROPERTY(QVariant activeNode READ activeNodeValue WRITE setActiveNode NOTIFY changed)
    // An AuthUserDTO, or nothing without a signed-in user.
    Q_PROPERTY(QVariant currentUser READ currentUserValue WRITE setCurrentUser NOTIFY changed)
    // The last connect error, while there is one.
    Q_PROPERTY(bool hasConnectError READ hasConnectError WRITE setHasConnectError NOTIFY changed)
    Q_PROPERTY(QString connectError READ connectError WRITE setConnectError NOTIFY changed)
    Q_PROPERTY(bool held READ held WRITE setHeld NOTIFY heldChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString subline READ subline NOTIFY changed)
    Q_PROPERTY(bool showsConnectingText READ showsConnectingText NOTIFY changed)
    Q_PROPERTY(bool usesConnectedGradient READ usesConnectedGradient NOTIFY changed)
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed)

public:
    explicit MainStatus(QObject *parent = nullptr);

    VPNManager::Status status() const { return shown().status; }
    void setStatus(VPNManager::Status status);
    AppModel::ConnectPhase phase() const { return shown().phase; }
    void setPhase(AppModel::ConnectPhase phase);
    void setActiveNode(const QVariant &node);
    void setCurrentUser(const QVariant &user);
    bool hasConnectError() const { return shown().hasConnectError; }
    void setHasConnectError(bool hasConnectError);
    QString connectError() const { return shown().connectError; }
    void setConnectError(const QString &connectError);
    bool held() const { return m_held.has_value(); }
    void setHeld(bool held);

    // Also the key of the status block's cross-fade, even while the connecting text is drawn.
    QString headline() const;
    QString subline() const;
    // The cycling connecting text takes the headline's place.
    bool showsConnectingText() const;
    bool usesConnectedGradient() const { return status() == VPNManager::Status::connected; }
    QString accountName() const;

signals:
    void changed();
    void heldChanged();

private:
    struct Values {
        VPNManager::Status status = VPNManager::Status::disconnected;
        AppModel::ConnectPhase phase = AppModel::ConnectPhase::idle;
        std::optional<Node> activeNode;
        std::optional<AuthUserDTO> currentUser;
        bool hasConnectError = false;
        QString connectError;
    };

    const Values &shown() const { return m_held ? *m_held : m_given; }
    // Takes one value given; what shows changes only while not held.
    template<typename T> void give(T Values::*field, T value);
    QVariant activeNodeValue() const;
    QVariant currentUserValue() const;

    Values m_given;
    // What showed when the hold began.
    std::optional<Values> m_held;
};
