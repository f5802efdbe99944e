#include "accounts/IdentityServiceClient.h"
#include "connection/SystemExtensionManager.h"
#include "platform/InteractivePermissionPrompt.h"
#include "platform/VPNPreferences.h"
#include "shell/NodixMacApp.h"
#include "shell/SceneGraphChoice.h"
#include "shell/ShellModules.h"
#include "shell/SingleInstance.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Before anything else: the renderer is asked for in a child process.
    SceneGraphChoice sceneGraph = SceneGraphChoice::begin();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvex VPN"));
    QApplication::setOrganizationDomain(QStringLiteral("halvex.app"));
    QApplication::setDesktopFileName(QStringLiteral("app.halvex.HalvexVPN"));
    // The tray and the running connection stay when the window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    const QStringList arguments = QApplication::arguments().mid(1);
    SingleInstance instance;
    if (instance.forwardToRunning(arguments))
        return 0;

    registerFonts();
    IdentityServiceClient::configureFromResources();

    InteractivePermissionPrompt prompt;
    NodixMacApp app({VPNPreferences::makeDefault(prompt), prompt, SystemExtensionManager::shared(),
                     &sceneGraph});
    QObject::connect(&instance, &SingleInstance::reopened, &app,
                     [&app](const QStringList &forwarded) {
                         for (const QUrl &url : NodixMacApp::urlArguments(forwarded))
                             NodixMacApp::handleOpenURL(url);
                         app.showMainWindow();
                     });
    if (!app.start())
        return 1;
    for (const QUrl &url : NodixMacApp::urlArguments(arguments))
        NodixMacApp::handleOpenURL(url);
    return QApplication::exec();
}
