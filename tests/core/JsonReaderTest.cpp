/*
 * Pins down the strict JSON reader through three entry points. decodeJson fills a record or throws
 * DecodingError, JsonReader::parseObject gives a QJsonObject or throws, and parseObjectOrEmpty
 * gives an empty object instead of throwing. A syntax error carries an empty key path, while valid
 * text whose value does not fit a field names that field, such as ttlSeconds. Malformed values are
 * planted as an extra member of a wallet reply, so the record's own fields never decide the
 * outcome.
 */
#include "core/JsonReader.h"

#include "core/AccountRecords.h"
#include "core/CatalogueRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// A wallet reply with one more member whose value is `value`: the record ignores the member, so
// only the syntax of the text decides.
QByteArray walletWith(const QByteArray &value)
{
    // For example, walletWith("01") gives {"hasWallet":true,"a":01}.
    return R"({"hasWallet":true,"a":)" + value + "}";
}

// Decodes an email-request reply whose ttlSeconds is the given number text and returns that field.
// Any DecodingError reaches the caller.
std::optional<qint64> ttl(const QByteArray &number)
{
    return decodeJson<EmailRequestResponse>(R"({"ok":true,"ttlSeconds":)" + number + "}")
        .ttlSeconds;
}

} // namespace

TEST(JsonSyntax, TextsThatAreNotJsonAreRefused)
{
    const struct {
        const char *name;
        QByteArray value;
    } cases[] = {
        {"fraction without digits", "2."},
        {"negative fraction without digits", "-2."},
        {"number without integer part", ".2e-3"},
        {"leading zero", "01"},
        {"plus sign", "+1"},
        {"not a number", "NaN"},
        {"infinity", "Infinity"},
        {"beyond a double", "1e400"},
        {"integer below 64 bits", "-9223372036854775809"},
        {"integer above 64 bits", "18446744073709551616"},
        {"unknown escape", R"("\x")"},
        {"upper-case unicode escape", R"("\U0041")"},
        {"escaped lone surrogate", R"("\ud800")"},
        {"raw control character", QByteArray("\"a\x01z\"")},
        {"raw tab", "\"a\tz\""},
        {"raw line break", "\"a\nz\""},
        {"raw NUL", QByteArray("\"a\0z\"", 5)},
        {"invalid UTF-8 byte", "\"a\xFFz\""},
        {"overlong UTF-8", "\"\xC0\xAF\""},
        {"UTF-8 surrogate", "\"\xED\xA0\x80\""},
        {"truncated UTF-8", "\"\xE2\x82\""},
        {"single quotes", "'a'"},
        {"comment", "1 /* one */"},
        {"trailing comma", "[1,]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            decodeJson<WalletResponse>(walletWith(c.value));
            ADD_FAILURE() << "decoded";
        } catch (const DecodingError &error) {
            // A syntax error has no key path, unlike the range errors further down. The reason is
            // printed if the check fails.
            EXPECT_EQ(error.keyPath(), QString()) << qPrintable(error.reason());
        }
        // All three entry points must agree on every bad text: the two parsers throw, and the
        // lenient one yields an empty object.
        EXPECT_THROW(JsonReader::parseObject(walletWith(c.value)), DecodingError);
        EXPECT_TRUE(JsonReader::parseObjectOrEmpty(walletWith(c.value)).isEmpty());
    }
    // Text after the closing brace is refused as well.
    EXPECT_THROW(decodeJson<WalletResponse>(R"({"hasWallet":true} x)"), DecodingError);
}

TEST(JsonSyntax, ValidTextsReadAsWritten)
{
    const auto address = [](const QByteArray &text) {
        return decodeJson<WalletResponse>(R"({"hasWallet":true,"address":)" + text + "}").address;
    };
    // Each escape decodes to its character, and the surrogate pair joins into the single character
    // U+1F310, whereas a lone surrogate is refused above.
    EXPECT_EQ(address(R"("\u0041\t\"\\\/\ud83c\udf10")"), u"A\t\"\\/\U0001F310"_s);
    EXPECT_EQ(address(R"("a\u0000z")"), QString(u"a\0z"_s));
    EXPECT_EQ(address("\"\xC3\xA9\xE2\x82\xAC\""), u"é€"_s);
    EXPECT_EQ(address(R"("")"), u""_s);

    // A leading byte order mark is skipped; of repeated keys the last one counts.
    EXPECT_TRUE(decodeJson<WalletResponse>("\xEF\xBB\xBF{\"hasWallet\":true}").hasWallet);
    EXPECT_TRUE(decodeJson<WalletResponse>(R"({"hasWallet":false,"hasWallet":true})").hasWallet);
    // Keys alike in length and first and last letters stay apart.
    EXPECT_TRUE(decodeJson<WalletResponse>(R"({"hxxxxxxxt":false,"hasWallet":true})").hasWallet);
    EXPECT_TRUE(decodeJson<WalletResponse>(R"({"hasWallet":true,"hxxxxxxxt":false})").hasWallet);
    // Any valid value is accepted in the ignored member, including empty containers, null and
    // negative zero.
    for (const char *value : {"2.0", "0.2e-3", "-2", "1E5", "-0", "[]", "{}", "null"})
        EXPECT_NO_THROW(decodeJson<WalletResponse>(walletWith(value))) << value;
}

TEST(JsonSyntax, IntegersMustFitIn64Bits)
{
    // Both ends of the qint64 range are read exactly.
    EXPECT_EQ(ttl("9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(ttl("-9223372036854775808"), std::numeric_limits<qint64>::min());
    // Integral numbers written with a fraction or an exponent are accepted: 12.0 reads as 12 and
    // 1e2 as 100.
    EXPECT_EQ(ttl("12.0"), 12);
    EXPECT_EQ(ttl("1e2"), 100);
    // These texts are valid JSON but do not fit a qint64 or have a fraction, so the error names
    // ttlSeconds. For example, -9.3e18 lies below the minimum of about -9.22e18.
    for (const char *number :
         {"9223372036854775808", "18446744073709551615", "1e19", "-9.3e18", "12.5", "1e-2"}) {
        try {
            ttl(number);
            ADD_FAILURE() << number << " decoded";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.keyPath(), u"ttlSeconds"_s) << number;
        }
    }
    // One below the minimum is checked only for a throw, because the first test already refuses it
    // as syntax, with an empty path.
    EXPECT_THROW(ttl("-9223372036854775809"), DecodingError);
}

// Objects with more members than any record are searched member by member: the same rules hold.
TEST(JsonSyntax, LargeObjectsReadLikeSmallOnes)
{
    // Forty extra members push the object past the size of any record, so members are looked up
    // one by one.
    QJsonObject wallet{{"address"_L1, "w-1"_L1}};
    for (int i = 0; i < 40; ++i)
        wallet.insert(u"extra%1"_s.arg(i), i);
    const QByteArray body = QJsonDocument(wallet).toJson(QJsonDocument::Compact);
    // chopped(1) drops the closing brace so that a repeated hasWallet pair can be appended; the
    // last value, true, must win.
    const QByteArray withFlag = body.chopped(1) + R"(,"hasWallet":false,"hasWallet":true})";

    const WalletResponse read = decodeJson<WalletResponse>(withFlag);
    EXPECT_TRUE(read.hasWallet);
    EXPECT_EQ(read.address, u"w-1"_s);
    // Without hasWallet, the error names that member.
    try {
        decodeJson<WalletResponse>(body);
        ADD_FAILURE() << "decoded";
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.keyPath(), u"hasWallet"_s);
    }
}

TEST(JsonSyntax, QtValuesOfAReply)
{
    // An integer beyond qint64, such as 18446744073709551615, becomes a double.
    const QJsonObject object = JsonReader::parseObject(
        R"({"a":[1,2.5,"x",null,true,{"b":18446744073709551615}],"c":-9223372036854775808})");
    const QJsonObject expected{{"a"_L1, QJsonArray{1, 2.5, "x"_L1, QJsonValue::Null, true,
                                                   QJsonObject{{"b"_L1, 18446744073709551615.0}}}},
                               {"c"_L1, std::numeric_limits<qint64>::min()}};
    EXPECT_EQ(object, expected);
    // The qint64 minimum stays an exact integer, and toInteger returns it unchanged.
    EXPECT_EQ(object.value("c"_L1).toInteger(), std::numeric_limits<qint64>::min());
    // A top-level array is not an object: the strict parser throws and the lenient one returns
    // empty.
    EXPECT_THROW(JsonReader::parseObject("[]"), DecodingError);
    EXPECT_TRUE(JsonReader::parseObjectOrEmpty("[]").isEmpty());
}
