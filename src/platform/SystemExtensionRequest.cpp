/*
 * The shared activator completes every submitted request on a later turn of the application's
 * event loop and calls no other delegate method.
 */
#include "SystemExtensionRequest.h"

#include <QCoreApplication>

SystemExtensionActivator &SystemExtensionActivator::shared()
{
    static LocalSystemExtensionActivator activator;
    return activator;
}

void LocalSystemExtensionActivator::submitRequest(std::shared_ptr<SystemExtensionRequest> request)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [request] {
            // The lambda holds the request until it runs. A delegate destroyed in the meantime
            // reads as null through QPointer and hears nothing.
            if (request->delegate)
                request->delegate->requestDidFinish(*request,
                                                    SystemExtensionRequest::Result::completed);
        },
        Qt::QueuedConnection);
}
