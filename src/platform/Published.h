#pragma once

#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <utility>

// Assigns a published field and announces the change through `changed`; an assignment that
// changes nothing announces nothing. Returns whether the value changed.
template<typename Owner, typename Field, typename Value>
bool assignPublished(Owner *owner, Field &field, Value &&value, void (Owner::*changed)())
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    (owner->*changed)();
    return true;
}

// Points `held` at `source`, which a view-model follows: the connections to the source before
// are dropped, and each of `notifications` of the new one, and its destruction, call `slot`.
// Returns whether the source changed.
template<typename Source, typename Receiver, typename Signal>
bool follow(QPointer<Source> &held, Source *source, Receiver *receiver,
            std::initializer_list<Signal> notifications, void (Receiver::*slot)())
{
    if (held == source)
        return false;
    if (held)
        QObject::disconnect(held, nullptr, receiver, nullptr);
    held = source;
    if (source) {
        for (const Signal notification : notifications)
            QObject::connect(source, notification, receiver, slot);
        QObject::connect(source, &QObject::destroyed, receiver, slot);
    }
    return true;
}
