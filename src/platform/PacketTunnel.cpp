/*
 * Parses a tunnel configuration from JSON into Settings and steps the tunnel's status through its
 * states. Any missing, null or mistyped key throws a DecodingError that names the key. start
 * parses first, so a bad configuration throws before any state changes, then queues connecting and
 * connected. stop clears the settings and queues disconnecting and disconnected. Each step is
 * emitted on its own turn of the event loop and tagged with a run number; raising m_run makes the
 * pending steps of every earlier run drop silently.
 */
#include "PacketTunnel.h"

#include "Errors.h"
#include "VPNConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

// Missing and null are treated alike, so {"dns": null} fails as missing.
QJsonValue required(const QJsonObject &object, const QString &key)
{
    QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        throw DecodingError(key, QStringLiteral("missing"));
    return value;
}

QString text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = required(object, key);
    if (!value.isString())
        throw DecodingError(key, QStringLiteral("expected text"));
    return value.toString();
}

QStringList textList(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = required(object, key);
    if (!value.isArray())
        throw DecodingError(key, QStringLiteral("expected a list"));
    QStringList list;
    const QJsonArray array = value.toArray();
    // A bad element is named by its index: a number at position 2 of dns gives the key "dns[2]".
    for (qsizetype index = 0; index < array.size(); ++index) {
        if (!array.at(index).isString())
            throw DecodingError(QStringLiteral("%1[%2]").arg(key).arg(index),
                                QStringLiteral("expected text"));
        list << array.at(index).toString();
    }
    return list;
}

quint16 keepalive(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = required(object, key);
    // The default -1 together with the isDouble check rejects non-numbers. The floor check rejects
    // fractions: 25 passes, while 25.5 and 70000 fail.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || std::floor(number) != number || number < 0 || number > 65535)
        throw DecodingError(key, QStringLiteral("expected an integer from 0 to 65535"));
    return static_cast<quint16>(number);
}

void readEndpoint(const QString &endpoint, PacketTunnel::Settings &settings)
{
    const auto key = QStringLiteral("endpoint");
    // Splitting at the last colon turns "fd00::1:51820" into host "fd00::1" and port 51820. A
    // colon at index 0 (":51820") or no colon at all fails.
    const qsizetype colon = endpoint.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        throw DecodingError(key, QStringLiteral("expected host:port"));
    const QString portText = endpoint.mid(colon + 1);
    // Only one to five ASCII digits reach toUInt, so "+80", " 80" and "123456" fail. 0 and 65536
    // to 99999 then fail the range check.
    const bool digitsOnly = !portText.isEmpty() && portText.size() <= 5 &&
                            std::all_of(portText.begin(), portText.end(),
                                        [](QChar c) { return c >= u'0' && c <= u'9'; });
    const uint port = digitsOnly ? portText.toUInt() : 0;
    if (port < 1 || port > 65535)
        throw DecodingError(key, QStringLiteral("expected a port from 1 to 65535"));
    // colon is at least 1 here, so the host is never empty.
    settings.host = endpoint.left(colon);
    settings.port = static_cast<quint16>(port);
}

} // namespace

PacketTunnel::PacketTunnel(QObject *parent)
    : QObject(parent)
    , m_status(VPNConnection::disconnected)
{
}

PacketTunnel::Settings PacketTunnel::readSettings(const QString &tunnelConfigText)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(tunnelConfigText.toUtf8(), &error);
    // Arrays and scalars are valid JSON but not objects; this error names no key.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw DecodingError(QString(), QStringLiteral("expected a JSON object"));
    const QJsonObject object = document.object();

    Settings settings;
    settings.privateKey = text(object, QStringLiteral("privateKey"));
    settings.addresses = textList(object, QStringLiteral("addresses"));
    settings.dns = textList(object, QStringLiteral("dns"));
    settings.serverPublicKey = text(object, QStringLiteral("serverPublicKey"));
    readEndpoint(text(object, QStringLiteral("endpoint")), settings);
    settings.allowedIPs = textList(object, QStringLiteral("allowedIPs"));
    settings.persistentKeepalive = keepalive(object, QStringLiteral("persistentKeepalive"));
    return settings;
}

void PacketTunnel::start(const QString &tunnelConfigText)
{
    // Assigned only once readSettings has returned, so a throwing configuration leaves the
    // settings and the status untouched.
    m_settings = readSettings(tunnelConfigText);
    runSteps({VPNConnection::connecting, VPNConnection::connected});
}

void PacketTunnel::stop()
{
    m_settings.reset();
    // With the status still disconnected, no disconnecting step is reported. A start whose steps
    // are still queued has not yet moved the status.
    if (m_status == VPNConnection::disconnected) {
        ++m_run; // a start still on its way is called off
        return;
    }
    // A tunnel that is still connecting also takes this path, and the new run cancels its pending
    // connected step.
    runSteps({VPNConnection::disconnecting, VPNConnection::disconnected});
}

void PacketTunnel::runSteps(QList<int> steps)
{
    // Every call takes a new run number, which invalidates all earlier queued steps.
    scheduleStep(++m_run, std::move(steps));
}

// One step per turn of the event loop; a newer start or stop calls the remaining steps off.
void PacketTunnel::scheduleStep(quint64 run, QList<int> steps)
{
    if (steps.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this,
        [this, run, steps]() mutable {
            // A step from a superseded run returns without emitting or scheduling, which ends that
            // chain.
            if (run != m_run)
                return;
            m_status = steps.takeFirst();
            emit statusChanged(m_status);
            // The next step is queued only after this one is emitted. A slot that calls start or
            // stop during statusChanged therefore cancels the rest.
            scheduleStep(run, std::move(steps));
        },
        Qt::QueuedConnection);
}
