#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <optional>

// What a second launch of the program sends to the running one: its arguments as a QDataStream
// string list, inside a QDataStream byte array. The reader trusts no count or length it reads.
namespace LaunchMessage {

// The size field that opens a frame.
constexpr qsizetype headerSize = 4;
// Arguments are URLs: a few hundred bytes. Anything far larger is not another launch of ours.
constexpr quint32 sizeLimit = 64 * 1024;

QByteArray frame(const QStringList &arguments);
// The size of the message that `header` (headerSize bytes) announces.
quint32 announcedSize(QByteArrayView header);
// The arguments of a message, or nothing when it is not exactly one well-formed string list.
std::optional<QStringList> arguments(QByteArrayView message);

} // namespace LaunchMessage
