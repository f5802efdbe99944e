#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <optional>

// A real Wayland desktop for a test: sway on its headless backend, drawing in memory, with an
// X server (XWayland) for X11 programs. sway refuses to run as root, so under root it runs as
// the user nobody, with a runtime folder of that user's; this process still connects to it.
// Ask sway what it did as a user's tools do, through its IPC socket.
class SwayCompositor {
public:
    SwayCompositor();
    ~SwayCompositor();
    SwayCompositor(const SwayCompositor &) = delete;
    SwayCompositor &operator=(const SwayCompositor &) = delete;

    // Why sway cannot run here, or nothing when it can.
    static std::optional<QString> unavailableReason();

    // Starts sway and waits until it and its X server take clients; false when they did not.
    bool start();

    // What a client sets WAYLAND_DISPLAY and DISPLAY to.
    QString waylandDisplay() const;
    QString x11Display() const { return m_x11Display; }

    // Runs sway commands, as `swaymsg` does; false when sway refused one, saying why in
    // lastError().
    bool command(const QString &commands);
    QString lastError() const { return m_lastError; }
    // The layout tree: outputs, workspaces and windows with their places, focus and urgency.
    QJsonObject tree();
    // The first window of the tree that `matches`, or an empty object.
    QJsonObject window(const std::function<bool(const QJsonObject &)> &matches);
    // Saves what the output shows to `path` (a PNG file); false when it could not.
    bool screenshot(const QString &path);
    // What sway has logged so far.
    QString log() const;

private:
    QString path(const QString &name) const { return m_folder.filePath(name); }
    std::optional<QByteArray> ask(quint32 type, const QByteArray &payload);
    // The command line that runs `command` as the user sway runs as.
    static QStringList asOwner(const QStringList &command);
    bool letThisUserIn();
    bool plugInAKeyboard();

    QTemporaryDir m_folder;
    QProcess m_sway;
    QProcess m_keyboard;
    QString m_x11Display;
    QString m_lastError;
};
