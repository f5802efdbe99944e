/*
 * Finds the computer's name as people see it, trying three sources in order and taking the first
 * that is not empty: the host-name service on the system D-Bus, then the PRETTY_HOSTNAME line of
 * /etc/machine-info, then the plain host name. The machine-info parsing is public, so it can be
 * given text directly.
 */
#include "HostName.h"

#include <QCoroDBusPendingCall>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QSysInfo>

namespace {

// Keeps a missing or slow service from holding up the name for long; on timeout the reply is an
// error and the next source is tried.
constexpr int busTimeoutMs = 500;

// Reads the PrettyHostname property through the standard Properties interface; an absent bus or
// any error reply gives an empty text.
QCoro::Task<QString> fromHostnameService()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        co_return QString();
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.hostname1"), QStringLiteral("/org/freedesktop/hostname1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.hostname1") << QStringLiteral("PrettyHostname");
    QDBusPendingReply<QDBusVariant> reply = co_await bus.asyncCall(get, busTimeoutMs);
    if (reply.isError())
        co_return QString();
    co_return reply.value().variant().toString().trimmed();
}

QString fromMachineInfo()
{
    QFile file(QStringLiteral("/etc/machine-info"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 64 KiB are read, which bounds the parse.
    return HostName::prettyNameFromMachineInfo(file.read(qint64{64} * 1024));
}

// An environment-style value: quoted with "..." or '...', with backslash escapes in the first.
QString unquoted(QByteArray value)
{
    value = value.trimmed();
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return QString::fromUtf8(value.mid(1, value.size() - 2));
    // Example: "My \"Box\"" becomes My "Box". A backslash right before the closing quote has
    // nothing to escape and is kept as is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        QByteArray text;
        for (qsizetype i = 1; i < value.size() - 1; ++i) {
            if (value[i] == '\\' && i + 1 < value.size() - 1)
                ++i;
            text += value[i];
        }
        return QString::fromUtf8(text);
    }
    return QString::fromUtf8(value);
}

} // namespace

// Lines are trimmed first, so indented entries count; the first match wins.
QString HostName::prettyNameFromMachineInfo(const QByteArray &text)
{
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith("PRETTY_HOSTNAME="))
            return unquoted(trimmed.mid(16)).trimmed();
    }
    return {};
}

QCoro::Task<QString> HostName::localizedName()
{
    if (QString name = co_await fromHostnameService(); !name.isEmpty())
        co_return name;
    if (QString name = fromMachineInfo(); !name.isEmpty())
        co_return name;
    co_return QSysInfo::machineHostName().trimmed();
}
