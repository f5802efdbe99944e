/*
 * Tests for the strict JSON decoding of node, connect, account, device, email-code and wallet
 * replies, and for the display, equality and hashing helpers on the decoded records. Replies are
 * built from small JSON factories, then changed one key at a time with `with` and `without` and
 * serialised with `bytes`. The table test runs each body through a type-erased decoder. It then
 * checks either that decoding succeeds or the key path carried by the thrown `DecodingError`. The
 * remaining tests set fields on records directly and compare derived texts, hashes and round trips
 * against fixed expectations.
 */
#include "core/AccountRecords.h"
#include "core/CatalogueRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Serialises compactly; QJsonObject keeps its keys sorted, so the bytes list keys alphabetically,
// which is the wire order the decoder meets them in.
QByteArray bytes(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A node with every field set and valid, so a case that changes one key isolates exactly one
// failure.
QJsonObject fullNode()
{
    return {{"address"_L1, "node1qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq"_L1},
            {"remoteAddr"_L1, "https://203.0.113.7:8585"_L1},
            {"protocol"_L1, "wireguard"_L1},
            {"online"_L1, true},
            {"moniker"_L1, "berlin-1"_L1},
            {"country"_L1, "Germany"_L1},
            {"countryCode"_L1, "DE"_L1},
            {"city"_L1, "Berlin"_L1},
            {"latitude"_L1, 52.52},
            {"longitude"_L1, 13.405},
            {"peers"_L1, 12},
            {"uplink"_L1, "1000000"_L1},
            {"downlink"_L1, "2000000"_L1},
            {"gigabytePriceDenom"_L1, "udvpn"_L1},
            {"gigabytePrice"_L1, "5000000"_L1},
            {"hourlyPrice"_L1, "1000000"_L1}};
}

// The mutated node always sits second, after an untouched `fullNode`, which is why every node
// failure path in the table reads `nodes[1]`.
QJsonObject nodesReply(const QJsonObject &node)
{
    return {{"count"_L1, 2}, {"nodes"_L1, QJsonArray{fullNode(), node}}};
}

QJsonObject wgConfig()
{
    return {{"address"_L1, QJsonArray{"10.8.0.2/32"_L1}},
            {"dns"_L1, QJsonArray{"1.1.1.1"_L1}},
            {"serverPublicKey"_L1, "c2VydmVy"_L1},
            {"host"_L1, "203.0.113.7"_L1},
            {"port"_L1, 51820},
            {"allowedIps"_L1, QJsonArray{"0.0.0.0/0"_L1, "::/0"_L1}},
            {"persistentKeepalive"_L1, 25}};
}

QJsonObject connectReply(const QJsonObject &config)
{
    return {{"sessionId"_L1, "s-1"_L1}, {"nodeAddress"_L1, "node1"_L1}, {"wgConfig"_L1, config}};
}

QJsonObject user()
{
    return {{"id"_L1, "u-1"_L1},
            {"email"_L1, "ann@example.org"_L1},
            {"emailVerified"_L1, true},
            {"providers"_L1, QJsonArray{"email"_L1}}};
}

QJsonObject device()
{
    return {{"token"_L1, "D1"_L1}, {"isCurrent"_L1, false}};
}

// Takes the object by value and returns the copy, so calls nest, such as `with(without(...))`,
// without touching the factory's result.
QJsonObject with(QJsonObject object, const QString &key, const QJsonValue &value)
{
    object.insert(key, value);
    return object;
}

QJsonObject without(QJsonObject object, const QString &key)
{
    object.remove(key);
    return object;
}

// Wraps `decodeJson<T>` and drops its result, so decoders of unrelated response types share one
// `std::function` type and fit one table.
template<typename T> std::function<void(const QByteArray &)> decoder()
{
    return [](const QByteArray &body) { decodeJson<T>(body); };
}

// One decoding expectation: `name` labels the trace, `body` is the raw reply, and `failingPath`
// says where decoding must stop.
struct DecodeCase {
    const char *name;
    std::function<void(const QByteArray &)> decode;
    QByteArray body;
    // A null QString means the body must decode, while an empty but non-null one (`""_L1`) means
    // it must throw with an empty key path, as for bodies that are not a JSON object at all.
    QString failingPath; // null: decodes
};

} // namespace

TEST(Records, StrictDecodingTable)
{
    const auto nodes = decoder<NodesResponse>();
    const auto connect = decoder<ConnectResponse>();
    const auto account = decoder<AccountResponse>();
    const auto devices = decoder<AccountDevicesResponse>();
    const auto email = decoder<EmailRequestResponse>();
    const auto wallet = decoder<WalletResponse>();
    // Used to set a key to JSON null, which decodes for optional fields such as `city` but fails
    // for required ones such as `online`.
    const QJsonValue null = QJsonValue::Null;
    // Default-constructed and therefore null, so cases marked `ok` take the no-throw branch below.
    const QString ok;
    // Among these cases, 1e20 exceeds the 64-bit range (about 1.8e19) and must be rejected rather
    // than clamped. For "first bad key in wire order", both `protocol` and `hourlyPrice` are
    // wrong, but `hourlyPrice` sorts first and so is reported. A JSON array nested in the wrong
    // shape yields an index path such as `wgConfig.dns[1]`, and the `allowedIPs` spelling is not
    // accepted for `allowedIps`.
    const QList<DecodeCase> cases = {
        {"full node", nodes, bytes(nodesReply(fullNode())), ok},
        {"extra keys ignored", nodes, bytes(nodesReply(with(fullNode(), "extra"_L1, 1))), ok},
        {"online missing", nodes, bytes(nodesReply(without(fullNode(), "online"_L1))),
         "nodes[1].online"_L1},
        {"online null", nodes, bytes(nodesReply(with(fullNode(), "online"_L1, null))),
         "nodes[1].online"_L1},
        {"online as text", nodes, bytes(nodesReply(with(fullNode(), "online"_L1, "true"_L1))),
         "nodes[1].online"_L1},
        {"address missing", nodes, bytes(nodesReply(without(fullNode(), "address"_L1))),
         "nodes[1].address"_L1},
        {"optional null", nodes, bytes(nodesReply(with(fullNode(), "city"_L1, null))), ok},
        {"optional wrong type", nodes, bytes(nodesReply(with(fullNode(), "city"_L1, 5))),
         "nodes[1].city"_L1},
        {"peers as text", nodes, bytes(nodesReply(with(fullNode(), "peers"_L1, "12"_L1))),
         "nodes[1].peers"_L1},
        {"peers fractional", nodes, bytes(nodesReply(with(fullNode(), "peers"_L1, 12.5))),
         "nodes[1].peers"_L1},
        {"peers beyond 64 bits", nodes, bytes(nodesReply(with(fullNode(), "peers"_L1, 1e20))),
         "nodes[1].peers"_L1},
        {"latitude as text", nodes, bytes(nodesReply(with(fullNode(), "latitude"_L1, "52"_L1))),
         "nodes[1].latitude"_L1},
        {"first bad key in wire order", nodes,
         bytes(nodesReply(with(with(fullNode(), "protocol"_L1, 1), "hourlyPrice"_L1, 1))),
         "nodes[1].hourlyPrice"_L1},
        {"node not an object", nodes, bytes({{"count"_L1, 1}, {"nodes"_L1, QJsonArray{"node"_L1}}}),
         "nodes[0]"_L1},
        {"count missing", nodes, bytes(without(nodesReply(fullNode()), "count"_L1)), "count"_L1},
        {"count fractional", nodes, bytes(with(nodesReply(fullNode()), "count"_L1, 2.5)),
         "count"_L1},
        {"nodes not a list", nodes, bytes(with(nodesReply(fullNode()), "nodes"_L1, fullNode())),
         "nodes"_L1},
        {"top-level array", nodes, "[]", ""_L1},
        {"truncated body", nodes, bytes(nodesReply(fullNode())).chopped(3), ""_L1},
        {"empty body", nodes, "", ""_L1},
        {"wallet without address", wallet, R"({"hasWallet":false})", ok},
        {"wallet address null", wallet, R"({"hasWallet":true,"address":null})", ok},
        {"wallet flag missing", wallet, R"({"address":"w"})", "hasWallet"_L1},
        {"connect result", connect, bytes(connectReply(wgConfig())), ok},
        {"keepalive missing", connect,
         bytes(connectReply(without(wgConfig(), "persistentKeepalive"_L1))),
         "wgConfig.persistentKeepalive"_L1},
        {"allowedIPs spelling", connect,
         bytes(connectReply(with(without(wgConfig(), "allowedIps"_L1), "allowedIPs"_L1,
                                 QJsonArray{"0.0.0.0/0"_L1}))),
         "wgConfig.allowedIps"_L1},
        {"dns element not text", connect,
         bytes(connectReply(with(wgConfig(), "dns"_L1, QJsonArray{"1.1.1.1"_L1, 9}))),
         "wgConfig.dns[1]"_L1},
        {"wgConfig null", connect, bytes(with(connectReply(wgConfig()), "wgConfig"_L1, null)),
         "wgConfig"_L1},
        {"user", account, bytes({{"user"_L1, user()}}), ok},
        {"displayName null", account, bytes({{"user"_L1, with(user(), "displayName"_L1, null)}}),
         ok},
        {"providers empty", account,
         bytes({{"user"_L1, with(user(), "providers"_L1, QJsonArray())}}), ok},
        {"providers missing", account, bytes({{"user"_L1, without(user(), "providers"_L1)}}),
         "user.providers"_L1},
        {"provider null", account,
         bytes({{"user"_L1, with(user(), "providers"_L1, QJsonArray{"email"_L1, null})}}),
         "user.providers[1]"_L1},
        {"sign-in user without email", decoder<AuthTokenResponse>(),
         bytes({{"token"_L1, "t"_L1}, {"user"_L1, without(user(), "email"_L1)}}), "user.email"_L1},
        {"devices", devices, bytes({{"devices"_L1, QJsonArray{device(), device()}}}), ok},
        {"device without isCurrent", devices,
         bytes({{"devices"_L1, QJsonArray{device(), without(device(), "isCurrent"_L1)}}}),
         "devices[1].isCurrent"_L1},
        {"code reply ok false", email, R"({"ok":false})", ok},
        {"code reply with extras", email, R"({"ok":true,"ttlSeconds":600,"devCode":"1"})", ok},
        {"code reply without ok", email, R"({"ttlSeconds":600})", "ok"_L1},
        {"ttl as text", email, R"({"ok":true,"ttlSeconds":"600"})", "ttlSeconds"_L1},
    };
    // `SCOPED_TRACE` attaches the case name to any failure reported inside this iteration, so one
    // failing row does not hide which body caused it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.failingPath.isNull()) {
            EXPECT_NO_THROW(c.decode(c.body));
            continue;
        }
        // Only `DecodingError` is caught; any other exception leaves the test body and gtest
        // reports it as a failure, as does decoding without a throw.
        try {
            c.decode(c.body);
            ADD_FAILURE() << "decoded";
        } catch (const DecodingError &error) {
            // The reason text is printed only on mismatch, to show what the decoder rejected
            // instead.
            EXPECT_EQ(error.keyPath(), c.failingPath) << qPrintable(error.reason());
        }
    }
}

TEST(Records, NodeValues)
{
    // Index 1 is the second `fullNode` added by `nodesReply`, so the values checked are those of
    // the factory.
    const Node node = decodeJson<NodesResponse>(bytes(nodesReply(fullNode()))).nodes.at(1);
    EXPECT_EQ(node.protocolName, "wireguard"_L1);
    EXPECT_EQ(node.peers, 12);
    EXPECT_EQ(node.latitude, 52.52);

    // Decodes one changed node the same way, so each line below tests a single key.
    const auto read = [](const QJsonObject &object) {
        return decodeJson<NodesResponse>(bytes(nodesReply(object))).nodes.at(1);
    };
    // The field `protocolName` is filled from the JSON key `protocol`; a JSON key literally named
    // `protocolName` is ignored, leaving the field empty.
    const Node bare = read(with(without(fullNode(), "protocol"_L1), "protocolName"_L1, "v2ray"_L1));
    EXPECT_EQ(bare.protocolName, std::nullopt);
    EXPECT_EQ(read(with(fullNode(), "protocol"_L1, QJsonValue::Null)).protocolName, std::nullopt);
    // An integral JSON number is accepted for a floating field, and an integral double such as
    // 12.0 for an integer field, unlike 12.5 in the table.
    EXPECT_EQ(read(with(fullNode(), "latitude"_L1, 52)).latitude, 52.0);
    EXPECT_EQ(read(with(fullNode(), "peers"_L1, 12.0)).peers, 12);
}

// Node equality and `qHash` cover `peers` as well as `address`, while `id()` is shown not to
// change with `peers`.
TEST(Records, NodeEqualityAndHash)
{
    Node a;
    a.address = "node1"_L1;
    a.peers = 3;
    Node b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));

    b.peers = 4;
    EXPECT_NE(a, b);
    EXPECT_EQ(a.id(), b.id());
    // An absent `peers` differs from a set one, so optional emptiness is part of equality.
    b.peers.reset();
    EXPECT_NE(a, b);
    // Two equal copies of `a` collapse to one entry, and `b` adds a second, which needs `qHash` to
    // agree with `==`.
    EXPECT_EQ(QSet<Node>({a, a, b}).size(), 2);

    // `NodeGroup` equality and hashing reach into its member nodes, so groups differing only in
    // one node's `peers` compare unequal.
    const NodeGroup group{"DE"_L1, "Germany"_L1, a.flagEmoji(), {a}};
    EXPECT_EQ(group, group);
    EXPECT_NE(group, (NodeGroup{"DE"_L1, "Germany"_L1, a.flagEmoji(), {b}}));
    EXPECT_EQ(qHash(group), qHash(NodeGroup(group)));
}

// Checks the flag text derived from `countryCode`: case is ignored, while a code of the wrong
// length, empty, missing or non-ASCII falls back to the globe. Codes containing a digit or a
// combining mark still produce the code points listed below.
TEST(Records, FlagEmoji)
{
    const auto flag = [](std::optional<QString> code) {
        Node node;
        node.countryCode = std::move(code);
        return node.flagEmoji();
    };
    const QString globe = u"\U0001F310"_s;
    const struct {
        std::optional<QString> code;
        QString flag;
    } cases[] = {
        {u"DE"_s, u"\U0001F1E9\U0001F1EA"_s},
        {u"de"_s, u"\U0001F1E9\U0001F1EA"_s},
        {u"DEU"_s, globe},
        {u""_s, globe},
        {std::nullopt, globe},
        {u"1A"_s, u"\U0001F1D6\U0001F1E6"_s},
        {u"E\u0301S"_s, u"\U0001F1EA\U0001F4A6\U0001F1F8"_s},
        {u"\u00E9"_s, globe},
    };
    // Prints the code, or "none" when absent, so a failing row is identifiable.
    for (const auto &c : cases)
        EXPECT_EQ(flag(c.code), c.flag) << qPrintable(c.code.value_or(u"none"_s));
}

// Expected rules: `locationLine` joins city and country with ", " and skips an empty part.
// `rowTitle` prefers city, then moniker, then the address cut to ten characters plus an ellipsis.
// `shortName` prefers country, then city, then the address cut to fourteen plus an ellipsis. A
// lone space counts as present.
TEST(Records, DisplayTexts)
{
    // 40 characters exceed both limits; the rows expect the first 10 for `rowTitle` and the first
    // 14 for `shortName`, each followed by "…".
    const QString fortyChars = QString(40, u'a');
    // 12 flags are 24 code points, yet `rowTitle` keeps 10 whole flags and `shortName` keeps all
    // 12. Truncation therefore counts displayed characters, not UTF-16 units, and the ellipsis is
    // added even when nothing is cut.
    const QString flags = u"\U0001F1E9\U0001F1EA"_s.repeated(12);
    const struct {
        std::optional<QString> city, country, moniker;
        QString address, locationLine, rowTitle, shortName;
    } cases[] = {
        {u"Berlin"_s, u"Germany"_s, u"m"_s, u"abc"_s, u"Berlin, Germany"_s, u"Berlin"_s,
         u"Germany"_s},
        {u""_s, u"Germany"_s, u"berlin-1"_s, u"abc"_s, u"Germany"_s, u"berlin-1"_s, u"Germany"_s},
        {u""_s, u"Germany"_s, u""_s, u"abc"_s, u"Germany"_s, u"abc…"_s, u"Germany"_s},
        {u"Berlin"_s, std::nullopt, std::nullopt, u"abc"_s, u"Berlin"_s, u"Berlin"_s, u"Berlin"_s},
        {u" "_s, std::nullopt, std::nullopt, u"abc"_s, u" "_s, u" "_s, u" "_s},
        {std::nullopt, std::nullopt, std::nullopt, u"abc"_s, u"abc"_s, u"abc…"_s, u"abc…"_s},
        {std::nullopt, std::nullopt, std::nullopt, fortyChars, fortyChars,
         fortyChars.left(10) + u"…"_s, fortyChars.left(14) + u"…"_s},
        {std::nullopt, std::nullopt, std::nullopt, flags, flags,
         u"\U0001F1E9\U0001F1EA"_s.repeated(10) + u"…"_s, flags + u"…"_s},
        {std::nullopt, std::nullopt, std::nullopt, u"e\u0301"_s.repeated(12),
         u"e\u0301"_s.repeated(12), u"e\u0301"_s.repeated(10) + u"…"_s,
         u"e\u0301"_s.repeated(12) + u"…"_s},
    };
    for (const auto &c : cases) {
        Node node;
        node.city = c.city;
        node.country = c.country;
        node.moniker = c.moniker;
        node.address = c.address;
        SCOPED_TRACE(qPrintable(c.address));
        EXPECT_EQ(node.locationLine(), c.locationLine);
        EXPECT_EQ(node.rowTitle(), c.rowTitle);
        EXPECT_EQ(node.shortName(), c.shortName);
    }
}

// `toJson` writes only the fields that are set: the bare user has four keys, listed here in the
// sorted order QJsonObject returns. Setting `displayName` and `appAccountToken` makes six, and
// both forms decode back to an equal value.
TEST(Records, AuthUserRoundTrip)
{
    const AuthUserDTO bare = decodeJson<AccountResponse>(bytes({{"user"_L1, user()}})).user;
    const QJsonObject written = bare.toJson();
    EXPECT_EQ(written.keys(),
              (QStringList{"email"_L1, "emailVerified"_L1, "id"_L1, "providers"_L1}));
    EXPECT_EQ(decodeJson<AuthUserDTO>(bytes(written)), bare);

    AuthUserDTO full = bare;
    full.displayName = u"Ann"_s;
    full.appAccountToken = u"A7C1"_s;
    EXPECT_EQ(full.toJson().size(), 6);
    EXPECT_EQ(decodeJson<AuthUserDTO>(bytes(full.toJson())), full);

    // Providers compare as an ordered list, so the same two providers in another order make the
    // users unequal.
    AuthUserDTO reordered = bare;
    reordered.providers = {u"google"_s, u"email"_s};
    AuthUserDTO ordered = bare;
    ordered.providers = {u"email"_s, u"google"_s};
    EXPECT_NE(reordered, ordered);
}

// `displayLabel` uses the name, else the platform followed by " device", else "Unknown device"; an
// empty string is treated the same as a missing one.
TEST(Records, DeviceLabel)
{
    const struct {
        std::optional<QString> name, platform;
        QString label;
    } cases[] = {
        {u"Office Mac"_s, u"macOS"_s, u"Office Mac"_s},
        {u""_s, u"macOS"_s, u"macOS device"_s},
        {std::nullopt, u"macOS"_s, u"macOS device"_s},
        {std::nullopt, u""_s, u"Unknown device"_s},
        {std::nullopt, std::nullopt, u"Unknown device"_s},
    };
    for (const auto &c : cases) {
        DeviceDTO device;
        device.name = c.name;
        device.platform = c.platform;
        EXPECT_EQ(device.displayLabel(), c.label);
    }
}
