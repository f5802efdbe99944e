#pragma once

#include "shell/ApplicationFixture.h"
#include "shell/SingleInstance.h"
#include "support/DesktopSession.h"

#include <QJsonArray>
#include <QProcess>

// A sheet of the main window, and the button of the window that opens it.
struct WindowSheet {
    const char *button;
    const char *sheet;
};
inline constexpr WindowSheet windowSheets[] = {{"settingsButton", "settingsSheetWindow"},
                                               {"accountChip", "accountSheetWindow"}};

// The whole program on a real desktop (a headless sway, natively or through its X server), with
// the same single-instance socket as the installed program, so that a real second launch of the
// program's binary reaches it; sway says what it did with each window.
class DesktopFixture : public ApplicationFixture {
public:
    void SetUp() override;
    void TearDown() override;

    SwayCompositor &sway() { return DesktopSession::current().sway(); }
    bool onWayland() const { return DesktopSession::current().platform() == "wayland"; }

    // sway's node of `window`: found by the X11 window on X11, by its title and our process on
    // Wayland.
    QJsonObject nodeOf(QWindow *window);
    // Waits until sway's node of `window` satisfies `condition`.
    bool swayShows(QWindow *window, const std::function<bool(const QJsonObject &)> &condition);
    static QRect rectOf(const QJsonObject &node);
    // Opens the sheet with its button; its window once it shows, else null.
    QWindow *openSheet(const WindowSheet &sheet);

    // Launches the program's binary as a user's launcher would, with `environment` added; its
    // exit code, or -1 when it did not end.
    int launchAgain(const QProcessEnvironment &environment);

    QTemporaryDir runtime;
    std::unique_ptr<SingleInstance> instance;
};
