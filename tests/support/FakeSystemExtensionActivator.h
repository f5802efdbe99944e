#pragma once

#include "platform/SystemExtensionRequest.h"

#include <QList>

// The system's extension activator as the test plays it: requests wait until the test sends
// their events. Events go to the delegate at once, as the system calls it on the main queue.
class FakeSystemExtensionActivator final : public SystemExtensionActivator {
public:
    void submitRequest(std::shared_ptr<SystemExtensionRequest> request) override;

    // Each event goes to the last request submitted.
    SystemExtensionRequest::ReplacementAction askToReplace();
    void needsApproval();
    void finish(SystemExtensionRequest::Result result);
    void fail(std::exception_ptr error);

    QList<std::shared_ptr<SystemExtensionRequest>> requests;

private:
    SystemExtensionRequestDelegate &delegate();
};
