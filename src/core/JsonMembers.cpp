/*
 * Indexes the members of one parsed JSON object for lookup by key. The constructor fills a 64-slot
 * open-addressing table for objects of at most 32 members; each slot holds an entry's position
 * plus one, so 0 marks an empty slot. find hashes a short tag of the key to a slot and probes
 * linearly; larger objects skip the table and scan every member. Keys and values point into the
 * parser's memory, so a Members must not outlive the parsed document.
 */
#include "JsonMembers.h"

#include <cstring>

namespace JsonReader {

namespace {

// Length and first and last letters: enough to tell the keys of a record apart.
quint32 tagOf(std::string_view key)
{
    if (key.empty())
        return 0;
    // Example: "name" gives 4 << 16 | 'n' << 8 | 'e'. Keys of the same length and ends share a
    // tag, so sameKey still confirms.
    return quint32(key.size()) << 16 | quint32(quint8(key.front())) << 8 |
           quint32(quint8(key.back()));
}

template<typename Word> Word word(std::string_view text, std::size_t at)
{
    Word value;
    // memcpy reads a word at any byte offset, aligned or not.
    std::memcpy(&value, text.data() + at, sizeof value);
    return value;
}

// Keys are short: comparing them a word at a time in place beats calling memcmp.
bool sameKey(std::string_view a, std::string_view b)
{
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    if (size >= sizeof(quint64)) {
        // Whole words before the last; the final compare takes the last eight bytes, overlapping
        // the loop. For 11 bytes: bytes 0 to 7, then 3 to 10.
        for (std::size_t i = 0; i + sizeof(quint64) < size; i += sizeof(quint64)) {
            if (word<quint64>(a, i) != word<quint64>(b, i))
                return false;
        }
        return word<quint64>(a, size - sizeof(quint64)) == word<quint64>(b, size - sizeof(quint64));
    }
    if (size >= sizeof(quint32)) {
        // Four to seven bytes: two four-byte words that overlap cover every byte.
        return word<quint32>(a, 0) == word<quint32>(b, 0) &&
               word<quint32>(a, size - sizeof(quint32)) == word<quint32>(b, size - sizeof(quint32));
    }
    return a == b;
}

} // namespace

Members::Members(const simdjson::dom::object &object)
    : m_object(object)
    , m_indexed(object.size() <= maxIndexed)
{
    // More than 32 members: find falls back to scan, and the table stays empty.
    if (!m_indexed)
        return;
    for (auto field = object.begin(); field != object.end(); ++field)
        index(field.key(), field.value());
}

// The high bits of a multiplicative hash: they depend on every bit of the tag.
std::size_t Members::slotOf(quint32 tag)
{
    // The top slotBits bits of the 32-bit product, so a slot from 0 to 63.
    return (tag * 0x9E3779B1u) >> (32 - slotBits);
}

std::optional<simdjson::dom::element> Members::find(QLatin1StringView key) const
{
    const std::string_view name(key.data(), static_cast<std::size_t>(key.size()));
    if (!m_indexed)
        return scan(name);
    const quint32 tag = tagOf(name);
    // With at most 32 entries in 64 slots, the probe always reaches an empty slot and ends.
    for (std::size_t slot = slotOf(tag); m_slots[slot] != 0; slot = (slot + 1) % slotCount) {
        const Entry &entry = m_entries[m_slots[slot] - 1];
        if (entry.tag == tag && sameKey(entry.key, name))
            return entry.value;
    }
    return std::nullopt;
}

void Members::index(std::string_view key, simdjson::dom::element value)
{
    const quint32 tag = tagOf(key);
    std::size_t slot = slotOf(tag);
    for (; m_slots[slot] != 0; slot = (slot + 1) % slotCount) {
        Entry &entry = m_entries[m_slots[slot] - 1];
        // A repeated key overwrites the earlier value, so the last one wins, as in scan.
        if (entry.tag == tag && sameKey(entry.key, key)) {
            entry.value = value;
            return;
        }
    }
    m_entries.append({tag, key, value});
    // The position plus one fits in quint8, since there are at most 32 entries.
    m_slots[slot] = static_cast<quint8>(m_entries.size());
}

std::optional<simdjson::dom::element> Members::scan(std::string_view name) const
{
    std::optional<simdjson::dom::element> found;
    for (auto field = m_object.begin(); field != m_object.end(); ++field) {
        // The scan goes on after a match, so a later repeat of the key wins.
        if (field.key_equals(name))
            found = field.value();
    }
    return found;
}

} // namespace JsonReader
