/*
 * Checks storage against the real system. UserDefaults values must survive a fresh instance over
 * the same file, and that file must be owner-only. The keychain must not be linked in at program
 * load, yet must be mapped once it is first queried. It must then add, delete and look up items in
 * the running secret service.
 */
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/stat.h>

TEST(UserDefaults, ValuesSurviveANewInstanceAndTheFileIsPrivate)
{
    QTemporaryDir dir;
    // The sub directory does not exist yet, so the stat below only succeeds if storing creates it.
    const QString path = dir.filePath(QStringLiteral("sub/defaults.ini"));
    {
        UserDefaults defaults(path);
        defaults.setBool(QStringLiteral("flag"), true);
        defaults.setString(QStringLiteral("text"), QStringLiteral("Grüße, = ; [x]"));
        // The length 13 is passed so the embedded NUL and the x after it are kept; a bare literal
        // would stop at the NUL.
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
    // Masking keeps the permission bits only; 0600 is owner read and write, with nothing for group
    // or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

namespace {

// The libraries the program names to be loaded with it, before main.
QStringList librariesLoadedWithTheProgram()
{
    QStringList needed;
    const char *strings = nullptr;
    // DT_NEEDED entries hold offsets into the string table, so a first pass finds DT_STRTAB
    // wherever it sits before any name is read.
    for (const ElfW(Dyn) *entry = _DYNAMIC; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_STRTAB)
            strings = reinterpret_cast<const char *>(entry->d_un.d_ptr);
    }
    for (const ElfW(Dyn) *entry = _DYNAMIC; strings && entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_NEEDED)
            needed.append(QString::fromLatin1(strings + entry->d_un.d_val));
    }
    return needed;
}

bool mapped(const QByteArray &library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // A plain substring search over every mapping line, so any mapped path containing the name
    // counts.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

} // namespace

// libsecret, and gio with it, load when the keychain is first used (at start, on the worker that
// reads the saved session), not with the program before its main.
TEST(SecretServiceKeychain, LoadsTheSecretServiceLibraryWhenFirstUsed)
{
    const QStringList needed = librariesLoadedWithTheProgram();
    // Guards against the loop below passing on an empty list.
    ASSERT_FALSE(needed.isEmpty());
    for (const QString &library : needed) {
        EXPECT_FALSE(library.startsWith(QStringLiteral("libsecret")) ||
                     library.startsWith(QStringLiteral("libgio")))
            << library.toStdString();
    }
    Keychain::shared().copyMatching({QStringLiteral("com.qz.halvex.auth"), QStringLiteral("none")});
    EXPECT_TRUE(mapped("libsecret-1.so"));
}

TEST(SecretServiceKeychain, RoundTripReplaceAndDeleteAgainstTheRealDaemon)
{
    auto &keychain = Keychain::shared();
    const Keychain::Query query{QStringLiteral("com.qz.halvex.auth"),
                                QStringLiteral("sessionToken")};
    // Clears any item left by an earlier run so the first lookup starts from nothing.
    keychain.deleteItems(query);
    EXPECT_EQ(keychain.copyMatching(query), std::nullopt);

    ASSERT_TRUE(keychain.add(query, "first-token"));
    ASSERT_TRUE(keychain.deleteItems(query));
    ASSERT_TRUE(keychain.add(query, "second-token"));
    EXPECT_EQ(keychain.copyMatching(query), QByteArray("second-token"));

    // Same service, other account: a lookup must match both parts, not the service alone.
    const Keychain::Query other{QStringLiteral("com.qz.halvex.auth"), QStringLiteral("other")};
    EXPECT_EQ(keychain.copyMatching(other), std::nullopt);

    keychain.deleteItems(query);
    EXPECT_EQ(keychain.copyMatching(query), std::nullopt);
}
