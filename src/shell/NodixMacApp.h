#pragma once

#include "DesktopAppearance.h"
#include "LaunchMessage.h"
#include "MenuBarExtra.h"
#include "SingleInstance.h"
#include "WindowAppearance.h"
#include "accounts/AuthManager.h"
#include "connection/AppModel.h"
#include "platform/ActivationToken.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/InteractivePermissionPrompt.h"
#include "platform/NetworkPathMonitor.h"

#include <QFutureWatcher>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <memory>

class SceneGraphChoice;
class SystemExtensionManager;
class VPNPreferences;

// The application: the long-lived model objects, the main window, the tray item and the single
// running instance. Closing the window leaves all of them in place.
class NodixMacApp : public QObject {
    Q_OBJECT
public:
    // What the application is built on: the system's services in production.
    struct Services {
        // The VPN configuration service (NetworkManager, or the in-process stand-in).
        std::unique_ptr<VPNPreferences> vpnPreferences;
        // The question the stand-in asks before its first save.
        InteractivePermissionPrompt &prompt;
        SystemExtensionManager &extensions;
        // Settled before the first window is made; none leaves Qt's own choice.
        SceneGraphChoice *sceneGraph = nullptr;
        // Where the desktop's services answer: the settings portal, which tells the colour
        // scheme it prefers, and the tray watcher.
        QDBusConnection desktopBus = QDBusConnection::sessionBus();
        Clock &clock = Clock::system();
    };

    // How long after asking the desktop its colour scheme and the Secret Service the saved
    // session the main window waits for their answers. A running service answers within
    // milliseconds, mostly while the scenes load (which takes most of the bound); one that the
    // session bus has to start first takes a few hundred, and a locked keyring may prompt for
    // its password, which the start must not wait for.
    static constexpr Clock::Duration desktopAnswerBound{120};

    // Begins compiling the scenes and registering the fonts, and makes the model objects
    // meanwhile.
    explicit NodixMacApp(Services services, QObject *parent = nullptr);
    ~NodixMacApp() override;

    // False when the window could not be built. It waits for the scenes to have compiled. The
    // window shows once the saved session has been read and, where it follows the desktop, the
    // portal has answered; at the latest at the bound. It takes the focus with the launch's
    // token.
    bool start(const ActivationToken &launchToken = {});
    // Opens the window when it is closed and brings it forward when it is open, minimised too.
    void showMainWindow(const ActivationToken &token = {});
    // What another launch of the program brought: its URLs are opened and the window comes
    // forward with its token.
    void openLaunch(const LaunchMessage::Request &launch);
    // Every URL opened into the application goes to the Google sign-in client.
    static void handleOpenURL(const QUrl &url);
    // The names the desktop knows the program by: its windows' class and application id match
    // its desktop entry. Closing the window does not quit: the tray and the connection stay.
    static void describeApplication();
    // The arguments of a launch that are URLs.
    static QList<QUrl> urlArguments(const QStringList &arguments);

    AppModel &model() { return *m_model; }
    AuthManager &auth() { return *m_auth; }
    QQmlApplicationEngine &engine() { return m_engine; }
    const DesktopAppearance &desktopAppearance() const { return m_desktopAppearance; }
    // Null until the scenes have loaded.
    MenuBarExtra *menuBarExtra() { return m_menuBarExtra.get(); }

private:
    static QUrl scenes();
    void beginCompilingScenes();
    void showMainWindowOnceStartIsKnown(const ActivationToken &launchToken);
    // The desktop's colour scheme, where the window follows it, and the saved session.
    bool startIsKnown() const;
    void showMainWindowFirstTime(const ActivationToken &launchToken);

    std::unique_ptr<VPNPreferences> m_vpnPreferences;
    InteractivePermissionPrompt &m_prompt;
    SystemExtensionManager &m_extensions;
    SceneGraphChoice *m_sceneGraph;
    SystemNetworkPathMonitor m_pathMonitor;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<AuthManager> m_auth;
    Clock &m_clock;
    QDBusConnection m_desktopBus;
    DesktopAppearance m_desktopAppearance;
    Clock::Duration m_desktopAskedAt;
    QFutureWatcher<std::optional<QString>> m_savedSessionRead;
    // The main window has not been shown yet; while it waits for the answers, the bound.
    bool m_firstShowPending = true;
    TaskHandle m_firstShowDeadline;
    std::unique_ptr<WindowAppearance> m_appearance;
    QQmlApplicationEngine m_engine;
    // The scenes compiling on the engine's loader thread until they are loaded.
    std::unique_ptr<QQmlComponent> m_compiling;
    QFuture<void> m_fonts;
    QFuture<void> m_powerSymbol;
    // Made from the engine once the scenes are loaded; goes before it.
    std::unique_ptr<MenuBarExtra> m_menuBarExtra;
};
