#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>

// Puts a question to a D-Bus service without waiting, before the program hands the service to
// code that calls it with blocking calls (Qt's own, for the tray and the network state): a
// service that the bus would have to start, or one that hangs, then holds nothing up.
namespace ServiceProbe {

struct Question {
    QString service;
    QString path;
    // A property of the service's own, which its main loop answers.
    QString interface;
    QString property;
};

// Reads the property without starting the service. Runs `answered` once the service has
// answered, or the bus has said that it is not there; `silent` when the bus gave up waiting
// for it. Nothing runs once `context` is gone.
void ask(const QDBusConnection &bus, const Question &question, QObject *context,
         std::function<void()> answered, std::function<void()> silent);

} // namespace ServiceProbe
