#pragma once

#include "core/AppSettings.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// What the settings sheet shows and does: the current-value labels and menus, the language
// value, the version, the launch-at-login switch and the reset.
class SettingsSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppSettings *settings READ settings WRITE setSettings NOTIFY settingsChanged)
    Q_PROPERTY(QString appearanceName READ appearanceName NOTIFY appearanceChanged)
    // Each item as {value, title, checked}.
    Q_PROPERTY(QVariantList appearanceItems READ appearanceItems NOTIFY appearanceChanged)
    Q_PROPERTY(QString protocolName READ protocolName NOTIFY protocolFilterChanged)
    Q_PROPERTY(QVariantList protocolItems READ protocolItems NOTIFY protocolFilterChanged)
    Q_PROPERTY(QString languageValue READ languageValue NOTIFY languageChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    // The login item's real state, read again after every attempt to change it.
    Q_PROPERTY(
        bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)

public:
    // Building the sheet builds the legal pages it links to, in the language current then.
    explicit SettingsSheetModel(QObject *parent = nullptr);

    AppSettings *settings() const { return m_settings; }
    void setSettings(AppSettings *settings);

    QString appearanceName() const;
    QVariantList appearanceItems() const;
    QString protocolName() const;
    QVariantList protocolItems() const;
    QString languageValue() const;
    QString versionText() const;
    bool launchAtLogin() const;
    void setLaunchAtLogin(bool enabled);

    // Puts appearance, protocol filter and on-demand back, in this order, each assigned and
    // stored even when it already holds its reset value.
    Q_INVOKABLE void resetPreferences();

signals:
    void settingsChanged();
    void appearanceChanged();
    void protocolFilterChanged();
    void languageChanged();
    void launchAtLoginChanged();

private:
    QPointer<AppSettings> m_settings;
};
