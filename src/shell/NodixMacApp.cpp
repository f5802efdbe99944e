#include "NodixMacApp.h"

#include "PowerButtonModel.h"
#include "SceneGraphChoice.h"
#include "ShellModules.h"
#include "SymbolOutline.h"
#include "WindowActivation.h"
#include "accounts/GoogleSignInClient.h"
#include "connection/SystemExtensionManager.h"
#include "core/AccessibleItems.h"
#include "core/AccessibleWindows.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "platform/VPNPreferences.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QWindow>
#include <QtConcurrent/QtConcurrentRun>

NodixMacApp::NodixMacApp(Services services, QObject *parent)
    : QObject(parent)
    , m_vpnPreferences(std::move(services.vpnPreferences))
    , m_prompt(services.prompt)
    , m_extensions(services.extensions)
    , m_sceneGraph(services.sceneGraph)
    , m_clock(services.clock)
    , m_desktopBus(services.desktopBus)
    , m_desktopAppearance(m_desktopBus)
    , m_desktopAskedAt(m_clock.now())
{
    // The scenes compile on the engine's loader thread, the fonts are registered, the power
    // button's symbol is drawn and the saved session is read on workers, while the model objects
    // are made here.
    beginCompilingScenes();
    m_fonts = QtConcurrent::run(prepareFonts);
    m_powerSymbol = QtConcurrent::run(SymbolOutline::prepare, PowerButtonModel::symbolName());
    m_auth = std::make_unique<AuthManager>();
    m_savedSessionRead.setFuture(m_auth->readSavedSessionAhead());
    m_model = std::make_unique<AppModel>(AppModel::Services{
        UserDefaults::standard(), *m_vpnPreferences, m_extensions, m_pathMonitor, m_clock});
    m_appearance = std::make_unique<WindowAppearance>(*m_model->settings(), m_desktopAppearance);
}

NodixMacApp::~NodixMacApp()
{
    m_fonts.waitForFinished();
    m_powerSymbol.waitForFinished();
    m_firstShowDeadline.cancel();
}

QUrl NodixMacApp::scenes()
{
    return QUrl(QStringLiteral("qrc:/Halvex/Shell/Main.qml"));
}

void NodixMacApp::beginCompilingScenes()
{
    registerShellModules();
    AccessibleItems::install();
    AccessibleWindows::install();
    prepareEngine(m_engine);
    m_compiling = std::make_unique<QQmlComponent>(&m_engine);
    m_compiling->loadUrl(scenes(), QQmlComponent::Asynchronous);
}

bool NodixMacApp::start(const ActivationToken &launchToken)
{
    m_engine.setInitialProperties(
        {{QStringLiteral("model"), QVariant::fromValue(m_model.get())},
         {QStringLiteral("auth"), QVariant::fromValue(m_auth.get())},
         {QStringLiteral("appearance"), QVariant::fromValue(m_appearance.get())},
         {QStringLiteral("permissionPrompt"),
          QVariant::fromValue(static_cast<QObject *>(&m_prompt))}});
    // The loader thread asks this thread to run parts of the compile: it is waited for here, not
    // behind another wait. The windows' texts need the fonts, the windows the scene graph.
    const QQmlComponent compiled(&m_engine, scenes(), QQmlComponent::PreferSynchronous);
    m_fonts.waitForFinished();
    if (m_sceneGraph)
        m_sceneGraph->apply();
    m_engine.load(scenes());
    m_compiling.reset();
    if (m_engine.rootObjects().isEmpty())
        return false;
    // Quitting leaves the tunnel as it is.
    m_menuBarExtra = std::make_unique<MenuBarExtra>(
        *m_model, m_engine,
        MenuBarExtra::Actions{[this] { showMainWindow(); }, [] { QCoreApplication::quit(); }},
        m_desktopBus);
    showMainWindowOnceStartIsKnown(launchToken);
    return true;
}

// A window shown before these answers would come up as a guest's, or in the palette's scheme,
// and switch a moment later. Running services answer within milliseconds, mostly while the
// scenes still load; one that the bus has to start first, or a keyring that asks for its
// password, is not waited for beyond the bound.
void NodixMacApp::showMainWindowOnceStartIsKnown(const ActivationToken &launchToken)
{
    if (startIsKnown()) {
        showMainWindow(launchToken);
        return;
    }
    const auto showWhenKnown = [this, launchToken] {
        if (startIsKnown())
            showMainWindowFirstTime(launchToken);
    };
    connect(&m_desktopAppearance, &DesktopAppearance::answered, this, showWhenKnown,
            Qt::SingleShotConnection);
    connect(&m_savedSessionRead, &QFutureWatcherBase::finished, this, showWhenKnown,
            Qt::SingleShotConnection);
    m_firstShowDeadline =
        TaskHandle::start([this, &clock = m_clock, deadline = m_desktopAskedAt + desktopAnswerBound,
                           launchToken](CancellationToken token) -> QCoro::Task<void> {
            co_await clock.sleep(std::max(Clock::Duration::zero(), deadline - clock.now()), token);
            showMainWindowFirstTime(launchToken);
        });
}

bool NodixMacApp::startIsKnown() const
{
    const bool schemeKnown = m_model->settings()->colorScheme() != AppSettings::ColorScheme::none ||
                             m_desktopAppearance.hasAnswered();
    return schemeKnown && m_savedSessionRead.future().isFinished();
}

void NodixMacApp::showMainWindowFirstTime(const ActivationToken &launchToken)
{
    if (m_firstShowPending)
        showMainWindow(launchToken);
}

void NodixMacApp::showMainWindow(const ActivationToken &token)
{
    m_firstShowPending = false;
    m_firstShowDeadline.cancel();
    if (m_engine.rootObjects().isEmpty())
        return;
    QObject *scenes = m_engine.rootObjects().constFirst();
    WindowActivation::bringForward(scenes->property("mainWindow").value<QWindow *>(), token);
}

void NodixMacApp::openLaunch(const LaunchMessage::Request &launch)
{
    for (const QUrl &url : urlArguments(launch.arguments))
        handleOpenURL(url);
    showMainWindow(launch.token);
}

void NodixMacApp::describeApplication()
{
    QGuiApplication::setApplicationName(QStringLiteral("Halvex VPN"));
    QGuiApplication::setOrganizationDomain(QStringLiteral("halvex.app"));
    QGuiApplication::setDesktopFileName(QStringLiteral("app.halvex.HalvexVPN"));
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void NodixMacApp::handleOpenURL(const QUrl &url)
{
    GoogleSignInClient::shared().handle(url);
}

QList<QUrl> NodixMacApp::urlArguments(const QStringList &arguments)
{
    QList<QUrl> urls;
    for (const QString &argument : arguments) {
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty() && !url.isLocalFile())
            urls.append(url);
    }
    return urls;
}
