/*
 * Tests for where `SessionStore` keeps the session and how it handles bad stored data. The token
 * goes to the keychain under a fixed query and must never appear in the defaults file, while the
 * signed-in user is cached as JSON in defaults. A cached value that fails to read comes back as
 * none and is left in place. The fixture clears the session and the install identifier before each
 * test, and clears the session again after it. The install identifier is checked apart from that
 * fixture: it survives `clearSession` and is replaced unless stored in strict hyphenated form, and
 * `appAccountToken` reads it once and returns it in upper case.
 */
#include "core/SessionStore.h"

#include "platform/UserDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Defaults keys read directly here, so the tests can plant or inspect raw stored values behind
// `SessionStore`'s back.
const QString userKey = QStringLiteral("authUser");
const QString appAccountTokenKey = QStringLiteral("appAccountToken");

// Every field is set, including both optionals and two providers, so round trips cover the fullest
// user. The identifier text is uppercase and hyphenated, the form `loadOrCreateAppAccountToken`
// keeps.
AuthUserDTO sampleUser()
{
    return {QStringLiteral("user-1"),
            QStringLiteral("ada@example.org"),
            true,
            QStringLiteral("Ada"),
            {QStringLiteral("email"), QStringLiteral("google")},
            QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0")};
}

class SessionStoreTest : public ::testing::Test {
protected:
    // Clearing the session alone would leave the install identifier, which `clearSession` is
    // expected to keep, so it is removed separately to start each test without one.
    void SetUp() override
    {
        SessionStore::clearSession();
        defaults().remove(appAccountTokenKey);
    }
    void TearDown() override { SessionStore::clearSession(); }

    static UserDefaults &defaults() { return UserDefaults::standard(); }
};

TEST_F(SessionStoreTest, TheTokenLivesInTheKeychainUnderTheAuthService)
{
    const Keychain::Query query = SessionStore::tokenQuery();
    EXPECT_EQ(query.service, QStringLiteral("com.qz.halvex.auth"));
    EXPECT_EQ(query.account, QStringLiteral("sessionToken"));
    EXPECT_EQ(SessionStore::loadToken(), std::nullopt);

    // The second save must replace the first, and its non-ASCII characters must survive as UTF-8
    // bytes in the keychain.
    SessionStore::saveToken(QStringLiteral("first-token"));
    SessionStore::saveToken(QStringLiteral("sëcond-tøken ✓"));

    EXPECT_EQ(SessionStore::loadToken(), QStringLiteral("sëcond-tøken ✓"));
    EXPECT_EQ(Keychain::shared().copyMatching(query), QStringLiteral("sëcond-tøken ✓").toUtf8());
    QFile settings(defaults().filePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray contents = settings.readAll();
    // A case-sensitive search of the whole settings file, so the lowercase word "token" must not
    // appear anywhere in it, whether as a key or as a value.
    EXPECT_FALSE(contents.contains("token")) << contents.toStdString();
}

TEST_F(SessionStoreTest, ATokenThatIsNotUtf8ReadsAsNone)
{
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // Each body is invalid UTF-8 in a different way (stray byte, cut multibyte sequence, encoded
    // surrogate, overlong form); all must read as no token rather than a string with replacement
    // characters.
    const std::vector<Case> cases{
        {"invalid byte", QByteArray("tok\xff"
                                    "en")},
        {"truncated sequence", QByteArray("token\xe2\x82")},
        {"encoded surrogate", QByteArray("\xed\xa0\x80")},
        {"overlong slash", QByteArray("\xc0\xaf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Deletes first so each case adds into an empty slot.
        Keychain::shared().deleteItems(SessionStore::tokenQuery());
        ASSERT_TRUE(Keychain::shared().add(SessionStore::tokenQuery(), c.bytes));
        EXPECT_EQ(SessionStore::loadToken(), std::nullopt);
    }
}

TEST_F(SessionStoreTest, TheCachedUserRoundTripsAsJson)
{
    AuthUserDTO bare = sampleUser();
    bare.displayName.reset();
    bare.appAccountToken.reset();
    bare.providers.clear();
    // Covers both the full user and a bare one with no optionals and an empty provider list; the
    // stored bytes must parse to exactly `toJson`'s object.
    for (const AuthUserDTO &user : {sampleUser(), bare}) {
        SessionStore::saveUser(user);
        const std::optional<QByteArray> stored = defaults().data(userKey);
        ASSERT_TRUE(stored);
        EXPECT_EQ(QJsonDocument::fromJson(*stored).object(), user.toJson());
        EXPECT_EQ(SessionStore::loadUser(), user);
    }
}

TEST_F(SessionStoreTest, ACachedUserThatNoLongerDecodesReadsAsNoneAndStays)
{
    EXPECT_EQ(SessionStore::loadUser(), std::nullopt);
    // Cases: a wrongly typed `id`, an object with none of the expected keys, truncated JSON, a
    // top-level array and empty data.
    for (const QByteArray &bytes :
         {QByteArray(R"({"id":5,"email":"a@b.c","emailVerified":true,"providers":[]})"),
          QByteArray(R"({"userId":"1"})"), QByteArray("{\"id\":"), QByteArray("[]"),
          QByteArray()}) {
        SCOPED_TRACE(bytes.toStdString());
        defaults().setData(userKey, bytes);
        EXPECT_EQ(SessionStore::loadUser(), std::nullopt);
        // `loadUser` must not delete or rewrite a cached user it cannot decode.
        EXPECT_EQ(defaults().data(userKey), bytes);
    }
}

TEST_F(SessionStoreTest, ClearingTheSessionKeepsTheInstallIdentifier)
{
    SessionStore::saveToken(QStringLiteral("token"));
    SessionStore::saveUser(sampleUser());
    const QUuid identifier = SessionStore::loadOrCreateAppAccountToken(defaults());

    SessionStore::clearSession();

    EXPECT_EQ(SessionStore::loadToken(), std::nullopt);
    EXPECT_EQ(Keychain::shared().copyMatching(SessionStore::tokenQuery()), std::nullopt);
    EXPECT_FALSE(defaults().contains(userKey));
    EXPECT_EQ(SessionStore::loadUser(), std::nullopt);
    // The identifier created before clearing must come back unchanged.
    EXPECT_EQ(SessionStore::loadOrCreateAppAccountToken(defaults()), identifier);
}

TEST(SessionStoreInstallIdentifier, AStoredHyphenatedUuidIsKeptAsStored)
{
    // Any mix of letter case is accepted, as is the all-zero UUID; the value read back compares
    // equal in lowercase form while the stored text is left exactly as written.
    for (const QString &text : {QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"),
                                QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"),
                                QStringLiteral("0f1E2d3C-4b5A-6978-8796-a5B4c3D2e1F0"),
                                QStringLiteral("00000000-0000-0000-0000-000000000000")}) {
        SCOPED_TRACE(text.toStdString());
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
        defaults.setString(appAccountTokenKey, text);

        const QUuid identifier = SessionStore::loadOrCreateAppAccountToken(defaults);

        EXPECT_EQ(identifier.toString(QUuid::WithoutBraces), text.toLower());
        EXPECT_EQ(defaults.string(appAccountTokenKey), text);
    }
}

TEST(SessionStoreInstallIdentifier, AnythingElseIsReplacedByANewStoredUuid)
{
    // Covers an absent key, an empty string, braces, no hyphens, a `urn:uuid:` prefix, a non-hex
    // digit, a misplaced hyphen and leading or trailing spaces. Each must be replaced by a fresh
    // random UUID, stored in uppercase hyphenated form.
    const std::vector<std::optional<QString>> stored{
        std::nullopt,
        QString(),
        QStringLiteral("not a uuid"),
        QStringLiteral("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"),
        QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0"),
        QStringLiteral("urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"),
        QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg"),
        QStringLiteral("0f1e2d3c4-b5a-6978-8796-a5b4c3d2e1f0"),
        QStringLiteral(" 0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"),
        QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0 "),
    };
    for (const std::optional<QString> &text : stored) {
        SCOPED_TRACE(text.value_or(QStringLiteral("(absent)")).toStdString());
        QTemporaryDir dir;
        UserDefaults defaults(dir.filePath(QStringLiteral("defaults.ini")));
        if (text)
            defaults.setString(appAccountTokenKey, *text);

        const QUuid identifier = SessionStore::loadOrCreateAppAccountToken(defaults);

        EXPECT_FALSE(identifier.isNull());
        EXPECT_EQ(identifier.version(), QUuid::Random);
        EXPECT_EQ(defaults.string(appAccountTokenKey),
                  identifier.toString(QUuid::WithoutBraces).toUpper());
    }
}

TEST(SessionStoreInstallIdentifier, ResolvedOnceAndSentInUpperCase)
{
    UserDefaults &defaults = UserDefaults::standard();
    // A lowercase value written before the first call; the second write below, after it, must have
    // no effect on what is returned.
    defaults.setString(appAccountTokenKey, QStringLiteral("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0"));

    const QUuid identifier = SessionStore::appAccountToken();
    defaults.setString(appAccountTokenKey, QStringLiteral("11111111-2222-3333-4444-555555555555"));

    // The first resolved value is kept for later calls even though defaults now hold another UUID,
    // and the text form is uppercase.
    EXPECT_EQ(SessionStore::appAccountToken(), identifier);
    EXPECT_EQ(SessionStore::appAccountTokenText(),
              QStringLiteral("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
    EXPECT_EQ(defaults.string(appAccountTokenKey),
              QStringLiteral("11111111-2222-3333-4444-555555555555"));
}

} // namespace
