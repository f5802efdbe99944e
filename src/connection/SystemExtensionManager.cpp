/*
 * Activates the system extension once and shares the one outcome with every caller. activate first
 * checks that the running application sits in the applications folder, then submits one request
 * and records it in m_pending. Later calls made while that request is open wait on the same
 * outcome. The system's delegate callbacks move their work to a later event-loop turn, match it to
 * the pending request by identity, clear m_pending and resolve or reject the outcome. The
 * published approval flag is set true when the system asks for the user's approval and false on
 * success or failure.
 */
#include "SystemExtensionManager.h"

#include "platform/ApplicationsFolder.h"
#include "platform/Published.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

QString describe(SystemExtensionManager::ActivationError::Kind kind)
{
    switch (kind) {
    case SystemExtensionManager::ActivationError::Kind::notInApplicationsFolder:
        return QStringLiteral(
            "Halvex VPN must be moved to your Applications folder before it can connect.");
    case SystemExtensionManager::ActivationError::Kind::rebootRequired:
        // The reboot message is the fallback after the switch, so the function returns a text for
        // every kind.
        break;
    }
    return QStringLiteral(
        "Restart your Mac to finish installing the Halvex VPN network extension.");
}

} // namespace

SystemExtensionManager::ActivationError::ActivationError(Kind kind)
    : Error(describe(kind))
    , m_kind(kind)
{
}

SystemExtensionManager::SystemExtensionManager(SystemExtensionActivator &activator,
                                               FolderCheck isInApplicationsFolder, QObject *parent)
    : SystemExtensionRequestDelegate(parent)
    , m_activator(activator)
    , m_isInApplicationsFolder(std::move(isInApplicationsFolder))
{
}

// A function-local static, built on the first call and kept for the rest of the program, using the
// real folder check.
SystemExtensionManager &SystemExtensionManager::shared()
{
    static SystemExtensionManager manager(SystemExtensionActivator::shared(),
                                          &ApplicationsFolder::containsRunningApplication);
    return manager;
}

QCoro::Task<void> SystemExtensionManager::activate()
{
    if (m_isActivated)
        co_return;
    if (!m_isInApplicationsFolder()) {
        // No screen tells why the tunnel does not come up: the log does.
        qWarning().noquote()
            << QStringLiteral("SystemExtensionManager: not activated: the program runs from %1, "
                              "but must be installed in %2")
                   .arg(QCoreApplication::applicationFilePath(), ApplicationsFolder::path());
        throw ActivationError(ActivationError::Kind::notInApplicationsFolder);
    }
    // Only one request is open at a time. A second activate call made before the first finishes
    // waits on the same outcome.
    if (!m_pending) {
        auto request = std::make_shared<SystemExtensionRequest>(
            SystemExtensionRequest{extensionIdentifier, this});
        m_pending = Pending{request, {}};
        m_activator.submitRequest(std::move(request));
    }
    // The outcome is copied because takePending clears m_pending before resolving it, and the wait
    // must still hold that outcome.
    const SharedOutcome<bool> outcome = m_pending->outcome;
    co_await outcome.wait();
}

SystemExtensionRequest::ReplacementAction
SystemExtensionManager::actionForReplacingExtension(const SystemExtensionRequest &,
                                                    const SystemExtensionProperties &,
                                                    const SystemExtensionProperties &)
{
    // The installed extension is always replaced, whichever versions the two property sets
    // describe.
    return SystemExtensionRequest::ReplacementAction::replace;
}

void SystemExtensionManager::requestNeedsUserApproval(const SystemExtensionRequest &)
{
    later([this] { setAwaitingApproval(true); });
}

void SystemExtensionManager::requestDidFinish(const SystemExtensionRequest &request,
                                              SystemExtensionRequest::Result result)
{
    // The weak reference is taken now, while the request may still be pending. On the later turn,
    // takePending acts only if that same request is still the pending one.
    later([this, target = pendingMatching(request), result] {
        std::optional<Pending> pending = takePending(target);
        if (!pending)
            return;
        if (result == SystemExtensionRequest::Result::willCompleteAfterReboot) {
            // m_isActivated stays false here, so the next activate call submits a new request.
            pending->outcome.reject(
                std::make_exception_ptr(ActivationError(ActivationError::Kind::rebootRequired)));
            return;
        }
        m_isActivated = true;
        setAwaitingApproval(false);
        pending->outcome.resolve(true);
    });
}

void SystemExtensionManager::requestDidFail(const SystemExtensionRequest &request,
                                            std::exception_ptr error)
{
    later([this, target = pendingMatching(request), error] {
        // The flag is cleared even when the failed request is no longer the pending one.
        setAwaitingApproval(false);
        if (std::optional<Pending> pending = takePending(target))
            pending->outcome.reject(error);
    });
}

std::weak_ptr<SystemExtensionRequest>
SystemExtensionManager::pendingMatching(const SystemExtensionRequest &request) const
{
    // The system hands back a reference to the request object, so matching goes by address against
    // the stored shared pointer.
    if (m_pending && m_pending->request.get() == &request)
        return m_pending->request;
    return {};
}

std::optional<SystemExtensionManager::Pending>
SystemExtensionManager::takePending(const std::weak_ptr<SystemExtensionRequest> &target)
{
    const auto request = target.lock();
    if (!request || !m_pending || m_pending->request != request)
        return std::nullopt;
    // Leaves m_pending empty, so a finished or failed request is resolved only once and a later
    // activate call can submit again.
    return std::exchange(m_pending, std::nullopt);
}

// The system calls the delegate on the main queue; the work itself runs on a later turn.
void SystemExtensionManager::later(std::function<void()> step)
{
    QMetaObject::invokeMethod(this, std::move(step), Qt::QueuedConnection);
}

void SystemExtensionManager::setAwaitingApproval(bool awaiting)
{
    assignPublished(this, m_isAwaitingApproval, awaiting,
                    &SystemExtensionManager::isAwaitingApprovalChanged);
}
