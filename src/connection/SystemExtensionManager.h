#pragma once

#include "platform/Errors.h"
#include "platform/SharedOutcome.h"
#include "platform/SystemExtensionRequest.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

// Activates the packet-tunnel system extension before the tunnel is configured or started, and
// turns the system's request events into one operation to wait for. One per process.
class SystemExtensionManager final : public SystemExtensionRequestDelegate {
    Q_OBJECT
    Q_PROPERTY(bool isAwaitingApproval READ isAwaitingApproval NOTIFY isAwaitingApprovalChanged)
public:
    class ActivationError : public Error {
    public:
        enum class Kind { notInApplicationsFolder, rebootRequired };

        explicit ActivationError(Kind kind);

        Kind kind() const { return m_kind; }

    private:
        Kind m_kind;
    };

    static inline const QString extensionIdentifier =
        QStringLiteral("com.qz.halvex.PacketTunnelSysExt");

    using FolderCheck = std::function<bool()>;

    explicit SystemExtensionManager(SystemExtensionActivator &activator,
                                    FolderCheck isInApplicationsFolder, QObject *parent = nullptr);

    static SystemExtensionManager &shared();

    // Returns once the extension is active. A call made while a request is pending waits for
    // that request. Throws ActivationError or the system's error.
    QCoro::Task<void> activate();

    bool isActivated() const { return m_isActivated; }
    bool isAwaitingApproval() const { return m_isAwaitingApproval; }

    SystemExtensionRequest::ReplacementAction
    actionForReplacingExtension(const SystemExtensionRequest &request,
                                const SystemExtensionProperties &existing,
                                const SystemExtensionProperties &replacement) override;
    void requestNeedsUserApproval(const SystemExtensionRequest &request) override;
    void requestDidFinish(const SystemExtensionRequest &request,
                          SystemExtensionRequest::Result result) override;
    void requestDidFail(const SystemExtensionRequest &request, std::exception_ptr error) override;

signals:
    void isAwaitingApprovalChanged();

private:
    struct Pending {
        std::shared_ptr<SystemExtensionRequest> request;
        SharedOutcome<bool> outcome;
    };

    // The pending request `request` is, if any; an empty pointer otherwise.
    std::weak_ptr<SystemExtensionRequest>
    pendingMatching(const SystemExtensionRequest &request) const;
    // Takes the pending request out when it is `target`.
    std::optional<Pending> takePending(const std::weak_ptr<SystemExtensionRequest> &target);
    void later(std::function<void()> step);
    void setAwaitingApproval(bool awaiting);

    SystemExtensionActivator &m_activator;
    FolderCheck m_isInApplicationsFolder;
    std::optional<Pending> m_pending;
    bool m_isAwaitingApproval = false;
    bool m_isActivated = false;
};
