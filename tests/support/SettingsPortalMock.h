#pragma once

#include "PrivateBus.h"

#include <QDBusMessage>
#include <QProcess>
#include <QVariant>

// The desktop's settings portal (python-dbusmock with tests/support/settings_portal_template.py)
// on a private session bus: it answers Read, at once or when the test lets the answers go, and
// announces each change the test makes with SettingChanged.
class SettingsPortalMock {
public:
    // The colour schemes of the appearance setting.
    enum ColorScheme : uint { noPreference = 0, preferDark = 1, preferLight = 2 };

    explicit SettingsPortalMock(PrivateBus &bus);
    ~SettingsPortalMock();
    SettingsPortalMock(const SettingsPortalMock &) = delete;
    SettingsPortalMock &operator=(const SettingsPortalMock &) = delete;

    // How it answers Read: at once, or only once releaseReads() lets the held answers go (a
    // portal that is still starting, or never answers).
    enum class Reads { answered, held };

    // Starts the portal with `scheme` and waits until it owns its name on the bus.
    bool start(ColorScheme scheme, Reads reads = Reads::answered);

    // The answers to Read held so far; -1 when the portal does not tell.
    int heldReads() const;
    // Answers the held questions, each with the setting as it is now, and every later one at once.
    bool releaseReads() const;

    // Changes a setting as the desktop does; true once the portal has announced it.
    bool set(const QString &group, const QString &key, const QVariant &value) const;
    bool setColorScheme(ColorScheme scheme) const;

private:
    QDBusMessage mockCall(const QString &method) const;

    PrivateBus &m_bus;
    QProcess m_service;
};
