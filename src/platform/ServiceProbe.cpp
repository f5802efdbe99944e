/*
 * Probes a D-Bus service by reading one of its properties without blocking, and hands the outcome
 * to one of two callbacks. Both callbacks run through the context object after ask has returned.
 * Since the watcher and the connection both hang on the context, destroying it drops the outcome.
 */
#include "ServiceProbe.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace ServiceProbe {

void ask(const QDBusConnection &bus, const Question &question, QObject *context,
         std::function<void()> answered, std::function<void()> silent)
{
    // A disconnected bus counts as answered. The callback is queued so that it still runs after
    // ask returns.
    if (!bus.isConnected()) {
        QMetaObject::invokeMethod(context, answered, Qt::QueuedConnection);
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(
        question.service, question.path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << question.interface << question.property;
    // A service that is not running is none: the bus answers for it at once.
    get.setAutoStartService(false);
    auto *answer = new QDBusPendingCallWatcher(bus.asyncCall(get), context);
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, context,
                     [answered = std::move(answered),
                      silent = std::move(silent)](QDBusPendingCallWatcher *call) {
                         // The watcher is deleted once this handler finishes, so each probe cleans
                         // up its own watcher.
                         call->deleteLater();
                         const QDBusError::ErrorType error = call->error().type();
                         // Only NoReply and Timeout mean that the service hangs. Any other error,
                         // such as ServiceUnknown, is the bus saying the service is absent, and
                         // counts as answered.
                         if (error == QDBusError::NoReply || error == QDBusError::Timeout)
                             silent();
                         else
                             answered();
                     });
}

} // namespace ServiceProbe
