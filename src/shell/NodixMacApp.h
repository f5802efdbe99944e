#pragma once

#include "DesktopAppearance.h"
#include "LaunchMessage.h"
#include "MenuBarExtra.h"
#include "SingleInstance.h"
#include "WindowAppearance.h"
#include "accounts/AuthManager.h"
#include "connection/AppModel.h"
#include "platform/ActivationToken.h"
#include "platform/InteractivePermissionPrompt.h"
#include "platform/NetworkPathMonitor.h"

#include <QObject>
#include <QQmlApplicationEngine>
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
        // Where the desktop's settings portal tells the colour scheme it prefers.
        QDBusConnection desktopBus = QDBusConnection::sessionBus();
    };

    explicit NodixMacApp(Services services, QObject *parent = nullptr);
    ~NodixMacApp() override;

    // False when the window could not be built. The window takes the focus with the launch's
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
    // Null until the scenes have loaded.
    MenuBarExtra *menuBarExtra() { return m_menuBarExtra.get(); }

private:
    std::unique_ptr<VPNPreferences> m_vpnPreferences;
    InteractivePermissionPrompt &m_prompt;
    SystemExtensionManager &m_extensions;
    SceneGraphChoice *m_sceneGraph;
    SystemNetworkPathMonitor m_pathMonitor;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<AuthManager> m_auth;
    DesktopAppearance m_desktopAppearance;
    std::unique_ptr<WindowAppearance> m_appearance;
    QQmlApplicationEngine m_engine;
    // Made from the engine once the scenes are loaded; goes before it.
    std::unique_ptr<MenuBarExtra> m_menuBarExtra;
};
