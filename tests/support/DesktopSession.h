#pragma once

#include "SwayCompositor.h"

#include <QString>
#include <memory>
#include <optional>

// The desktop a desktop test program runs on: a headless sway, started before the application
// object, which the program then joins on the platform that HALVEX_TEST_PLATFORM names
// ("wayland", or "xcb" for its X server). Where sway cannot run, the program runs offscreen and
// every test skips, saying why.
class DesktopSession {
public:
    // Starts the desktop unless the program only lists its tests.
    DesktopSession(int argc, char **argv);
    ~DesktopSession();

    static DesktopSession &current();

    SwayCompositor &sway() { return *m_sway; }
    // "wayland" or "xcb".
    QString platform() const { return m_platform; }
    // Why the tests cannot run, or nothing.
    std::optional<QString> unavailableReason() const { return m_unavailable; }

private:
    std::unique_ptr<SwayCompositor> m_sway;
    QString m_platform;
    std::optional<QString> m_unavailable;
};
