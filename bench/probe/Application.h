#pragma once

// The application as the bench's probes run it: started as the program's entry starts it, by a
// guest who has used it before, on a fresh profile, against the backend at a given address.
#include "connection/AppModel.h"
#include "connection/SystemExtensionManager.h"
#include "platform/BundleInfo.h"
#include "platform/InteractivePermissionPrompt.h"
#include "platform/UserDefaults.h"
#include "shell/NodixMacApp.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QList>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUrl>
#include <mutex>
#include <optional>

class SceneGraphChoice;

namespace probe {

// The preferences of a guest who has used the program before: language chosen, primer offered,
// entered without an account, the appearance `appearance` when one is named, and the node the
// program chose on the list's first load when the bench names it (HALVEX_BENCH_SAVED_NODE).
// Written as a plain file, as the program finds it at start.
QString returningGuest(const QTemporaryDir &folder, const QString &appearance = {});

// The name of the account the bench signs in with.
inline const QString accountName = QStringLiteral("Ada Lovelace");

// Built in the order the program's entry builds it. `signedIn`: the profile also holds the
// cached profile of a user who signed in, as the session's keyring holds the token.
struct Application {
    Application(const QUrl &backendUrl, SceneGraphChoice &sceneGraph,
                const QString &appearance = {}, bool signedIn = false);

    QQuickWindow *window();
    AppModel &model() { return app->model(); }
    bool isListed() { return !model().nodeGroups().isEmpty(); }

    QTemporaryDir folder;
    UserDefaults defaults;
    BundleInfo bundle;
    InteractivePermissionPrompt prompt;
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions{activator, [] { return true; }};
    std::optional<NodixMacApp> app;
};

// Completes once the model shows `status` with no attempt under way; false after a while.
QCoro::Task<bool> settled(AppModel &model, VPNManager::Status status);

// Counts the window's frames while it lives.
class FrameCounter {
public:
    explicit FrameCounter(QQuickWindow *window);
    ~FrameCounter();
    FrameCounter(const FrameCounter &) = delete;
    FrameCounter &operator=(const FrameCounter &) = delete;

    const int &frames() const { return m_frames; }

private:
    int m_frames = 0;
    QMetaObject::Connection m_connection;
};

// How long the window takes to render each frame, in microseconds, counted on the thread that
// renders: less disturbed by the rest of a busy machine than the CPU of the whole process.
class RenderTimes {
public:
    explicit RenderTimes(QQuickWindow *window);
    ~RenderTimes();
    RenderTimes(const RenderTimes &) = delete;
    RenderTimes &operator=(const RenderTimes &) = delete;

    // The median of the frames rendered since it was made; 0 without one.
    double medianMicroseconds() const;

private:
    mutable std::mutex m_mutex;
    QElapsedTimer m_clock;
    qint64 m_start = 0;
    QList<double> m_times;
    QMetaObject::Connection m_before;
    QMetaObject::Connection m_after;
};

} // namespace probe
