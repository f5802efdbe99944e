#include "LaunchMessage.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

// QDataStream's size of a null string.
constexpr quint32 nullString = 0xFFFFFFFF;

// Takes sizes and bytes from the front of a message, never past its end.
class Reader {
public:
    explicit Reader(QByteArrayView bytes)
        : m_rest(bytes)
    {
    }

    std::optional<quint32> size()
    {
        const std::optional<QByteArrayView> bytes = take(LaunchMessage::headerSize);
        if (!bytes)
            return std::nullopt;
        return LaunchMessage::announcedSize(*bytes);
    }

    std::optional<QByteArrayView> take(qsizetype count)
    {
        if (count > m_rest.size())
            return std::nullopt;
        const QByteArrayView taken = m_rest.first(count);
        m_rest = m_rest.sliced(count);
        return taken;
    }

    bool atEnd() const { return m_rest.isEmpty(); }

private:
    QByteArrayView m_rest;
};

// A string as QDataStream writes it: its size in bytes, then big-endian UTF-16.
std::optional<QString> readString(Reader &reader)
{
    const std::optional<quint32> size = reader.size();
    if (!size)
        return std::nullopt;
    if (*size == nullString)
        return QString();
    if (*size % 2 != 0)
        return std::nullopt;
    const std::optional<QByteArrayView> bytes = reader.take(*size);
    if (!bytes)
        return std::nullopt;
    QString text(bytes->size() / 2, Qt::Uninitialized);
    qFromBigEndian<quint16>(bytes->data(), text.size(), text.data());
    return text;
}

} // namespace

namespace LaunchMessage {

QByteArray frame(const Request &request)
{
    QByteArray message;
    QDataStream writer(&message, QIODevice::WriteOnly);
    writer << request.arguments << request.token.xdgActivation << request.token.startupId;
    QByteArray framed;
    QDataStream out(&framed, QIODevice::WriteOnly);
    out << message;
    return framed;
}

quint32 announcedSize(QByteArrayView header)
{
    return qFromBigEndian<quint32>(header.data());
}

std::optional<Request> request(QByteArrayView message)
{
    Reader reader(message);
    const std::optional<quint32> count = reader.size();
    if (!count)
        return std::nullopt;
    // Every string takes at least its size field, so a count past the message's end fails
    // at the first missing string; nothing is reserved for it.
    Request request;
    for (quint32 index = 0; index < *count; ++index) {
        std::optional<QString> argument = readString(reader);
        if (!argument)
            return std::nullopt;
        request.arguments.append(std::move(*argument));
    }
    if (reader.atEnd())
        return request;
    const std::optional<QString> xdgActivation = readString(reader);
    const std::optional<QString> startupId = readString(reader);
    if (!xdgActivation || !startupId || !reader.atEnd())
        return std::nullopt;
    request.token = {ActivationToken::checked(*xdgActivation),
                     ActivationToken::checked(*startupId)};
    return request;
}

} // namespace LaunchMessage
