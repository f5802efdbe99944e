/*
 * Derives the node list, the country groups and the automatic node pick from the loaded nodes.
 * filteredNodes keeps one protocol family and puts online nodes before offline ones, each part
 * ordered by short name. nodeGroups takes that list, buckets it by groupKey, orders each bucket by
 * online state and then peers, and sorts the buckets with compareGroups. bestNode picks from the
 * same filtered list, and limitAfterShowing raises the display limit when a row near the end of
 * the shown groups comes into view.
 */
#include "NodeCatalogue.h"

#include "core/Blanks.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <limits>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace {

bool hasNonBlank(const QString &text)
{
    // Counts as blank only when every code unit is blank, so an empty string also yields false.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !Blanks::isBlank(c); });
}

// The user-perceived characters of `text`.
QStringList characters(const QString &text)
{
    // Each part runs from the previous grapheme boundary to the next one, so a base letter and its
    // combining marks stay together. An empty text gives an empty list.
    QStringList parts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        parts.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return parts;
}

bool isLetter(const QString &character)
{
    // Only the first code point is tested, so a letter followed by combining marks still counts.
    // An empty string yields code point 0, which is not a letter.
    return QChar::isLetter(character.toUcs4().value(0));
}

// Exactly two characters, both letters of any script.
bool isTwoLetterCode(const QString &code)
{
    // Both code units lie below the combining-mark block and neither is a surrogate. The two units
    // are tested directly, with no grapheme segmentation.
    if (code.size() == 2 && code[0].unicode() < 0x300 && code[1].unicode() < 0x300)
        return code[0].isLetter() && code[1].isLetter();
    if (code.size() < 2)
        return false;
    // Slower path for codes that may hold surrogate pairs or combining marks, such as two letters
    // that each carry an accent.
    const QStringList parts = characters(code);
    return parts.size() == 2 && isLetter(parts[0]) && isLetter(parts[1]);
}

// Strict weak order for stable_sort: online first, then by peerRank, so nodes without a peer count
// go last within their online state.
bool onlineThenFewerPeers(const Node &a, const Node &b)
{
    if (a.online != b.online)
        return a.online;
    return NodeCatalogue::peerRank(a) < NodeCatalogue::peerRank(b);
}

bool holdsOnlineNode(const NodeGroup &group)
{
    return std::any_of(group.nodes.cbegin(), group.nodes.cend(),
                       [](const Node &node) { return node.online; });
}

// An empty group ranks like a node without peers, which puts it behind every group with a counted
// first node.
qint64 firstPeerRank(const NodeGroup &group)
{
    return group.nodes.isEmpty() ? std::numeric_limits<qint64>::max()
                                 : NodeCatalogue::peerRank(group.nodes.first());
}

// The position of each of `labels` in label order; labels that compare the same share one.
std::vector<int> labelRanks(const QStringList &labels)
{
    const LabelOrder order;
    // Indices are sorted instead of the labels, so each rank can be written back to the label's
    // original position.
    std::vector<qsizetype> sorted(static_cast<size_t>(labels.size()));
    std::iota(sorted.begin(), sorted.end(), 0);
    std::sort(sorted.begin(), sorted.end(),
              [&](qsizetype a, qsizetype b) { return order.before(labels[a], labels[b]); });
    std::vector<int> ranks(sorted.size());
    int rank = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Dense ranking: the rank rises only when the previous label comes strictly before this
        // one. For example, ["b", "A", "a"] gives ranks [1, 0, 0], because the case-insensitive
        // collator treats "A" and "a" as the same.
        if (i > 0 && order.before(labels[sorted[i - 1]], labels[sorted[i]]))
            ++rank;
        ranks[static_cast<size_t>(sorted[i])] = rank;
    }
    return ranks;
}

} // namespace

LabelOrder::LabelOrder()
{
    // Case is ignored, so labels differing only in letter case compare the same and keep their
    // input order under a stable sort.
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

namespace NodeCatalogue {

qint64 peerRank(const Node &node)
{
    // A missing count becomes the largest qint64, so it sorts after any real count.
    return node.peers.value_or(std::numeric_limits<qint64>::max());
}

QList<Node> filteredNodes(const QList<Node> &nodes, const QString &protocolFilter)
{
    const bool byProtocol =
        protocolFilter == QLatin1String("wireguard") || protocolFilter == QLatin1String("v2ray");
    // Nodes share few short names: order the names once, then sort by their positions.
    struct Entry {
        // Points into `nodes`, which outlives this function, so no node is copied until the result
        // is built.
        const Node *node;
        // Index into `names`. Nodes with the same short name share one entry, so the collator
        // ranks each distinct name only once.
        qsizetype name;
        int key = 0; // online first, then the name's rank
    };
    std::vector<Entry> kept;
    kept.reserve(nodes.size());
    std::unordered_map<QString, qsizetype> nameIndex;
    QStringList names;
    for (const Node &node : nodes) {
        if (byProtocol && node.protocolName != protocolFilter)
            continue;
        const QString name = node.shortName();
        const auto [found, isNew] = nameIndex.try_emplace(name, names.size());
        if (isNew)
            names.append(name);
        kept.push_back({&node, found->second});
    }

    const std::vector<int> ranks = labelRanks(names);
    const int offline = static_cast<int>(names.size());
    for (Entry &entry : kept)
        entry.key = ranks[static_cast<size_t>(entry.name)] + (entry.node->online ? 0 : offline);
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Entry &a, const Entry &b) { return a.key < b.key; });

    QList<Node> result;
    result.reserve(static_cast<qsizetype>(kept.size()));
    for (const Entry &entry : kept)
        result.append(*entry.node);
    return result;
}

std::optional<QString> groupKey(const Node &node)
{
    // An empty or blank code says nothing; keying by it would merge unrelated countries.
    const bool hasCode = node.countryCode && hasNonBlank(*node.countryCode);
    QString code;
    if (hasCode) {
        // The code is uppercased before the check, so "de" and "DE" end up under the same key.
        code = node.countryCode->toUpper();
        if (isTwoLetterCode(code))
            return code;
    }
    if (node.country && hasNonBlank(*node.country))
        return hasCode ? code : *node.country;
    return std::nullopt;
}

QList<NodeGroup> nodeGroups(const QList<Node> &filtered)
{
    struct Members {
        QString key;
        std::vector<const Node *> nodes;
    };
    std::vector<Members> members;
    std::unordered_map<QString, size_t> indexOfKey;
    for (const Node &node : filtered) {
        const std::optional<QString> key = groupKey(node);
        if (!key)
            continue;
        // Groups are first collected in order of first appearance; the stable sort at the end then
        // decides their display order.
        const auto [found, isNew] = indexOfKey.try_emplace(*key, members.size());
        if (isNew)
            members.push_back({*key, {}});
        members[found->second].nodes.push_back(&node);
    }

    QList<NodeGroup> groups;
    groups.reserve(static_cast<qsizetype>(members.size()));
    for (Members &group : members) {
        std::stable_sort(group.nodes.begin(), group.nodes.end(),
                         [](const Node *a, const Node *b) { return onlineThenFewerPeers(*a, *b); });
        NodeGroup &built = groups.emplace_back();
        built.id = group.key;
        // After the sort, front() is the best node, and every bucket holds at least one node. The
        // group therefore takes its label and flag from its best node.
        built.name = group.nodes.front()->shortName();
        built.flag = group.nodes.front()->flagEmoji();
        built.nodes.reserve(static_cast<qsizetype>(group.nodes.size()));
        for (const Node *node : group.nodes)
            built.nodes.append(*node);
    }
    const LabelOrder order;
    std::stable_sort(groups.begin(), groups.end(), [&](const NodeGroup &a, const NodeGroup &b) {
        return compareGroups(a, b, order);
    });
    return groups;
}

bool compareGroups(const NodeGroup &a, const NodeGroup &b, const LabelOrder &order)
{
    const bool aOnline = holdsOnlineNode(a);
    if (aOnline != holdsOnlineNode(b))
        return aOnline;
    // Each group is already sorted online first and then by peers, so its first node carries the
    // fewest peers among its online nodes.
    const qint64 aPeers = firstPeerRank(a);
    const qint64 bPeers = firstPeerRank(b);
    if (aPeers != bPeers)
        return aPeers < bPeers;
    return order.before(a.name, b.name);
}

std::optional<Node> bestNode(const QList<Node> &filtered)
{
    const Node *best = nullptr;
    for (const Node &node : filtered) {
        // Because the comparison is strict, the earliest node wins a tie. The first online node is
        // also kept when no online node has a peer count.
        if (node.online && (!best || peerRank(node) < peerRank(*best)))
            best = &node;
    }
    if (best)
        return *best;
    // With no online node, the first node is returned whatever its state.
    if (!filtered.isEmpty())
        return filtered.first();
    return std::nullopt;
}

bool groupContainsActiveNode(const NodeGroup &group, const std::optional<Node> &activeNode)
{
    if (!activeNode)
        return false;
    // Nodes match by address alone, whatever their other fields.
    return std::any_of(group.nodes.cbegin(), group.nodes.cend(),
                       [&](const Node &node) { return node.address == activeNode->address; });
}

qint64 limitAfterShowing(const QList<NodeGroup> &groups, qint64 displayLimit,
                         const QString &groupId)
{
    const qint64 count = groups.size();
    if (displayLimit >= count)
        return displayLimit;
    // A negative limit shows nothing. The search range is then empty, and the limit comes back
    // unchanged.
    const qint64 shown = std::max<qint64>(displayLimit, 0);
    const auto end = groups.cbegin() + shown;
    const auto found = std::find_if(groups.cbegin(), end,
                                    [&](const NodeGroup &group) { return group.id == groupId; });
    if (found == end)
        return displayLimit;
    // For example, with 10 groups shown out of 25, a row at index 7, 8 or 9 raises the limit to
    // 20, while one at index 6 leaves it at 10.
    const qint64 threshold = shown >= 3 ? shown - 3 : 0;
    if (found - groups.cbegin() < threshold)
        return displayLimit;
    return std::min(displayLimit + 10, count);
}

} // namespace NodeCatalogue
