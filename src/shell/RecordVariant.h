#pragma once

#include <QVariant>
#include <optional>

// Optional records as views hand them over: a QVariant that holds the record, or nothing.
namespace RecordVariant {

// The record, or nothing for an empty variant or one that holds something else.
template<typename T> std::optional<T> take(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    return std::nullopt;
}

template<typename T> QVariant of(const std::optional<T> &record)
{
    return record ? QVariant::fromValue(*record) : QVariant();
}

} // namespace RecordVariant
