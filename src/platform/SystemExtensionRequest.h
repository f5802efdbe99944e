#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <memory>

class SystemExtensionRequestDelegate;

// The bundle identifier and version of an installed or a new system extension.
struct SystemExtensionProperties {
    QString bundleIdentifier;
    QString bundleVersion;
};

// A request to activate (install or replace) a system extension. The system answers through
// the request's delegate, always on a later turn of the main event loop.
struct SystemExtensionRequest {
    enum class Result : int { completed = 0, willCompleteAfterReboot = 1 };
    enum class ReplacementAction : int { cancel = 0, replace = 1 };

    QString identifier;
    QPointer<SystemExtensionRequestDelegate> delegate;
};

// Receives the events of a request.
class SystemExtensionRequestDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual SystemExtensionRequest::ReplacementAction
    actionForReplacingExtension(const SystemExtensionRequest &request,
                                const SystemExtensionProperties &existing,
                                const SystemExtensionProperties &replacement) = 0;
    // The user must approve the extension in the system settings; the request stays pending.
    virtual void requestNeedsUserApproval(const SystemExtensionRequest &request) = 0;
    virtual void requestDidFinish(const SystemExtensionRequest &request,
                                  SystemExtensionRequest::Result result) = 0;
    virtual void requestDidFail(const SystemExtensionRequest &request,
                                std::exception_ptr error) = 0;
};

// The system service that carries out activation requests.
class SystemExtensionActivator {
public:
    virtual ~SystemExtensionActivator() = default;

    virtual void submitRequest(std::shared_ptr<SystemExtensionRequest> request) = 0;

    // The system's activator.
    static SystemExtensionActivator &shared();
};

// Here the extension is part of the application itself: every request completes at once.
class LocalSystemExtensionActivator final : public SystemExtensionActivator {
public:
    void submitRequest(std::shared_ptr<SystemExtensionRequest> request) override;
};
