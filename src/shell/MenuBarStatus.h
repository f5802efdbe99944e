#pragma once

#include "connection/VPNManager.h"
#include "core/CatalogueRecords.h"
#include "core/Theme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the tray panel and the tray menu show for the displayed status and the active node: the
// status colour and style, the titles and the pill, the connect button, and the panel's fixed
// labels. Colours are those of the appearance `dark` names; every text follows the language.
class MenuBarStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VPNManager::Status status READ status WRITE setStatus NOTIFY changed)
    // A Node, or nothing when no node is chosen.
    Q_PROPERTY(QVariant activeNode READ activeNodeValue WRITE setActiveNode NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)

    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    // The status style: a gradient from the top-leading to the bottom-trailing corner, one
    // colour where both ends are the same.
    Q_PROPERTY(QColor styleStart READ styleStart NOTIFY changed)
    Q_PROPERTY(QColor styleEnd READ styleEnd NOTIFY changed)
    // Text painted with the style takes its middle colour.
    Q_PROPERTY(QColor styleMiddle READ styleMiddle NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString statusSubtitle READ statusSubtitle NOTIFY changed)
    Q_PROPERTY(QString pillText READ pillText NOTIFY changed)
    Q_PROPERTY(bool showsFlag READ showsFlag NOTIFY changed)
    Q_PROPERTY(QString flag READ flag NOTIFY changed)
    Q_PROPERTY(QColor cardBorderColor READ cardBorderColor NOTIFY changed)
    Q_PROPERTY(QColor emblemGlowColor READ emblemGlowColor NOTIFY changed)

    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY changed)
    // The button's symbol; empty while the spinner takes its place.
    Q_PROPERTY(QString buttonIcon READ buttonIcon NOTIFY changed)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY changed)
    Q_PROPERTY(QColor buttonFillStart READ buttonFillStart NOTIFY changed)
    Q_PROPERTY(QColor buttonFillEnd READ buttonFillEnd NOTIFY changed)
    Q_PROPERTY(QColor buttonShadowColor READ buttonShadowColor NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)

    Q_PROPERTY(QString tagline READ tagline NOTIFY changed)
    Q_PROPERTY(QString quickConnectCaption READ quickConnectCaption NOTIFY changed)
    Q_PROPERTY(QString openAppTitle READ openAppTitle NOTIFY changed)
    Q_PROPERTY(QString quitTitle READ quitTitle NOTIFY changed)

public:
    explicit MenuBarStatus(QObject *parent = nullptr);

    VPNManager::Status status() const { return m_status; }
    void setStatus(VPNManager::Status status);
    void setActiveNode(const QVariant &node);
    void setActiveNode(const std::optional<Node> &node);
    bool dark() const { return m_dark; }
    void setDark(bool dark);

    QColor statusColor() const;
    QColor styleStart() const;
    QColor styleEnd() const;
    QColor styleMiddle() const;
    QString statusTitle() const;
    QString statusSubtitle() const;
    QString pillText() const;
    bool showsFlag() const { return m_activeNode.has_value(); }
    QString flag() const;
    QColor cardBorderColor() const;
    QColor emblemGlowColor() const;

    QString buttonLabel() const;
    QString buttonIcon() const;
    bool showsSpinner() const;
    QColor buttonFillStart() const;
    QColor buttonFillEnd() const;
    QColor buttonShadowColor() const;
    bool buttonEnabled() const { return m_status != VPNManager::Status::invalid; }

    static QString tagline();
    static QString quickConnectCaption();
    static QString openAppTitle();
    static QString quitTitle();

signals:
    void changed();

private:
    QVariant activeNodeValue() const;
    QColor colour(Theme::Colour role, qreal opacity = 1) const;
    bool isConnected() const { return m_status == VPNManager::Status::connected; }
    bool isBusy() const;

    VPNManager::Status m_status = VPNManager::Status::disconnected;
    std::optional<Node> m_activeNode;
    bool m_dark = false;
};
