/*
 * Reads each language's code, region, native name and English name from one table indexed by the
 * enumeration value, and builds the flag from the region's two letters.
 */
#include "AppLanguage.h"

#include <array>

namespace {

struct Details {
    const char *code;
    const char *region;
    const char *nativeName;
    const char *englishName;
};

// The row order must match AppLanguage::Value, because detailsOf indexes rows by the value and
// fromCode turns a row index back into one.
constexpr std::array<Details, 10> details{{
    {"en", "US", "English", "English"},
    {"es", "ES", "Español", "Spanish"},
    {"de", "DE", "Deutsch", "German"},
    {"pt", "PT", "Português", "Portuguese"},
    {"ja", "JP", "日本語", "Japanese"},
    {"ko", "KR", "한국어", "Korean"},
    {"ru", "RU", "Русский", "Russian"},
    {"it", "IT", "Italiano", "Italian"},
    {"fr", "FR", "Français", "French"},
    {"sv", "SE", "Svenska", "Swedish"},
}};

const Details &detailsOf(AppLanguage language)
{
    // at() throws for a value outside the table instead of reading past its end.
    return details.at(AppLanguage::Value(language));
}

// The regional indicator for 'A' is U+1F1E6; the others follow in alphabetical order.
char32_t regionalIndicator(char letter)
{
    // Only the upper-case letters A to Z map here: "SE" gives U+1F1F8 and U+1F1EA.
    return U'\U0001F1E6' + static_cast<char32_t>(letter - 'A');
}

} // namespace

QString AppLanguage::code() const
{
    return QString::fromLatin1(detailsOf(*this).code);
}

QString AppLanguage::flag() const
{
    const char *region = detailsOf(*this).region;
    const std::array<char32_t, 2> symbols{regionalIndicator(region[0]),
                                          regionalIndicator(region[1])};
    return QString::fromUcs4(symbols.data(), symbols.size());
}

QString AppLanguage::nativeName() const
{
    // Native names hold characters outside Latin-1, so they are decoded as UTF-8, while the ASCII
    // codes and English names are read as Latin-1.
    return QString::fromUtf8(detailsOf(*this).nativeName);
}

QString AppLanguage::englishName() const
{
    return QString::fromLatin1(detailsOf(*this).englishName);
}

std::optional<AppLanguage> AppLanguage::fromCode(QStringView code)
{
    for (size_t index = 0; index < details.size(); ++index) {
        // The match is exact and case-sensitive: "EN" or "en-US" finds nothing.
        if (code == QLatin1StringView(details[index].code))
            return AppLanguage(static_cast<Value>(index));
    }
    return std::nullopt;
}

QList<AppLanguage> AppLanguage::allCases()
{
    // Written out by hand, so it must follow the enumeration if a language is added.
    return {en, es, de, pt, ja, ko, ru, it, fr, sv};
}
