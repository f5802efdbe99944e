#pragma once

#include "platform/ActivationToken.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

// What a second launch of the program sends to the running one: its arguments as a QDataStream
// string list followed by its activation token's two strings, inside a QDataStream byte array.
// The reader trusts no count or length it reads.
namespace LaunchMessage {

struct Request {
    QStringList arguments;
    ActivationToken token{};

    bool operator==(const Request &) const = default;
};

// The size field that opens a frame.
constexpr qsizetype headerSize = 4;
// Arguments are URLs: a few hundred bytes. Anything far larger is not another launch of ours.
constexpr quint32 sizeLimit = 64 * 1024;

QByteArray frame(const Request &request);
// The size of the message that `header` (headerSize bytes) announces.
quint32 announcedSize(QByteArrayView header);
// The request a message carries, or nothing when it is not exactly one well-formed string list
// and, but for an older launch that sends none, two strings. A token that is not one is dropped.
std::optional<Request> request(QByteArrayView message);

} // namespace LaunchMessage
