/*
 * Sets up and measures the application the probes run: a temporary folder receives a preferences
 * file that becomes the process-wide defaults, a bundle names the backend, a signed-in user is
 * saved when asked for, and then the app is built with its VPN preferences in that same folder.
 * `settled` waits through `until` for a quiet model. `FrameCounter` counts swapped frames.
 * `RenderTimes` times each render on the rendering thread and shares the times with the GUI thread
 * under a mutex.
 */
#include "Application.h"

#include "ProbeSupport.h"
#include "accounts/IdentityServiceClient.h"
#include "core/SessionStore.h"
#include "platform/FileVPNPreferences.h"

#include <QFile>
#include <QJsonObject>
#include <algorithm>

namespace probe {

QString returningGuest(const QTemporaryDir &folder, const QString &appearance)
{
    QString path = folder.filePath(QStringLiteral("defaults.ini"));
    QFile file(path);
    // If the file cannot be opened, the path is still returned and no preferences are written.
    if (file.open(QIODevice::WriteOnly)) {
        file.write("[General]\nhasEnteredApp=true\nvpnPrimeShown=true\ndidChooseLanguage=true\n"
                   "appLanguage=en\nappAccountToken=6f1c1c52-8f0e-4a57-9a3e-0b1de0c0ffee\n");
        if (!appearance.isEmpty())
            file.write("appearance=" + appearance.toUtf8() + '\n');
        const QByteArray node = qgetenv("HALVEX_BENCH_SAVED_NODE");
        if (!node.isEmpty())
            file.write("activeNodeAddress=" + node + '\n');
    }
    return path;
}

// `folder` is declared before `defaults`, so it already exists when `returningGuest` writes into
// it; reordering the members would break this.
Application::Application(const QUrl &backendUrl, SceneGraphChoice &sceneGraph,
                         const QString &appearance, bool signedIn)
    : defaults(returningGuest(folder, appearance))
    , bundle(QJsonObject{{"NodixServerURL", backendUrl.toString()}})
{
    // The defaults and the bundle are installed before the session is saved and before the app is
    // built, so both read them.
    UserDefaults::setStandard(&defaults);
    if (signedIn) {
        AuthUserDTO user;
        user.id = QStringLiteral("bench");
        user.displayName = accountName;
        SessionStore::saveUser(user);
    }
    BundleInfo::setMain(&bundle);
    report("phase_application", 0);
    IdentityServiceClient::configureFromResources();
    app.emplace(NodixMacApp::Services{
        std::make_unique<FileVPNPreferences>(prompt, folder.filePath(QStringLiteral("vpn.json"))),
        prompt, extensions, &sceneGraph});
    report("phase_models", 0);
    // The stand-in asks before its first save: the user allows it.
    QObject::connect(&prompt, &InteractivePermissionPrompt::isAskingChanged, &prompt, [this] {
        if (prompt.isAsking())
            prompt.answer(true);
    });
}

QQuickWindow *Application::window()
{
    return app->engine().rootObjects().constFirst()->property("mainWindow").value<QQuickWindow *>();
}

QCoro::Task<bool> settled(AppModel &model, VPNManager::Status status)
{
    return until([&model, status] {
        return model.displayStatus() == status && !model.isInitiating() && !model.isSwitching() &&
               !model.isTransitioning();
    });
}

FrameCounter::FrameCounter(QQuickWindow *window)
    : m_connection(
          QObject::connect(window, &QQuickWindow::frameSwapped, window, [this] { ++m_frames; }))
{
}

FrameCounter::~FrameCounter()
{
    QObject::disconnect(m_connection);
}

RenderTimes::RenderTimes(QQuickWindow *window)
{
    m_clock.start();
    // Direct connections run on the thread that renders, so the start and the end of each frame
    // are timed there; the mutex guards against `medianMicroseconds` reading from the GUI thread.
    m_before = QObject::connect(
        window, &QQuickWindow::beforeRendering, window,
        [this] {
            const std::lock_guard lock(m_mutex);
            m_start = m_clock.nsecsElapsed();
        },
        Qt::DirectConnection);
    m_after = QObject::connect(
        window, &QQuickWindow::afterRendering, window,
        [this] {
            const std::lock_guard lock(m_mutex);
            m_times.append(double(m_clock.nsecsElapsed() - m_start) / 1e3);
        },
        Qt::DirectConnection);
}

RenderTimes::~RenderTimes()
{
    QObject::disconnect(m_before);
    QObject::disconnect(m_after);
}

double RenderTimes::medianMicroseconds() const
{
    QList<double> times;
    {
        const std::lock_guard lock(m_mutex);
        times = m_times;
    }
    if (times.isEmpty())
        return 0;
    std::sort(times.begin(), times.end());
    // For an even count this takes the upper middle value: for the times 1, 2, 3 and 4 it returns
    // 3.
    return times.at(times.size() / 2);
}

} // namespace probe
