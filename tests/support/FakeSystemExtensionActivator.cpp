/*
 * Collects every submitted request and, when the test calls one of its event methods, calls that
 * request's own delegate directly. request() turns an index into a request, where a negative index
 * means the last one submitted. delegate() throws std::logic_error when nothing was submitted or
 * the chosen request has no delegate, so a test that sends an event too early fails loudly.
 */
#include "FakeSystemExtensionActivator.h"

#include <stdexcept>

void FakeSystemExtensionActivator::submitRequest(std::shared_ptr<SystemExtensionRequest> request)
{
    // Submitting only records the request; its delegate hears nothing until the test sends an
    // event.
    requests << std::move(request);
}

SystemExtensionRequest::ReplacementAction
FakeSystemExtensionActivator::askToReplace(qsizetype index)
{
    const QString identifier = request(index).identifier;
    // Both versions offered carry the request's own identifier and differ only in their version
    // strings; the delegate's answer is returned to the test.
    return delegate(index).actionForReplacingExtension(
        request(index), {identifier, QStringLiteral("2.0")}, {identifier, QStringLiteral("1.0")});
}

void FakeSystemExtensionActivator::needsApproval(qsizetype index)
{
    delegate(index).requestNeedsUserApproval(request(index));
}

void FakeSystemExtensionActivator::finish(SystemExtensionRequest::Result result, qsizetype index)
{
    delegate(index).requestDidFinish(request(index), result);
}

void FakeSystemExtensionActivator::fail(std::exception_ptr error, qsizetype index)
{
    delegate(index).requestDidFail(request(index), std::move(error));
}

const SystemExtensionRequest &FakeSystemExtensionActivator::request(qsizetype index) const
{
    if (requests.isEmpty())
        throw std::logic_error("no request was submitted");
    // Any negative index selects the last request; a non-negative index goes straight to at().
    return *requests.at(index < 0 ? requests.size() - 1 : index);
}

SystemExtensionRequestDelegate &FakeSystemExtensionActivator::delegate(qsizetype index) const
{
    const auto &delegate = request(index).delegate;
    if (!delegate)
        throw std::logic_error("the request has no delegate");
    return *delegate;
}
