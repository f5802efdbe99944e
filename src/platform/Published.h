#pragma once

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
