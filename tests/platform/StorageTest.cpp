#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <sys/stat.h>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(UserDefaults, ValuesSurviveANewInstanceAndTheFileIsPrivate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/defaults.ini"));
    {
        UserDefaults defaults(path);
        defaults.setBool(QStringLiteral("flag"), true);
        defaults.setString(QStringLiteral("text"), QStringLiteral("Grüße, = ; [x]"));
        defaults.setData(QStringLiteral("blob"), QByteArray("{\"id\":\"1\"}\n\0x", 13));
        defaults.setString(QStringLiteral("gone"), QStringLiteral("soon"));
        defaults.remove(QStringLiteral("gone"));
    }
    UserDefaults reopened(path);
    EXPECT_TRUE(reopened.boolValue(QStringLiteral("flag")));
    EXPECT_FALSE(reopened.boolValue(QStringLiteral("missing")));
    EXPECT_EQ(reopened.string(QStringLiteral("text")), QStringLiteral("Grüße, = ; [x]"));
    EXPECT_EQ(reopened.data(QStringLiteral("blob")), QByteArray("{\"id\":\"1\"}\n\0x", 13));
    EXPECT_EQ(reopened.string(QStringLiteral("gone")), std::nullopt);
    struct stat info {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SecretServiceKeychain, RoundTripReplaceAndDeleteAgainstTheRealDaemon)
{
    auto &keychain = Keychain::shared();
    const Keychain::Query query{QStringLiteral("com.qz.halvex.auth"),
                                QStringLiteral("sessionToken")};
    keychain.deleteItems(query);
    EXPECT_EQ(keychain.copyMatching(query), std::nullopt);

    ASSERT_TRUE(keychain.add(query, "first-token"));
    ASSERT_TRUE(keychain.deleteItems(query));
    ASSERT_TRUE(keychain.add(query, "second-token"));
    EXPECT_EQ(keychain.copyMatching(query), QByteArray("second-token"));

    const Keychain::Query other{QStringLiteral("com.qz.halvex.auth"), QStringLiteral("other")};
    EXPECT_EQ(keychain.copyMatching(other), std::nullopt);

    keychain.deleteItems(query);
    EXPECT_EQ(keychain.copyMatching(query), std::nullopt);
}
