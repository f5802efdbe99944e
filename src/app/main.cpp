/*
 * Starts the desktop application. The renderer and platform choices come first. A launch that
 * finds a running copy hands that copy its arguments and activation token, then exits. Otherwise
 * the application object is built on the system's VPN preferences, permission prompt and extension
 * manager, URLs from the command line are handled, and the event loop runs.
 */
#include "accounts/IdentityServiceClient.h"
#include "connection/SystemExtensionManager.h"
#include "platform/ActivationToken.h"
#include "platform/InteractivePermissionPrompt.h"
#include "platform/VPNPreferences.h"
#include "shell/NodixMacApp.h"
#include "shell/PlatformChoice.h"
#include "shell/SceneGraphChoice.h"
#include "shell/SingleInstance.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Before anything else: the renderer is asked for in a child process.
    SceneGraphChoice sceneGraph = SceneGraphChoice::begin();
    // Before the platform reads it: the window to come forward may be another copy's.
    const ActivationToken launchToken = ActivationToken::takeFromEnvironment();
    PlatformChoice platform(argc, argv);
    QApplication application(platform.argc(), platform.argv());
    NodixMacApp::describeApplication();

    const QStringList arguments = QApplication::arguments().mid(1);
    SingleInstance instance;
    // A true result means another copy took the arguments and token, so this process ends with 0.
    if (instance.forwardToRunning({arguments, launchToken}))
        return 0;

    IdentityServiceClient::configureFromResources();

    InteractivePermissionPrompt prompt;
    NodixMacApp app({VPNPreferences::makeDefault(prompt), prompt, SystemExtensionManager::shared(),
                     &sceneGraph});
    // Launches forwarded later to this copy arrive as reopened and go to openLaunch.
    QObject::connect(&instance, &SingleInstance::reopened, &app, &NodixMacApp::openLaunch);
    if (!app.start(launchToken))
        return 1;
    for (const QUrl &url : NodixMacApp::urlArguments(arguments))
        NodixMacApp::handleOpenURL(url);
    return QApplication::exec();
}
