#pragma once

#include <QLatin1StringView>
#include <QVarLengthArray>
#include <array>
#include <optional>
#include <simdjson.h>
#include <string_view>

namespace JsonReader {

// The members of one parsed object, indexed once so that reading a record's fields does not walk
// the parsed object again for each key. Objects larger than any record are searched member by
// member instead, which keeps the index small and its worst case bounded.
class Members {
public:
    explicit Members(const simdjson::dom::object &object);

    // The member `key`; none when absent. The last of repeated keys wins.
    std::optional<simdjson::dom::element> find(QLatin1StringView key) const;

private:
    // Open addressing in a table at most half full.
    static constexpr int slotBits = 6;
    static constexpr std::size_t slotCount = std::size_t(1) << slotBits;
    static constexpr std::size_t maxIndexed = slotCount / 2;

    struct Entry {
        quint32 tag;
        std::string_view key;
        simdjson::dom::element value;
    };

    static std::size_t slotOf(quint32 tag);
    void index(std::string_view key, simdjson::dom::element value);
    std::optional<simdjson::dom::element> scan(std::string_view name) const;

    simdjson::dom::object m_object;
    bool m_indexed = false;
    std::array<quint8, slotCount> m_slots{};
    QVarLengthArray<Entry, maxIndexed> m_entries;
};

} // namespace JsonReader
