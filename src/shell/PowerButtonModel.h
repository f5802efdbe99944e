#pragma once

#include "connection/VPNManager.h"
#include "core/Theme.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The power button's fixed geometry and timing, in points and milliseconds.
struct PowerButtonMetrics {
    Q_GADGET
    QML_VALUE_TYPE(powerButtonMetrics)
    Q_PROPERTY(qreal size MEMBER size CONSTANT)
    Q_PROPERTY(qreal glowDiameter MEMBER glowDiameter CONSTANT)
    Q_PROPERTY(qreal glowBlur MEMBER glowBlur CONSTANT)
    Q_PROPERTY(qreal hairlineDiameter MEMBER hairlineDiameter CONSTANT)
    Q_PROPERTY(qreal hairlineWidth MEMBER hairlineWidth CONSTANT)
    Q_PROPERTY(qreal ringDiameter MEMBER ringDiameter CONSTANT)
    Q_PROPERTY(qreal ringWidth MEMBER ringWidth CONSTANT)
    Q_PROPERTY(qreal ringShadowRadius MEMBER ringShadowRadius CONSTANT)
    Q_PROPERTY(qreal discDiameter MEMBER discDiameter CONSTANT)
    Q_PROPERTY(qreal discStrokeWidth MEMBER discStrokeWidth CONSTANT)
    Q_PROPERTY(qreal iconSize MEMBER iconSize CONSTANT)
    Q_PROPERTY(qreal spinnerDiameter MEMBER spinnerDiameter CONSTANT)
    Q_PROPERTY(int rippleCount MEMBER rippleCount CONSTANT)
    Q_PROPERTY(qreal rippleBaseSize MEMBER rippleBaseSize CONSTANT)
    Q_PROPERTY(qreal ripplePeriod MEMBER ripplePeriod CONSTANT)
    Q_PROPERTY(qreal pressedScale MEMBER pressedScale CONSTANT)
    Q_PROPERTY(int pressResponse MEMBER pressResponse CONSTANT)
    Q_PROPERTY(int statusDuration MEMBER statusDuration CONSTANT)
    Q_PROPERTY(int pulseDuration MEMBER pulseDuration CONSTANT)
    Q_PROPERTY(int pulseSettleDuration MEMBER pulseSettleDuration CONSTANT)

public:
    qreal size = 200;
    qreal glowDiameter = 200;
    qreal glowBlur = 34;
    qreal hairlineDiameter = 190;
    qreal hairlineWidth = 1;
    qreal ringDiameter = 150;
    qreal ringWidth = 4;
    qreal ringShadowRadius = 18;
    qreal discDiameter = 118;
    qreal discStrokeWidth = 1;
    qreal iconSize = 46;
    // The platform's large indeterminate progress indicator.
    qreal spinnerDiameter = 32;
    int rippleCount = 3;
    qreal rippleBaseSize = 150;
    qreal ripplePeriod = 2.8;
    qreal pressedScale = 0.94;
    // The press spring's response.
    int pressResponse = 250;
    int statusDuration = 300;
    // One way of the glow's back-and-forth swing while busy.
    int pulseDuration = 1100;
    int pulseSettleDuration = 250;
};

// How the power button looks for a connection status in an appearance: colours, the glow's
// steady and pulsed values, and which layers are present.
class PowerButtonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VPNManager::Status status READ status WRITE setStatus NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(PowerButtonMetrics metrics READ metrics CONSTANT)
    // The symbol of the icon table drawn at the icon size, filled with the icon colours.
    Q_PROPERTY(QString iconName READ iconName CONSTANT)

    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QColor statusColor READ statusColor NOTIFY changed)
    Q_PROPERTY(QColor glowColor READ glowColor NOTIFY changed)
    Q_PROPERTY(qreal glowOpacity READ glowOpacity NOTIFY changed)
    Q_PROPERTY(qreal pulsedGlowOpacity READ pulsedGlowOpacity NOTIFY changed)
    Q_PROPERTY(qreal glowScale READ glowScale NOTIFY changed)
    Q_PROPERTY(qreal pulsedGlowScale READ pulsedGlowScale NOTIFY changed)
    Q_PROPERTY(bool showsRipples READ showsRipples NOTIFY changed)
    Q_PROPERTY(bool stillOverRipples READ stillOverRipples NOTIFY changed)
    Q_PROPERTY(QColor rippleTint READ rippleTint NOTIFY changed)
    Q_PROPERTY(bool showsHairline READ showsHairline NOTIFY changed)
    Q_PROPERTY(QColor hairlineColor READ hairlineColor NOTIFY changed)
    Q_PROPERTY(QColor ringStartColor READ ringStartColor NOTIFY changed)
    Q_PROPERTY(QColor ringEndColor READ ringEndColor NOTIFY changed)
    Q_PROPERTY(QColor ringShadowColor READ ringShadowColor NOTIFY changed)
    Q_PROPERTY(QColor discColor READ discColor NOTIFY changed)
    Q_PROPERTY(QColor discStrokeColor READ discStrokeColor NOTIFY changed)
    Q_PROPERTY(bool showsProgress READ showsProgress NOTIFY changed)
    Q_PROPERTY(QColor iconStartColor READ iconStartColor NOTIFY changed)
    Q_PROPERTY(QColor iconEndColor READ iconEndColor NOTIFY changed)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed)

public:
    explicit PowerButtonModel(QObject *parent = nullptr);

    VPNManager::Status status() const { return m_status; }
    void setStatus(VPNManager::Status status);
    bool dark() const { return m_appearance == Theme::Appearance::dark; }
    void setDark(bool dark);
    PowerButtonMetrics metrics() const { return {}; }
    QString iconName() const { return symbolName(); }
    static QString symbolName() { return QStringLiteral("power"); }

    // Connecting or disconnecting: the glow pulses and a progress indicator replaces the symbol.
    bool busy() const;
    QColor statusColor() const;
    QColor glowColor() const { return statusColor(); }
    qreal glowOpacity() const;
    qreal pulsedGlowOpacity() const;
    qreal glowScale() const { return 1; }
    qreal pulsedGlowScale() const { return busy() ? 1.08 : 1; }
    bool showsRipples() const;
    // The ripples move under layers that nothing of the status moves (no pulse, no spinner):
    // the view may draw those layers as one picture.
    bool stillOverRipples() const { return showsRipples() && !busy(); }
    QColor rippleTint() const { return statusColor(); }
    bool showsHairline() const { return m_status != VPNManager::Status::connected; }
    QColor hairlineColor() const { return colour(Theme::Colour::stroke); }
    // A gradient from the start colour at the top-leading corner to the end colour; both are
    // the same where the ring is one colour.
    QColor ringStartColor() const;
    QColor ringEndColor() const;
    QColor ringShadowColor() const;
    QColor discColor() const { return colour(Theme::Colour::elevatedFill); }
    QColor discStrokeColor() const { return colour(Theme::Colour::stroke); }
    bool showsProgress() const { return busy(); }
    QColor iconStartColor() const;
    QColor iconEndColor() const;
    // What a click does: disconnect while connected or under way, else connect.
    QString accessibleName() const;

signals:
    void changed();

private:
    QColor colour(Theme::Colour role) const { return Theme::color(role, m_appearance); }
    QColor statusColorAt(double opacity) const;

    VPNManager::Status m_status = VPNManager::Status::disconnected;
    Theme::Appearance m_appearance = Theme::Appearance::light;
};
