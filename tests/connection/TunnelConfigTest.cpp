/*
 * Tests TunnelConfig::make, which turns a private key and the session's WgConfig into a tunnel
 * configuration, along with its JSON form and the two readers of that JSON:
 * decodeJson<TunnelConfig> and PacketTunnel. sampleConfig is the baseline that each case changes
 * one field of. make joins host and port with a colon and no brackets, and gives no configuration
 * when the keepalive is outside 0 to 65535. Both readers insist on exact key names and value
 * types. The packet tunnel also needs a non-empty host and a numeric port from 1 to 65535, and
 * splits the endpoint at its last colon.
 */
#include "connection/TunnelConfig.h"

#include "platform/PacketTunnel.h"
#include "platform/VPNConnection.h"
#include "support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Positional fields, in order: addresses, DNS servers, server public key, host, port, allowed IPs,
// keepalive. The JSON check below shows how each one maps.
WgConfig sampleConfig()
{
    return WgConfig{{QStringLiteral("10.8.0.2/32")},
                    {QStringLiteral("1.1.1.1"), QStringLiteral("8.8.8.8")},
                    QStringLiteral("c2VydmVyLXB1YmxpYy1rZXk="),
                    QStringLiteral("203.0.113.7"),
                    51820,
                    {QStringLiteral("0.0.0.0/0"), QStringLiteral("::/0")},
                    25};
}

// A single private key serves every case; each case checks that make copies it unchanged.
const QString privateKey = QStringLiteral("cHBmdyE3WT2jQGaja8VspKoigv3kyVCynRG5OZLMOFT=");

} // namespace

TEST(TunnelConfig, JsonHoldsExactlyTheSevenKeysInOrderAndReadsBack)
{
    const auto config = TunnelConfig::make(privateKey, sampleConfig());
    ASSERT_TRUE(config.has_value());
    // The expected bytes are compact, with the keys in this order, the endpoint formed as
    // host:port, and the keepalive written as a number.
    EXPECT_EQ(config->toJson(),
              QByteArray(R"({"privateKey":"cHJpdmF0ZS1rZXktb2YtdGhpcy1hdHRlbXB0AAAAAAA=",)"
                         R"("addresses":["10.8.0.2/32"],"dns":["1.1.1.1","8.8.8.8"],)"
                         R"("serverPublicKey":"c2VydmVyLXB1YmxpYy1rZXk=",)"
                         R"("endpoint":"203.0.113.7:51820","allowedIPs":["0.0.0.0/0","::/0"],)"
                         R"("persistentKeepalive":25})"));
    // Reading the JSON back gives an equal configuration, so the writer and the record's reader
    // agree.
    EXPECT_EQ(decodeJson<TunnelConfig>(config->toJson()), *config);
}

TEST(TunnelConfig, TextNeedingEscapesReadsBackUnchanged)
{
    WgConfig wg = sampleConfig();
    // A quote, backslash, slash, control characters and non-ASCII text must all survive the round
    // trip.
    wg.serverPublicKey = QStringLiteral("quote \" backslash \\ slash / tab \t é 🌐");
    wg.dns = {QStringLiteral("line\nbreak")};
    const auto config = TunnelConfig::make(privateKey, wg);
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(decodeJson<TunnelConfig>(config->toJson()), *config);
}

TEST(TunnelConfig, MadeFromTheSessionParameters)
{
    struct Case {
        const char *name;
        std::function<void(WgConfig &)> change;
        std::optional<QString> endpoint; // none: no configuration may be made
        // The keepalive that make is expected to store.
        quint16 keepalive = 25;
        QByteArray jsonPart;
    };
    const Case cases[] = {
        {"IPv4 host", [](WgConfig &) {}, QStringLiteral("203.0.113.7:51820"), 25,
         R"("endpoint":"203.0.113.7:51820")"},
        {"IPv6 host is not bracketed",
         [](WgConfig &wg) { wg.host = QStringLiteral("2001:db8::1"); },
         QStringLiteral("2001:db8::1:51820"), 25, R"("endpoint":"2001:db8::1:51820")"},
        {"port 0 is written as it is", [](WgConfig &wg) { wg.port = 0; },
         QStringLiteral("203.0.113.7:0"), 25, R"("endpoint":"203.0.113.7:0")"},
        {"empty lists are empty arrays",
         [](WgConfig &wg) {
             wg.address.clear();
             wg.dns.clear();
             wg.allowedIps.clear();
         },
         QStringLiteral("203.0.113.7:51820"), 25, R"("addresses":[],"dns":[],"serverPublicKey")"},
        {"keepalive 0", [](WgConfig &wg) { wg.persistentKeepalive = 0; },
         QStringLiteral("203.0.113.7:51820"), 0, R"("persistentKeepalive":0})"},
        {"keepalive 65535", [](WgConfig &wg) { wg.persistentKeepalive = 65535; },
         QStringLiteral("203.0.113.7:51820"), 65535, R"("persistentKeepalive":65535})"},
        {"keepalive 65536",
         [](WgConfig &wg) { wg.persistentKeepalive = 65536; },
         std::nullopt,
         0,
         {}},
        {"keepalive -1", [](WgConfig &wg) { wg.persistentKeepalive = -1; }, std::nullopt, 0, {}},
        {"keepalive far out of range",
         [](WgConfig &wg) { wg.persistentKeepalive = (qint64(1) << 32) + 25; },
         std::nullopt,
         0,
         {}},
    };
    for (const Case &c : cases) {
        WgConfig wg = sampleConfig();
        c.change(wg);
        const auto config = TunnelConfig::make(privateKey, wg);
        // A configuration exists exactly when the case names an expected endpoint.
        ASSERT_EQ(config.has_value(), c.endpoint.has_value()) << c.name;
        if (!config)
            continue;
        EXPECT_EQ(config->endpoint, *c.endpoint) << c.name;
        EXPECT_EQ(config->persistentKeepalive, c.keepalive) << c.name;
        EXPECT_EQ(config->privateKey, privateKey) << c.name;
        EXPECT_EQ(config->addresses, wg.address) << c.name;
        EXPECT_EQ(config->dns, wg.dns) << c.name;
        EXPECT_EQ(config->allowedIPs, wg.allowedIps) << c.name;
        // jsonPart also pins a field's neighbours: empty lists followed by serverPublicKey, and
        // the keepalive as the last key before the closing brace.
        EXPECT_TRUE(config->toJson().contains(c.jsonPart))
            << c.name << ": " << config->toJson().constData();
    }
}

// The record's own reader and the packet tunnel's reader agree on what a configuration is;
// the tunnel alone also needs a usable endpoint.
TEST(TunnelConfig, StrictReadingByTheRecordAndByThePacketTunnel)
{
    struct Case {
        const char *name;
        std::function<void(QJsonObject &)> change;
        bool recordReads;
        bool tunnelStarts;
    };
    // Builds a change that sets one key. remove below builds one that deletes a key.
    const auto set = [](const char *key, QJsonValue value) {
        return [key, value](QJsonObject &object) { object[QLatin1StringView(key)] = value; };
    };
    const auto remove = [](const char *key) {
        return [key](QJsonObject &object) { object.remove(QLatin1StringView(key)); };
    };
    // Key names and value types are checked by both readers. The endpoint's host and port are
    // checked only by the tunnel, and unknown keys are ignored by both.
    const Case cases[] = {
        {"valid", [](QJsonObject &) {}, true, true},
        {"unknown key ignored", set("mtu", 1280), true, true},
        {"IPv6 endpoint", set("endpoint", QStringLiteral("2001:db8::1:51820")), true, true},
        {"port 0", set("endpoint", QStringLiteral("203.0.113.7:0")), true, false},
        {"port 65536", set("endpoint", QStringLiteral("203.0.113.7:65536")), true, false},
        {"no port", set("endpoint", QStringLiteral("203.0.113.7")), true, false},
        {"port not a number", set("endpoint", QStringLiteral("203.0.113.7:+80")), true, false},
        {"no host", set("endpoint", QStringLiteral(":51820")), true, false},
        {"missing persistentKeepalive", remove("persistentKeepalive"), false, false},
        {"allowedIps instead of allowedIPs",
         [](QJsonObject &object) {
             // Renames the key and keeps its value, so only the letter case of the name differs.
             object[QStringLiteral("allowedIps")] = object.take(QStringLiteral("allowedIPs"));
         },
         false, false},
        {"keepalive 65536", set("persistentKeepalive", 65536), false, false},
        {"keepalive -1", set("persistentKeepalive", -1), false, false},
        {"keepalive 2.5", set("persistentKeepalive", 2.5), false, false},
        {"keepalive as text", set("persistentKeepalive", QStringLiteral("25")), false, false},
        {"keepalive null", set("persistentKeepalive", QJsonValue::Null), false, false},
        {"addresses as text", set("addresses", QStringLiteral("10.8.0.2/32")), false, false},
        {"dns with a number", set("dns", QJsonArray{1}), false, false},
        {"privateKey as number", set("privateKey", 5), false, false},
        {"missing endpoint", remove("endpoint"), false, false},
    };
    // Each case starts from a fresh parse of the valid JSON, so no change carries over to the next
    // case.
    const QByteArray valid = TunnelConfig::make(privateKey, sampleConfig())->toJson();
    for (const Case &c : cases) {
        QJsonObject object = QJsonDocument::fromJson(valid).object();
        c.change(object);
        // QJsonObject keeps its keys sorted, so this text loses the original key order and the
        // readers must not depend on it.
        const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);

        bool recordRead = true;
        try {
            decodeJson<TunnelConfig>(json);
        } catch (const DecodingError &) {
            recordRead = false;
        }
        EXPECT_EQ(recordRead, c.recordReads) << c.name;

        // A new tunnel for each case, so the status checked below comes from this start only.
        PacketTunnel tunnel;
        bool started = true;
        try {
            // A rejected configuration throws DecodingError. An accepted one brings the tunnel to
            // connected once events have been processed.
            tunnel.start(QString::fromUtf8(json));
        } catch (const DecodingError &) {
            started = false;
        }
        EXPECT_EQ(started, c.tunnelStarts) << c.name;
        Wait::drain();
        EXPECT_EQ(tunnel.status(), started ? VPNConnection::connected : VPNConnection::disconnected)
            << c.name;
    }
    // A top-level array is not an object, so both readers refuse it.
    EXPECT_THROW(decodeJson<TunnelConfig>("[]"), DecodingError);
    EXPECT_THROW(PacketTunnel::readSettings(QStringLiteral("[]")), DecodingError);
}

TEST(TunnelConfig, PacketTunnelSplitsTheEndpointAtTheLastColon)
{
    WgConfig wg = sampleConfig();
    wg.host = QStringLiteral("2001:db8::1");
    // 65535 is the largest valid port. Splitting at the last colon leaves the whole IPv6 host
    // intact.
    wg.port = 65535;
    const auto settings =
        PacketTunnel::readSettings(QString::fromUtf8(TunnelConfig::make(privateKey, wg)->toJson()));
    EXPECT_EQ(settings.host, QStringLiteral("2001:db8::1"));
    EXPECT_EQ(settings.port, 65535);
    EXPECT_EQ(settings.allowedIPs, wg.allowedIps);
    EXPECT_EQ(settings.persistentKeepalive, 25);
}
