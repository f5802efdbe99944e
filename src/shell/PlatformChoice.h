#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <vector>

// The Qt platform plugin the program starts on. On a GNOME session on Wayland, Qt 6.4's Wayland
// plugin can neither use the desktop's window frames (GNOME draws none for Wayland programs,
// and Qt draws its own) nor place a window, so sheets and the tray's panel land anywhere; there
// the program runs on the session's X11 server, as Qt itself did on GNOME before Qt 6, with the
// Wayland plugin as the fallback. Everywhere else Qt's own choice stands, and a plugin that the
// user names (QT_QPA_PLATFORM, -platform) always does.
class PlatformChoice {
public:
    // The desktop session runs on Wayland, whatever platform the program itself runs on.
    static bool isWaylandSession(const QProcessEnvironment &environment);
    // The plugins to try, in order, for `environment` and the program's `arguments`; empty
    // where Qt's own choice stands.
    static QByteArray preferred(const QProcessEnvironment &environment,
                                const QStringList &arguments);

    // The program's arguments with the preferred plugins added, for the application object,
    // which keeps them: this must outlive it.
    PlatformChoice(
        int argc, char **argv,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    PlatformChoice(const PlatformChoice &) = delete;
    PlatformChoice &operator=(const PlatformChoice &) = delete;

    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

private:
    std::vector<QByteArray> m_added;
    std::vector<char *> m_argv;
    int m_argc = 0;
};
