#pragma once

#include "PrivateBus.h"

#include <QProcess>
#include <QVariant>

// The desktop's settings portal (python-dbusmock with tests/support/settings_portal_template.py)
// on a private session bus: it answers Read, and announces each change the test makes with
// SettingChanged.
class SettingsPortalMock {
public:
    // The colour schemes of the appearance setting.
    enum ColorScheme : uint { noPreference = 0, preferDark = 1, preferLight = 2 };

    explicit SettingsPortalMock(PrivateBus &bus);
    ~SettingsPortalMock();
    SettingsPortalMock(const SettingsPortalMock &) = delete;
    SettingsPortalMock &operator=(const SettingsPortalMock &) = delete;

    // Starts the portal with `scheme` and waits until it owns its name on the bus.
    bool start(ColorScheme scheme);

    // Changes a setting as the desktop does; true once the portal has announced it.
    bool set(const QString &group, const QString &key, const QVariant &value) const;
    bool setColorScheme(ColorScheme scheme) const;

private:
    PrivateBus &m_bus;
    QProcess m_service;
};
