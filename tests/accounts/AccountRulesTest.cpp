/*
 * Checks the pure functions the account screen formats with: header initials and name, whether an
 * address is shown, the sign-in methods line, device icons, date parsing, relative times,
 * subtitles, counts and removal texts. Each test walks a table of inputs and expected strings.
 * Every time-dependent call is given the fixed now and an explicit locale, so results never depend
 * on the clock. Looked-up texts follow the interface language set by LanguageScope, while digits
 * and units follow the QLocale argument.
 */
#include "accounts/AccountRules.h"

#include "accounts/DeviceActivity.h"
#include "support/LanguageScope.h"

#include <gtest/gtest.h>

namespace {

using namespace AccountRules;

// Builds a user with a fixed id; only the display name, address and providers vary between cases.
AuthUserDTO makeUser(std::optional<QString> displayName,
                     const QString &email = u"zoe@example.org"_qs,
                     const QStringList &providers = {})
{
    AuthUserDTO user;
    user.id = u"u-1"_qs;
    user.email = email;
    user.displayName = std::move(displayName);
    user.providers = providers;
    return user;
}

// Builds a device with a fixed token and, unless one is given, no name, so texts fall back on the
// platform.
DeviceDTO makeDevice(std::optional<QString> platform, std::optional<QString> lastSeen,
                     std::optional<QString> name = {})
{
    DeviceDTO device;
    device.token = u"dev-1"_qs;
    device.platform = std::move(platform);
    device.lastSeen = std::move(lastSeen);
    device.name = std::move(name);
    return device;
}

// Fixed reference instant in UTC; every relative time below is measured from it.
const QDateTime now(QDate(2025, 3, 1), QTime(12, 15, 30), Qt::UTC);
// These locales fix number and time formatting apart from the interface language.
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

TEST(AccountHeaderRules, InitialsAndNameComeFromTheDisplayNameThenTheAddress)
{
    // The table shows the rules. Names are trimmed, and words are split on spaces only, so tabs
    // leave one word and give A. The first letters of at most two words are uppercased, and an
    // emoji made of several code points counts as one letter. Without a name, the address's first
    // letter stands in. An empty address gives no initials, and no user gives ?.
    struct Case {
        std::optional<AuthUserDTO> user;
        QString initials;
        QString name;
    };
    const QString noName = u"Your account"_qs;
    // clang-format off
    const std::vector<Case> cases{
        {makeUser(u"  ada  lovelace byron "_qs),    u"AL"_qs,  u"ada  lovelace byron"_qs},
        {makeUser(u"Grace"_qs),                     u"G"_qs,   u"Grace"_qs},
        {makeUser(u"\tada\tlovelace\t"_qs),         u"A"_qs,   u"ada\tlovelace"_qs},
        {makeUser(u"élodie durand"_qs),             u"ÉD"_qs,  u"élodie durand"_qs},
        {makeUser(u"👩‍💻 dev"_qs),                    u"👩‍💻D"_qs, u"👩‍💻 dev"_qs},
        {makeUser(u"   "_qs),                       u"Z"_qs,   noName},
        {makeUser(std::nullopt),                    u"Z"_qs,   noName},
        {makeUser(std::nullopt, u"éa@example.org"_qs), u"É"_qs, noName},
        {makeUser(std::nullopt, QString()),         QString(), noName},
        {std::nullopt,                              u"?"_qs,   noName},
    };
    // clang-format on
    for (const Case &c : cases) {
        const QString label = c.user ? c.user->displayName.value_or(u"<none>"_qs) : u"<no user>"_qs;
        EXPECT_EQ(initials(c.user), c.initials) << label.toStdString();
        EXPECT_EQ(headerName(c.user), c.name) << label.toStdString();
    }
}

TEST(AccountHeaderRules, ASyntheticAddressIsNotShownButTheSameInOtherLettersIs)
{
    // The suffix match is case-sensitive: the same address in capitals counts as a real one and is
    // shown.
    const QString synthetic = u"a1b2c3"_qs + syntheticEmailSuffix;
    EXPECT_TRUE(showsEmail(makeUser({}, u"ann@example.org"_qs)));
    EXPECT_FALSE(showsEmail(makeUser({}, synthetic)));
    EXPECT_TRUE(showsEmail(makeUser({}, synthetic.toUpper())));
    EXPECT_FALSE(showsEmail(std::nullopt));
    // The suffix includes the @, so it matches a whole domain part.
    EXPECT_TRUE(syntheticEmailSuffix.startsWith(u'@'));
}

TEST(AccountHeaderRules, ProvidersAreNamedInOrderAndUnknownOnesAreEmail)
{
    // Known keys match case-sensitively and are named in the order given, duplicates kept. Any
    // other key, such as password or a capitalised known key, reads as Email. An empty list gives
    // no line at all.
    struct Case {
        QStringList providers;
        std::optional<QString> text;
    };
    // clang-format off
    const std::vector<Case> cases{
        {{u"apple"_qs, u"password"_qs},  u"Signed in with Apple, Email"_qs},
        {{u"google"_qs},                 u"Signed in with Google"_qs},
        {{u"Google"_qs},                 u"Signed in with Email"_qs},
        {{u"email"_qs, u"google"_qs, u"apple"_qs}, u"Signed in with Email, Google, Apple"_qs},
        {{u"google"_qs, u"google"_qs},   u"Signed in with Google, Google"_qs},
        {{},                             std::nullopt},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(providersText(makeUser({}, u"a@b.c"_qs, c.providers)), c.text)
            << c.providers.join(u',').toStdString();
    EXPECT_EQ(providersText(std::nullopt), std::nullopt);
}

TEST(AccountHeaderRules, LookedUpTextsFollowTheInterfaceLanguageAndProviderNamesDoNot)
{
    // Switches the interface language for this scope. The subtitle comes out in German even though
    // the english locale is passed, so the locale does not choose the words.
    const LanguageScope scope(AppLanguage::de);
    EXPECT_EQ(headerName(std::nullopt), u"Dein Konto"_qs);
    // Provider names stay as written; only the email method is translated.
    EXPECT_EQ(providersText(makeUser({}, u"a@b.c"_qs, {u"apple"_qs, u"email"_qs})),
              u"Angemeldet mit Apple, E-Mail"_qs);
    EXPECT_EQ(deviceSubtitle(makeDevice({}, {}), now, english), u"Angemeldet"_qs);
}

// The sign-in methods line joins the provider names into one sentence of each language; the
// looked-up "Email" stands where its form fits the sentence around it.
TEST(AccountHeaderRules, TheSignInMethodsLineReadsInEveryLanguage)
{
    // clang-format off
    const std::vector<std::pair<AppLanguage, QString>> cases{
        {AppLanguage::en, u"Signed in with Apple, Email"_qs},
        {AppLanguage::es, u"Sesión iniciada con Apple, Correo electrónico"_qs},
        {AppLanguage::de, u"Angemeldet mit Apple, E-Mail"_qs},
        {AppLanguage::pt, u"Sessão iniciada com Apple, E-mail"_qs},
        {AppLanguage::ja, u"Apple, メールでサインイン中"_qs},
        {AppLanguage::ko, u"로그인 방식: Apple, 이메일"_qs},
        {AppLanguage::ru, u"Способ входа: Apple, Эл. почта"_qs},
        {AppLanguage::it, u"Accesso con Apple, Email"_qs},
        {AppLanguage::fr, u"Connecté avec Apple, E-mail"_qs},
        {AppLanguage::sv, u"Inloggad med Apple, E-post"_qs},
    };
    // clang-format on
    ASSERT_EQ(cases.size(), AppLanguage::allCases().size());
    // The assertion above ties this table to allCases, so adding a language fails the test until
    // its line is added here.
    for (const auto &[language, text] : cases) {
        const LanguageScope scope(language);
        // value_or turns a missing line into an empty string, so a failure prints something
        // readable.
        const QString line = providersText(makeUser({}, u"a@b.c"_qs, {u"apple"_qs, u"email"_qs}))
                                 .value_or(QString());
        EXPECT_EQ(line, text) << language.code().toStdString() << ": " << line.toStdString();
    }
}

// macOS and iPadOS are matched case-insensitively; anything else, empty or absent falls back to
// the phone symbol.
TEST(DeviceRowRules, ThePlatformPicksTheSymbolWhateverItsCase)
{
    // clang-format off
    const std::vector<std::pair<std::optional<QString>, QString>> cases{
        {u"macOS"_qs,   u"laptopcomputer"_qs},
        {u"MACOS"_qs,   u"laptopcomputer"_qs},
        {u"iPadOS"_qs,  u"ipad"_qs},
        {u"iOS"_qs,     u"iphone"_qs},
        {u"Android"_qs, u"iphone"_qs},
        {u"Linux"_qs,   u"iphone"_qs},
        {QString(),     u"iphone"_qs},
        {std::nullopt,  u"iphone"_qs},
    };
    // clang-format on
    for (const auto &[platform, symbol] : cases)
        EXPECT_EQ(deviceIcon(platform), symbol) << platform.value_or(u"<none>"_qs).toStdString();
}

TEST(DeviceRowRules, InternetDateTimesParseWithAndWithoutFractionsAndNothingElse)
{
    // Accepted: a date, T, hh:mm:ss, an optional fraction of any length cut to milliseconds
    // (123456 gives 123), then Z or a ±hh:mm offset converted to UTC (12:15:30+02:00 is
    // 10:15:30Z). Rejected: no zone, no seconds, a space for T, an empty fraction, an offset
    // without a colon, impossible dates or hours, and leading whitespace.
    const QDateTime at(QDate(2025, 3, 1), QTime(10, 15, 30), Qt::UTC);
    // clang-format off
    const std::vector<std::pair<QString, std::optional<QDateTime>>> cases{
        {u"2025-03-01T10:15:30.250Z"_qs,      at.addMSecs(250)},
        {u"2025-03-01T10:15:30Z"_qs,          at},
        {u"2025-03-01T10:15:30.5Z"_qs,        at.addMSecs(500)},
        {u"2025-03-01T10:15:30.123456Z"_qs,   at.addMSecs(123)},
        {u"2025-03-01T12:15:30+02:00"_qs,     at},
        {u"2025-03-01T07:45:30.000-02:30"_qs, at},
        {u"2025-03-01"_qs,                    std::nullopt},
        {u"2025-03-01T10:15:30"_qs,           std::nullopt},
        {u"2025-03-01T10:15Z"_qs,             std::nullopt},
        {u"2025-03-01 10:15:30Z"_qs,          std::nullopt},
        {u"2025-03-01T10:15:30.Z"_qs,         std::nullopt},
        {u"2025-03-01T10:15:30+0200"_qs,      std::nullopt},
        {u"2025-02-30T10:15:30Z"_qs,          std::nullopt},
        {u"2025-03-01T24:15:30Z"_qs,          std::nullopt},
        {u" 2025-03-01T10:15:30Z"_qs,         std::nullopt},
        {u"yesterday"_qs,                     std::nullopt},
        {QString(),                           std::nullopt},
    };
    // clang-format on
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(DeviceActivity::parseInternetDateTime(text), expected) << text.toStdString();
}

// The elapsed time is truncated to the largest whole unit: 2 h 30 min gives 2 hr., 15 days gives 2
// wk., and 45 days gives 1 mo. A later instant reads as in ….
TEST(DeviceRowRules, TheLastActivityIsToldInTheLargestWholeUnitOfTheLocale)
{
    // clang-format off
    const std::vector<std::pair<qint64, QString>> cases{
        {-30,                 u"30 sec. ago"_qs},
        {-5 * 60 - 10,        u"5 min. ago"_qs},
        {-(2 * 3600 + 1800),  u"2 hr. ago"_qs},
        {-86400,              u"1 day ago"_qs},
        {-6 * 86400,          u"6 days ago"_qs},
        {-15 * 86400,         u"2 wk. ago"_qs},
        {-45 * 86400,         u"1 mo. ago"_qs},
        {-800 * 86400,        u"2 yr. ago"_qs},
        {3 * 60,              u"in 3 min."_qs},
    };
    // clang-format on
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(DeviceActivity::relativeTime(now.addSecs(seconds), now, english), text)
            << seconds;
    // The German locale changes both the word order and the abbreviation.
    EXPECT_EQ(DeviceActivity::relativeTime(now.addSecs(-7200), now, german), u"vor 2 Std."_qs);
    // Seen within the last second: still in the past.
    EXPECT_EQ(DeviceActivity::relativeTime(now.addMSecs(-400), now, english), u"0 sec. ago"_qs);
}

TEST(DeviceRowRules, TheSubtitleJoinsThePlatformAndTheLastActivity)
{
    // Just under 2 h 5 min before now, so it reads as 2 hr. ago.
    const QString twoHoursAgo = u"2025-03-01T10:10:30.250Z"_qs;
    // The platform and the Active text are joined with a middle dot when both exist. An empty
    // platform counts as none, and a last-seen that does not parse is dropped. With neither, the
    // subtitle is Signed in.
    struct Case {
        std::optional<QString> platform;
        std::optional<QString> lastSeen;
        QString subtitle;
    };
    // clang-format off
    const std::vector<Case> cases{
        {u"macOS"_qs,  twoHoursAgo,               u"macOS · Active 2 hr. ago"_qs},
        {u"iOS"_qs,    u"2025-03-01T12:10:30Z"_qs, u"iOS · Active 5 min. ago"_qs},
        {std::nullopt, twoHoursAgo,               u"Active 2 hr. ago"_qs},
        {QString(),    twoHoursAgo,               u"Active 2 hr. ago"_qs},
        {u"macOS"_qs,  u"2025-03-01"_qs,          u"macOS"_qs},
        {u"macOS"_qs,  std::nullopt,              u"macOS"_qs},
        {std::nullopt, std::nullopt,              u"Signed in"_qs},
        {QString(),    u"soon"_qs,                u"Signed in"_qs},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(deviceSubtitle(makeDevice(c.platform, c.lastSeen), now, english), c.subtitle)
            << c.subtitle.toStdString();
}

TEST(DeviceRowRules, TheCountUsesTheLocalesDigitsAndTheMessagesNameTheDevice)
{
    // The count uses the locale's group separator: 1234 gives 1,234 in English and 1.234 in
    // German.
    EXPECT_EQ(deviceCount(3, english), u"3"_qs);
    EXPECT_EQ(deviceCount(1234, english), u"1,234"_qs);
    EXPECT_EQ(deviceCount(1234, german), u"1.234"_qs);

    const DeviceDTO office = makeDevice(u"macOS"_qs, {}, u"Office Mac"_qs);
    // The device's name is used when it has one; otherwise the platform followed by device stands
    // in.
    EXPECT_EQ(removeButtonName(office), u"Remove Office Mac"_qs);
    EXPECT_EQ(removeButtonName(makeDevice(u"iOS"_qs, {})), u"Remove iOS device"_qs);
    EXPECT_TRUE(removalMessage(office).startsWith(u"\"Office Mac\" will be removed"_qs));
    // With no device at all, the message quotes This device.
    EXPECT_TRUE(removalMessage(std::nullopt).startsWith(u"\"This device\" will be removed"_qs));
    // A label holding the placeholder is shown as written.
    EXPECT_TRUE(removalMessage(makeDevice({}, {}, u"%@ box"_qs)).startsWith(u"\"%@ box\""_qs));
}
