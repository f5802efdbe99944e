#include "FakeSystemExtensionActivator.h"

#include <stdexcept>

void FakeSystemExtensionActivator::submitRequest(std::shared_ptr<SystemExtensionRequest> request)
{
    requests << std::move(request);
}

SystemExtensionRequest::ReplacementAction FakeSystemExtensionActivator::askToReplace()
{
    const SystemExtensionProperties installed{requests.last()->identifier, QStringLiteral("2.0")};
    const SystemExtensionProperties bundled{requests.last()->identifier, QStringLiteral("1.0")};
    return delegate().actionForReplacingExtension(*requests.last(), installed, bundled);
}

void FakeSystemExtensionActivator::needsApproval()
{
    delegate().requestNeedsUserApproval(*requests.last());
}

void FakeSystemExtensionActivator::finish(SystemExtensionRequest::Result result)
{
    delegate().requestDidFinish(*requests.last(), result);
}

void FakeSystemExtensionActivator::fail(std::exception_ptr error)
{
    delegate().requestDidFail(*requests.last(), std::move(error));
}

SystemExtensionRequestDelegate &FakeSystemExtensionActivator::delegate()
{
    if (requests.isEmpty() || !requests.last()->delegate)
        throw std::logic_error("no request with a delegate");
    return *requests.last()->delegate;
}
