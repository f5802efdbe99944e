/*
 * Reads the backend's catalogue, wallet and connect replies from JSON into records, and derives
 * the texts a Node shows. Each fromJson reads required fields with text, int64 or boolean and
 * optional ones with the optional readers. What a missing or mistyped key does is left to
 * JsonReader. The display methods fall back from city, country or moniker to the address, cut to
 * whole user-perceived characters with an ellipsis. The qHash overloads fold each field into the
 * seed in a fixed order.
 */
#include "CatalogueRecords.h"

#include <QTextBoundaryFinder>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr char32_t globe = U'\U0001F310';
constexpr char32_t regionalIndicatorA = U'\U0001F1E6';
constexpr char32_t ellipsis = U'\u2026';
constexpr char32_t lastScalar = 0x10FFFF;

bool hasText(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Boundaries between user-perceived characters (extended grapheme clusters).
qsizetype graphemeEnd(const QString &text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    // Stops once the finder runs out (-1). A text with fewer clusters than count is kept whole, so
    // "abc" with count 10 gives 3. A count of 0 gives 0.
    for (int i = 0; i < count && end >= 0; ++i)
        end = finder.toNextBoundary();
    return end < 0 ? text.size() : end;
}

qsizetype graphemeCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // Counts the boundaries after position 0, which is the number of clusters; an empty text
    // counts 0.
    while (finder.toNextBoundary() >= 0)
        ++count;
    return count;
}

QString truncated(const QString &text, int characters)
{
    // The ellipsis is appended even when nothing was cut: a 5-character address gives those 5
    // characters and the ellipsis.
    return text.left(graphemeEnd(text, characters)) + QChar(ellipsis);
}

template<typename T> size_t hashOptional(const std::optional<T> &value, size_t seed)
{
    // Hashing the presence flag tells an unset optional apart from a set one.
    return value ? qHashMulti(seed, true, *value) : qHash(false, seed);
}

} // namespace

Node Node::fromJson(const JsonReader::Object &json)
{
    // Read in the order of the wire keys, so the first bad key is the one reported.
    Node node;
    node.address = json.text("address"_L1);
    node.remoteAddr = json.text("remoteAddr"_L1);
    node.online = json.boolean("online"_L1);
    node.moniker = json.optionalText("moniker"_L1);
    node.country = json.optionalText("country"_L1);
    node.countryCode = json.optionalText("countryCode"_L1);
    node.city = json.optionalText("city"_L1);
    node.latitude = json.optionalDouble("latitude"_L1);
    node.longitude = json.optionalDouble("longitude"_L1);
    node.peers = json.optionalInt64("peers"_L1);
    node.uplink = json.optionalText("uplink"_L1);
    node.downlink = json.optionalText("downlink"_L1);
    node.gigabytePriceDenom = json.optionalText("gigabytePriceDenom"_L1);
    node.gigabytePrice = json.optionalText("gigabytePrice"_L1);
    node.hourlyPrice = json.optionalText("hourlyPrice"_L1);
    node.protocolName = json.optionalText("protocol"_L1);
    return node;
}

QString Node::flagEmoji() const
{
    if (!countryCode)
        return QString::fromUcs4(&globe, 1);
    const QString code = countryCode->toUpper();
    // Counts clusters, not code units. "us" becomes "US" and passes, while one- or three-letter
    // codes get the globe.
    if (graphemeCount(code) != 2)
        return QString::fromUcs4(&globe, 1);
    QString flag;
    for (const char32_t scalar : code.toUcs4()) {
        // Offsets each letter from U+1F1E6, so "US" gives U+1F1FA U+1F1F8. Only results up to
        // U+10FFFF are kept, and if none are, the globe is returned.
        const char32_t symbol = regionalIndicatorA + (scalar - U'A');
        if (symbol <= lastScalar)
            flag += QString::fromUcs4(&symbol, 1);
    }
    return flag.isEmpty() ? QString::fromUcs4(&globe, 1) : flag;
}

QString Node::locationLine() const
{
    QStringList parts;
    // City first, then country, skipping unset or empty ones: a node with only a country gives
    // just the country's name.
    for (const auto &part : {city, country}) {
        if (hasText(part))
            parts.append(*part);
    }
    // With neither known, the full address is returned, not truncated.
    return parts.isEmpty() ? address : parts.join(", "_L1);
}

QString Node::rowTitle() const
{
    if (hasText(city))
        return *city;
    if (hasText(moniker))
        return *moniker;
    return truncated(address, 10);
}

QString Node::shortName() const
{
    if (hasText(country))
        return *country;
    if (hasText(city))
        return *city;
    return truncated(address, 14);
}

size_t qHash(const Node &node, size_t seed)
{
    // Fields are folded in a fixed order, so equal nodes, as operator== compares them, hash equal.
    seed = qHashMulti(seed, node.address, node.remoteAddr);
    seed = hashOptional(node.protocolName, seed);
    seed = qHash(node.online, seed);
    for (const auto *text : {&node.moniker, &node.country, &node.countryCode, &node.city})
        seed = hashOptional(*text, seed);
    seed = hashOptional(node.latitude, seed);
    seed = hashOptional(node.longitude, seed);
    seed = hashOptional(node.peers, seed);
    for (const auto *text : {&node.uplink, &node.downlink, &node.gigabytePriceDenom,
                             &node.gigabytePrice, &node.hourlyPrice})
        seed = hashOptional(*text, seed);
    return seed;
}

NodesResponse NodesResponse::fromJson(const JsonReader::Object &json)
{
    // count is read as sent; it is not derived from the length of the nodes list.
    return {json.int64("count"_L1), json.list<Node>("nodes"_L1)};
}

WalletResponse WalletResponse::fromJson(const JsonReader::Object &json)
{
    return {json.boolean("hasWallet"_L1), json.optionalText("address"_L1)};
}

WgConfig WgConfig::fromJson(const JsonReader::Object &json)
{
    // The braces initialise WgConfig's members by position and run left to right, so this order
    // must follow the struct's declaration order.
    return {json.textList("address"_L1),
            json.textList("dns"_L1),
            json.text("serverPublicKey"_L1),
            json.text("host"_L1),
            json.int64("port"_L1),
            json.textList("allowedIps"_L1),
            json.int64("persistentKeepalive"_L1)};
}

ConnectResponse ConnectResponse::fromJson(const JsonReader::Object &json)
{
    return {json.text("sessionId"_L1), json.text("nodeAddress"_L1),
            json.record<WgConfig>("wgConfig"_L1)};
}

size_t qHash(const NodeGroup &group, size_t seed)
{
    // The node list is hashed element by element through the Node overload above.
    return qHashMulti(seed, group.id, group.name, group.flag, group.nodes);
}
