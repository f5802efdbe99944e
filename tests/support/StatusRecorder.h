#pragma once

#include "platform/VPNConnection.h"

#include <QList>
#include <QObject>
#include <QPointer>

// The status of every notification about `connection`, read when it is delivered.
struct StatusRecorder {
    explicit StatusRecorder(VPNConnection &connection)
    {
        QObject::connect(&VPNStatusCenter::shared(), &VPNStatusCenter::statusDidChange, &context,
                         [this, target = QPointer<VPNConnection>(&connection)](QObject *object) {
                             if (object == target)
                                 statuses << target->status();
                         });
    }

    QObject context;
    QList<int> statuses;
};
