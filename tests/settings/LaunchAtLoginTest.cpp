/*
 * Tests the desktop-entry helpers and the autostart login item. execValue quotes and escapes a
 * program path. mainGroup reads keys from the [Desktop Entry] group only. The entry's path follows
 * XDG_CONFIG_HOME, and LaunchAtLogin::setEnabled writes, keeps or removes the entry. The fixture
 * points XDG_CONFIG_HOME at a temporary folder, and status is read back through LoginItemService.
 * Hidden, switched-off, foreign, unquoted, link, other-group and empty entries do not count as
 * enabled. A failure must produce exactly one warning line.
 */
#include "settings/LaunchAtLogin.h"

#include "support/ScopedEnvironment.h"
#include "settings/DesktopEntry.h"
#include "settings/LoginItemService.h"
#include "support/ViewHarness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first. The ASSERT returns only from this helper, not from the calling
// test.
void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// The Exec value an entry must carry to start this very test binary.
QByteArray ownExec()
{
    return DesktopEntry::execValue(QCoreApplication::applicationFilePath()).toUtf8();
}

class LaunchAtLoginTest : public ::testing::Test {
protected:
    QString entryPath() const { return LoginItemService::mainAppService().entryPath(); }
    bool enabled() const
    {
        return LoginItemService::mainAppService().status() == LoginItemService::Status::enabled;
    }

    // Declared before configHome, which reads its path during initialisation; member order matters
    // here.
    QTemporaryDir config;
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path().toUtf8()};
    MessageCollector messages;
};

} // namespace

TEST(DesktopEntryTest, ExecValueQuotesEscapesFieldCodesAndStringEscapes)
{
    struct Case {
        QString program;
        QString value;
    };
    // Paths are wrapped in double quotes. $, ` and " get a backslash, then every backslash is
    // doubled again, so a$b becomes a\\$b and one backslash becomes four. % doubles to %%, newline
    // and tab become \n and \t, and other punctuation stays as is.
    const Case cases[] = {
        {u"/usr/bin/halvex"_qs, uR"("/usr/bin/halvex")"_qs},
        {u"/opt/Halvex VPN/halvex"_qs, uR"("/opt/Halvex VPN/halvex")"_qs},
        {u"/opt/a$b`c\"d/halvex"_qs, uR"("/opt/a\\$b\\`c\\"d/halvex")"_qs},
        {u"/opt/a\\b/halvex"_qs, uR"("/opt/a\\\\b/halvex")"_qs},
        {u"/opt/100%/halvex"_qs, uR"("/opt/100%%/halvex")"_qs},
        {u"/opt/a\nb\tc/halvex"_qs, uR"("/opt/a\nb\tc/halvex")"_qs},
        {u"/opt/it's;#~(x)/halvex"_qs, uR"("/opt/it's;#~(x)/halvex")"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DesktopEntry::execValue(c.program), c.value) << c.program.toStdString();
}

TEST(DesktopEntryTest, MainGroupReadsOnlyTheDesktopEntryGroup)
{
    // Comments and other groups are skipped and spaces around keys and values are trimmed. The
    // first duplicate Exec wins, localised keys keep their brackets, and a following group ends
    // the read.
    const QHash<QString, QString> keys = DesktopEntry::mainGroup(
        "# comment\n[Other]\nExec=other\n[Desktop Entry]\n Type = Application \nExec=\"/a b\"\n"
        "Exec=second\nName[de]=Halvex\n\n[Desktop Action x]\nHidden=true\n");
    EXPECT_EQ(keys.value(u"Type"_qs), u"Application"_qs);
    EXPECT_EQ(keys.value(u"Exec"_qs), u"\"/a b\""_qs);
    EXPECT_EQ(keys.value(u"Name[de]"_qs), u"Halvex"_qs);
    EXPECT_FALSE(keys.contains(u"Hidden"_qs));
}

TEST(LoginItemServiceTest, AutostartFolderFollowsTheConfigHome)
{
    QTemporaryDir home;
    const ScopedEnvironment homeVariable("HOME", home.path().toUtf8());
    const ScopedEnvironment restored("XDG_CONFIG_HOME", {});
    const QString fallback = home.path() + u"/.config/autostart/app.halvex.HalvexVPN.desktop"_qs;
    struct Case {
        QByteArray configHome;
        QString entry;
    };
    // An empty or relative config home is ignored in favour of HOME/.config.
    const Case cases[] = {
        {"", fallback},
        {"relative/config", fallback},
        {"/srv/config", u"/srv/config/autostart/app.halvex.HalvexVPN.desktop"_qs},
    };
    for (const Case &c : cases) {
        const ScopedEnvironment configHome("XDG_CONFIG_HOME", c.configHome);
        EXPECT_EQ(LoginItemService::mainAppService().entryPath(), c.entry) << c.configHome.data();
    }
    // An unset variable also falls back, as distinct from one set to empty.
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(LoginItemService::mainAppService().entryPath(), fallback);
}

TEST_F(LaunchAtLoginTest, EnablingWritesAnEntryThatStartsThisProgram)
{
    ASSERT_FALSE(enabled());
    LaunchAtLogin::setEnabled(true);

    EXPECT_TRUE(enabled());
    EXPECT_EQ(entryPath(), config.filePath(u"autostart/app.halvex.HalvexVPN.desktop"_qs));
    const QHash<QString, QString> keys = DesktopEntry::mainGroup(readFile(entryPath()));
    EXPECT_EQ(keys.value(u"Type"_qs), u"Application"_qs);
    EXPECT_EQ(keys.value(u"Name"_qs), u"Halvex VPN"_qs);
    // Exec must be exactly the quoted path of this binary.
    EXPECT_EQ(keys.value(u"Exec"_qs).toUtf8(), ownExec());
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

TEST_F(LaunchAtLoginTest, DisablingRemovesTheEntry)
{
    LaunchAtLogin::setEnabled(true);
    LaunchAtLogin::setEnabled(false);

    EXPECT_FALSE(enabled());
    EXPECT_FALSE(QFile::exists(entryPath()));
    EXPECT_TRUE(messages.warnings().isEmpty());
}

TEST_F(LaunchAtLoginTest, EnablingAnEnabledItemLeavesItsEntryAlone)
{
    // The extra keys would be lost if enabling rewrote an entry that already counts as enabled.
    const QByteArray handWritten =
        "[Desktop Entry]\nType=Application\nName=Mine\nExec=" + ownExec() + "\nComment=kept\n";
    writeFile(entryPath(), handWritten);
    ASSERT_TRUE(enabled());

    LaunchAtLogin::setEnabled(true);

    EXPECT_EQ(readFile(entryPath()), handWritten);
    EXPECT_TRUE(messages.warnings().isEmpty());
}

TEST_F(LaunchAtLoginTest, EntriesThatDoNotStartThisProgramAreNotRegistered)
{
    struct Case {
        const char *name;
        QByteArray contents;
    };
    const Case cases[] = {
        {"hidden", "[Desktop Entry]\nType=Application\nExec=" + ownExec() + "\nHidden=true\n"},
        {"switched off", "[Desktop Entry]\nType=Application\nExec=" + ownExec() +
                             "\nX-GNOME-Autostart-enabled=false\n"},
        {"another program", "[Desktop Entry]\nType=Application\nExec=\"/usr/bin/other\"\n"},
        {"unquoted", "[Desktop Entry]\nType=Application\nExec=" +
                         QCoreApplication::applicationFilePath().toUtf8() + "\n"},
        {"a link", "[Desktop Entry]\nType=Link\nExec=" + ownExec() + "\n"},
        {"another group", "[Desktop Action x]\nType=Application\nExec=" + ownExec() + "\n"},
        {"empty", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the entry written by setEnabled(true) in the previous iteration.
        writeFile(entryPath(), c.contents);
        EXPECT_FALSE(enabled());

        // Disabling an item that is not enabled touches nothing.
        LaunchAtLogin::setEnabled(false);
        EXPECT_EQ(readFile(entryPath()), c.contents);

        // Enabling replaces the non-matching entry with one that starts this program.
        LaunchAtLogin::setEnabled(true);
        EXPECT_TRUE(enabled());
    }
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

TEST_F(LaunchAtLoginTest, AFailedRegistrationLogsOneLineAndStaysOff)
{
    // Root may write anywhere; a config home that is a regular file cannot hold a folder.
    const QString blocker = config.filePath(u"not-a-folder"_qs);
    writeFile(blocker, "x");
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", blocker.toUtf8());

    LaunchAtLogin::setEnabled(true);

    EXPECT_FALSE(enabled());
    const QStringList lines = messages.warnings();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    // The message names the autostart folder that could not be made under the blocking file.
    EXPECT_EQ(lines.first(), u"LaunchAtLogin: failed to set true: Cannot create the folder "_qs +
                                 blocker + u"/autostart"_qs);
}

TEST_F(LaunchAtLoginTest, AnEntryThatCannotBeReplacedLogsTheWriteError)
{
    // A folder at the entry's own path stops the file from being written.
    ASSERT_TRUE(QDir().mkpath(entryPath()));

    LaunchAtLogin::setEnabled(true);

    EXPECT_FALSE(enabled());
    const QStringList lines = messages.warnings();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    const QString prefix = u"LaunchAtLogin: failed to set true: "_qs;
    EXPECT_TRUE(lines.first().startsWith(prefix)) << lines.first().toStdString();
    // The rest of the line comes from the system's error text, so it is only checked to be
    // non-empty.
    EXPECT_GT(lines.first().size(), prefix.size());
}
