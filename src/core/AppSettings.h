#pragma once

#include "platform/UserDefaults.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The user's preferences: the interface appearance, the protocol family of the listed nodes and
// on-demand reconnection. Every assignment is published and written to the user defaults.
class AppSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application model owns the settings.")
    Q_PROPERTY(QString protocolFilter READ protocolFilter WRITE setProtocolFilter NOTIFY
                   protocolFilterChanged)
    Q_PROPERTY(bool onDemandEnabled READ onDemandEnabled WRITE setOnDemandEnabled NOTIFY
                   onDemandEnabledChanged)
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    Q_PROPERTY(ColorScheme colorScheme READ colorScheme NOTIFY appearanceChanged)

public:
    // `none` follows the system's appearance.
    enum class ColorScheme { none, light, dark };
    Q_ENUM(ColorScheme)

    explicit AppSettings(UserDefaults &defaults = UserDefaults::standard(),
                         QObject *parent = nullptr);

    // "all", "wireguard" or "v2ray"; any text is kept as given.
    QString protocolFilter() const { return m_protocolFilter; }
    bool onDemandEnabled() const { return m_onDemandEnabled; }
    // "system", "light" or "dark"; any text is kept as given.
    QString appearance() const { return m_appearance; }
    ColorScheme colorScheme() const;

    void setProtocolFilter(const QString &protocolFilter);
    void setOnDemandEnabled(bool enabled);
    void setAppearance(const QString &appearance);

    // The backend base-URL text, untrimmed; read afresh on every call, from any thread.
    static QString apiBaseURLString();

signals:
    void protocolFilterChanged();
    void onDemandEnabledChanged();
    void appearanceChanged();
    // Every assignment, also one that repeats the current value.
    void changed();

private:
    // Stores and publishes; the caller then writes the user default.
    template<typename T> void assign(T &field, const T &value, void (AppSettings::*notify)());

    UserDefaults &m_defaults;
    QString m_protocolFilter;
    bool m_onDemandEnabled;
    QString m_appearance;
};
