#pragma once

#include "platform/SystemExtensionRequest.h"

#include <QList>

// The system's extension activator as the test plays it: requests wait until the test sends
// their events. Events go to the delegate at once, as the system calls it on the main queue.
class FakeSystemExtensionActivator final : public SystemExtensionActivator {
public:
    void submitRequest(std::shared_ptr<SystemExtensionRequest> request) override;

    // Each event goes to the request at `index`, by default the last one submitted.
    SystemExtensionRequest::ReplacementAction askToReplace(qsizetype index = -1);
    void needsApproval(qsizetype index = -1);
    void finish(SystemExtensionRequest::Result result, qsizetype index = -1);
    void fail(std::exception_ptr error, qsizetype index = -1);

    QList<std::shared_ptr<SystemExtensionRequest>> requests;

private:
    const SystemExtensionRequest &request(qsizetype index) const;
    SystemExtensionRequestDelegate &delegate(qsizetype index) const;
};
