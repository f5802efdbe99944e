/*
 * Builds the node catalogue once, in the NodeFixture constructor. One Sequence with a fixed
 * starting state feeds every random choice in a set order: the place for later nodes, then each
 * field in nodeJson. Any change to the number or order of draws therefore changes every node after
 * it. The first nodes take each place in turn, later ones draw places by weight, and blankLocation
 * then empties some location fields. find, failoverFor and listing only read the finished list.
 */
#include "NodeFixture.h"

#include <QJsonArray>
#include <QLatin1StringView>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each percentage is checked per node with chance(), so the real counts vary around these shares.
constexpr int nodeCount = 300;
constexpr int wireguardPercent = 70;
constexpr int offlinePercent = 15;
constexpr int noPeerCountPercent = 10;
constexpr int noPricePercent = 20;
constexpr int noMonikerPercent = 10;

struct Place {
    const char *countryCode;
    const char *country;
    const char *city; // UTF-8
    double latitude;
    double longitude;
    int weight; // how many nodes a place draws, relative to the others
};

// 79 cities in 60 countries; every place gets one node, the rest follow the weights.
constexpr std::array places{
    Place{"US", "United States", "New York", 40.71, -74.01, 6},
    Place{"US", "United States", "Los Angeles", 34.05, -118.24, 4},
    Place{"US", "United States", "Chicago", 41.88, -87.63, 3},
    Place{"US", "United States", "Dallas", 32.78, -96.80, 3},
    Place{"CA", "Canada", "Toronto", 43.65, -79.38, 3},
    Place{"CA", "Canada", "Montreal", 45.50, -73.57, 2},
    Place{"CA", "Canada", "Vancouver", 49.28, -123.12, 2},
    Place{"MX", "Mexico", "Mexico City", 19.43, -99.13, 1},
    Place{"BR", "Brazil", "São Paulo", -23.55, -46.63, 2},
    Place{"BR", "Brazil", "Rio de Janeiro", -22.91, -43.17, 1},
    Place{"AR", "Argentina", "Buenos Aires", -34.60, -58.38, 1},
    Place{"CL", "Chile", "Santiago", -33.45, -70.67, 1},
    Place{"CO", "Colombia", "Bogotá", 4.71, -74.07, 1},
    Place{"PE", "Peru", "Lima", -12.05, -77.04, 1},
    Place{"GB", "United Kingdom", "London", 51.51, -0.13, 6},
    Place{"GB", "United Kingdom", "Manchester", 53.48, -2.24, 2},
    Place{"IE", "Ireland", "Dublin", 53.35, -6.26, 2},
    Place{"FR", "France", "Paris", 48.86, 2.35, 4},
    Place{"FR", "France", "Marseille", 43.30, 5.37, 1},
    Place{"DE", "Germany", "Frankfurt", 50.11, 8.68, 6},
    Place{"DE", "Germany", "Berlin", 52.52, 13.40, 4},
    Place{"DE", "Germany", "Munich", 48.14, 11.58, 2},
    Place{"NL", "Netherlands", "Amsterdam", 52.37, 4.90, 6},
    Place{"NL", "Netherlands", "Rotterdam", 51.92, 4.48, 1},
    Place{"BE", "Belgium", "Brussels", 50.85, 4.35, 1},
    Place{"LU", "Luxembourg", "Luxembourg", 49.61, 6.13, 1},
    Place{"CH", "Switzerland", "Zurich", 47.38, 8.54, 2},
    Place{"CH", "Switzerland", "Geneva", 46.20, 6.14, 1},
    Place{"AT", "Austria", "Vienna", 48.21, 16.37, 1},
    Place{"ES", "Spain", "Madrid", 40.42, -3.70, 2},
    Place{"ES", "Spain", "Barcelona", 41.39, 2.17, 1},
    Place{"PT", "Portugal", "Lisbon", 38.72, -9.14, 1},
    Place{"IT", "Italy", "Milan", 45.46, 9.19, 2},
    Place{"IT", "Italy", "Rome", 41.90, 12.50, 1},
    Place{"DK", "Denmark", "Copenhagen", 55.68, 12.57, 1},
    Place{"SE", "Sweden", "Stockholm", 59.33, 18.07, 2},
    Place{"SE", "Sweden", "Gothenburg", 57.71, 11.97, 1},
    Place{"NO", "Norway", "Oslo", 59.91, 10.75, 1},
    Place{"FI", "Finland", "Helsinki", 60.17, 24.94, 2},
    Place{"IS", "Iceland", "Reykjavík", 64.15, -21.94, 1},
    Place{"EE", "Estonia", "Tallinn", 59.44, 24.75, 1},
    Place{"LV", "Latvia", "Riga", 56.95, 24.11, 1},
    Place{"LT", "Lithuania", "Vilnius", 54.69, 25.28, 1},
    Place{"PL", "Poland", "Warsaw", 52.23, 21.01, 2},
    Place{"CZ", "Czechia", "Prague", 50.08, 14.44, 1},
    Place{"SK", "Slovakia", "Bratislava", 48.15, 17.11, 1},
    Place{"HU", "Hungary", "Budapest", 47.50, 19.04, 1},
    Place{"RO", "Romania", "Bucharest", 44.43, 26.10, 2},
    Place{"BG", "Bulgaria", "Sofia", 42.70, 23.32, 1},
    Place{"GR", "Greece", "Athens", 37.98, 23.73, 1},
    Place{"RS", "Serbia", "Belgrade", 44.79, 20.45, 1},
    Place{"HR", "Croatia", "Zagreb", 45.81, 15.98, 1},
    Place{"SI", "Slovenia", "Ljubljana", 46.06, 14.51, 1},
    Place{"UA", "Ukraine", "Kyiv", 50.45, 30.52, 1},
    Place{"TR", "Türkiye", "Istanbul", 41.01, 28.98, 1},
    Place{"IL", "Israel", "Tel Aviv", 32.09, 34.78, 1},
    Place{"AE", "United Arab Emirates", "Dubai", 25.20, 55.27, 2},
    Place{"ZA", "South Africa", "Johannesburg", -26.20, 28.05, 1},
    Place{"ZA", "South Africa", "Cape Town", -33.92, 18.42, 1},
    Place{"EG", "Egypt", "Cairo", 30.04, 31.24, 1},
    Place{"NG", "Nigeria", "Lagos", 6.52, 3.38, 1},
    Place{"KE", "Kenya", "Nairobi", -1.29, 36.82, 1},
    Place{"MA", "Morocco", "Casablanca", 33.57, -7.59, 1},
    Place{"IN", "India", "Mumbai", 19.08, 72.88, 2},
    Place{"IN", "India", "Bangalore", 12.97, 77.59, 1},
    Place{"SG", "Singapore", "Singapore", 1.35, 103.82, 5},
    Place{"MY", "Malaysia", "Kuala Lumpur", 3.14, 101.69, 1},
    Place{"TH", "Thailand", "Bangkok", 13.76, 100.50, 1},
    Place{"VN", "Vietnam", "Ho Chi Minh City", 10.82, 106.63, 1},
    Place{"ID", "Indonesia", "Jakarta", -6.21, 106.85, 1},
    Place{"PH", "Philippines", "Manila", 14.60, 120.98, 1},
    Place{"HK", "Hong Kong", "Hong Kong", 22.32, 114.17, 2},
    Place{"TW", "Taiwan", "Taipei", 25.03, 121.57, 1},
    Place{"JP", "Japan", "Tokyo", 35.68, 139.69, 4},
    Place{"JP", "Japan", "Osaka", 34.69, 135.50, 1},
    Place{"KR", "South Korea", "Seoul", 37.57, 126.98, 2},
    Place{"AU", "Australia", "Sydney", -33.87, 151.21, 2},
    Place{"AU", "Australia", "Melbourne", -37.81, 144.96, 1},
    Place{"NZ", "New Zealand", "Auckland", -36.85, 174.76, 1},
};

// A small fixed-seed generator (splitmix64), so every run lists the same nodes.
class Sequence {
public:
    quint64 next()
    {
        // The state advances on every call, so the output depends only on how many values were
        // drawn before.
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to bound − 1; bound must be positive, since a zero bound divides by zero.
    int below(int bound) { return static_cast<int>(next() % static_cast<quint64>(bound)); }
    // chance(15) is true when below(100) gives 0 to 14, 15 of the 100 outcomes.
    bool chance(int percent) { return below(100) < percent; }
    // `value` moved by at most `spread` either way, rounded to four decimals.
    double near(double value, double spread)
    {
        // unit runs from −1.0 to 1.0 in steps of 0.0001; for example value 40.71, spread 0.2 and
        // unit 0.5 give 40.81.
        const double unit = static_cast<double>(below(20001) - 10000) / 10000.0;
        return std::round((value + unit * spread) * 10000.0) / 10000.0;
    }

private:
    quint64 m_state = 0x48616C766578ULL;
};

// Computed at compile time by summing every place weight, and used as the range for weightedPlace.
constexpr int totalWeight = [] {
    int total = 0;
    for (const Place &place : places)
        total += place.weight;
    return total;
}();

const Place &weightedPlace(Sequence &sequence)
{
    // Walks the places and subtracts each weight until pick falls inside one. For example, pick 7
    // skips New York (weight 6, leaving 1) and lands on Los Angeles (weight 4).
    int pick = sequence.below(totalWeight);
    for (const Place &place : places) {
        if (pick < place.weight)
            return place;
        pick -= place.weight;
    }
    return places.front();
}

// Looks like an address on the node network: a prefix and 38 characters of a base-32 alphabet.
QString nodeAddress(Sequence &sequence)
{
    // 32 characters, so below(32) indexes every one of them. The address is "node1" plus 38 drawn
    // characters, 43 characters in all.
    static constexpr char alphabet[] = "023456789acdefghjklmnpqrstuvwxyz";
    QString address = u"node1"_s;
    for (int i = 0; i < 38; ++i)
        address += QLatin1Char(alphabet[sequence.below(32)]);
    return address;
}

// 198.51.100.1 to .254, then 203.0.113.1 onwards: both ranges are reserved for documentation.
QString documentationHost(int index)
{
    if (index < 254)
        return u"198.51.100.%1"_s.arg(index + 1);
    return u"203.0.113.%1"_s.arg(index - 253);
}

QJsonObject nodeJson(int index, const Place &place, const QString &host, Sequence &sequence)
{
    // Drawn first because the peer count below depends on it.
    const bool online = !sequence.chance(offlinePercent);
    // Values are drawn in the order these entries appear, which fixes the sequence position of
    // every later draw. The port is 7000 to 8999, and uplink and downlink are 10,000,000 to
    // 999,999,999, sent as strings.
    QJsonObject node{
        {"address"_L1, nodeAddress(sequence)},
        {"remoteAddr"_L1, u"https://%1:%2"_s.arg(host).arg(7000 + sequence.below(2000))},
        {"protocol"_L1, sequence.chance(wireguardPercent) ? u"wireguard"_s : u"v2ray"_s},
        {"online"_L1, online},
        {"country"_L1, QString::fromUtf8(place.country)},
        {"countryCode"_L1, QString::fromLatin1(place.countryCode)},
        {"city"_L1, QString::fromUtf8(place.city)},
        {"latitude"_L1, sequence.near(place.latitude, 0.2)},
        {"longitude"_L1, sequence.near(place.longitude, 0.2)},
        {"uplink"_L1, QString::number(10'000'000 + sequence.below(990'000'000))},
        {"downlink"_L1, QString::number(10'000'000 + sequence.below(990'000'000))},
    };
    // The moniker uses the place's own country code, so nodes later blanked by blankLocation still
    // get one, for example "node-de-120".
    if (!sequence.chance(noMonikerPercent))
        node.insert("moniker"_L1,
                    u"node-%1-%2"_s.arg(QString::fromLatin1(place.countryCode).toLower())
                        .arg(index, 3, 10, QLatin1Char('0')));
    // A missing peer count comes both ways a backend sends it: left out, or null.
    if (!sequence.chance(noPeerCountPercent))
        node.insert("peers"_L1, online ? sequence.below(120) : 0);
    else if (index % 2 == 0)
        node.insert("peers"_L1, QJsonValue::Null);
    // The three price fields come together or not at all.
    if (!sequence.chance(noPricePercent)) {
        node.insert("gigabytePriceDenom"_L1, u"uhvx"_s);
        node.insert("gigabytePrice"_L1, QString::number(1'000'000 + sequence.below(9'000'000)));
        node.insert("hourlyPrice"_L1, QString::number(100'000 + sequence.below(900'000)));
    }
    return node;
}

// A few nodes whose location the backend does not know in full.
void blankLocation(int index, QJsonObject &node)
{
    // Nodes that fill each place once are never blanked. Among later indexes, 100, 150, 200 and
    // 250 lose their country and country code, and 125, 175, 225 and 275 lose their city.
    const int placeCount = static_cast<int>(places.size());
    if (index < placeCount)
        return;
    if (index % 50 == 0) {
        // The country is kept as an empty string, but the country code is removed outright, so
        // both ways of a missing field occur.
        node.insert("country"_L1, QString());
        node.remove("countryCode"_L1);
    } else if (index % 50 == 25) {
        node.insert("city"_L1, QString());
    }
}

} // namespace

QString FixtureNode::address() const
{
    return json.value("address"_L1).toString();
}

QString FixtureNode::protocol() const
{
    return json.value("protocol"_L1).toString();
}

bool FixtureNode::online() const
{
    return json.value("online"_L1).toBool();
}

qint64 FixtureNode::load() const
{
    return json.value("peers"_L1).toInteger();
}

NodeFixture::NodeFixture()
{
    Sequence sequence;
    m_nodes.reserve(nodeCount);
    for (int index = 0; index < nodeCount; ++index) {
        // The first places.size() nodes take the places in order without a draw, so every place
        // appears at least once; only later nodes use weightedPlace.
        const bool everyPlaceOnce = index < static_cast<int>(places.size());
        const Place &place =
            everyPlaceOnce ? places.at(static_cast<size_t>(index)) : weightedPlace(sequence);
        const QString host = documentationHost(index);
        QJsonObject node = nodeJson(index, place, host, sequence);
        blankLocation(index, node);
        m_nodes.append({node, host});
    }
}

// A linear scan that returns the first node with that address, or nullptr when none has it.
const FixtureNode *NodeFixture::find(const QString &address) const
{
    for (const FixtureNode &node : m_nodes) {
        if (node.address() == address)
            return &node;
    }
    return nullptr;
}

// Scans the whole catalogue, so the node passed in can be returned itself if it is online and
// least busy. Ties keep the earliest node because the comparison is strict.
const FixtureNode *NodeFixture::failoverFor(const FixtureNode &node) const
{
    const FixtureNode *best = nullptr;
    for (const FixtureNode &candidate : m_nodes) {
        if (!candidate.online() || candidate.protocol() != node.protocol())
            continue;
        if (!best || candidate.load() < best->load())
            best = &candidate;
    }
    return best;
}

QJsonObject NodeFixture::listing() const
{
    // count is the array's size, so it always equals the number of listed nodes.
    QJsonArray nodes;
    for (const FixtureNode &node : m_nodes)
        nodes.append(node.json);
    return {{"count"_L1, nodes.size()}, {"nodes"_L1, nodes}};
}
