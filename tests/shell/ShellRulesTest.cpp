/*
 * Checks the shell's decision rules and its single-instance channel: which root view shows,
 * whether the window is dark, which platform plugins are preferred, which launch arguments count
 * as URLs, and how a running instance takes launches from later ones over a local socket. The byte
 * helpers at the top build messages by hand in the wire form the running instance reads: a
 * four-byte big-endian length frame around a list count and QDataStream-style strings. Because of
 * this, the tests can send well-formed and malformed frames alike. Each case table runs in a loop
 * that prints the failing case's inputs or name.
 */
#include "shell/DesktopAppearance.h"
#include "shell/NodixMacApp.h"
#include "shell/PlatformChoice.h"
#include "shell/RootViewController.h"
#include "shell/SingleInstance.h"
#include "shell/WindowAppearance.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Encodes value as four big-endian bytes, the form of every length and count in the hand-built
// messages; for example 1 becomes 00 00 00 01.
QByteArray bigEndian(quint32 value)
{
    // Uninitialized skips zero-filling, since qToBigEndian writes all four bytes next.
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A string as QDataStream writes it: its size in bytes, then big-endian UTF-16.
QByteArray streamed(const QString &text)
{
    QByteArray bytes;
    // Each UTF-16 unit is widened to four big-endian bytes and the top two, always zero for a
    // 16-bit unit, are cut off; 'a' (0x61) becomes 00 61.
    for (QChar unit : text)
        bytes += bigEndian(unit.unicode()).sliced(2);
    // The prefix counts bytes, not characters: "ab" gives 00 00 00 04 followed by four bytes of
    // text.
    return bigEndian(quint32(bytes.size())) + bytes;
}

// A big-endian byte count followed by the message itself, the frame a client writes to the socket.
QByteArray framed(const QByteArray &message)
{
    return bigEndian(quint32(message.size())) + message;
}

} // namespace

TEST(RootViewRule, ShowsTheMainContentWhenSignedInOrEnteredAsGuest)
{
    // The main content shows when either flag is set; only the all-false row keeps the sign-in
    // view.
    const struct {
        bool authenticated, entered, showMain;
    } cases[] = {
        {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto &c : cases)
        EXPECT_EQ(RootViewController::showMain(c.authenticated, c.entered), c.showMain)
            << c.authenticated << c.entered;
}

TEST(AppearanceRule, TheUsersChoiceWinsAndSystemFollowsTheDesktop)
{
    using Scheme = AppSettings::ColorScheme;
    // Light and dark ignore the desktop, as each pair of rows with one scheme shows, while none
    // copies the desktop's value.
    const struct {
        Scheme scheme;
        bool desktopDark, dark;
    } cases[] = {{Scheme::light, true, false}, {Scheme::light, false, false},
                 {Scheme::dark, false, true},  {Scheme::dark, true, true},
                 {Scheme::none, true, true},   {Scheme::none, false, false}};
    for (const auto &c : cases)
        EXPECT_EQ(WindowAppearance::isDark(c.scheme, c.desktopDark), c.dark)
            << int(c.scheme) << c.desktopDark;
}

TEST(AppearanceRule, PortalColourSchemeValues)
{
    // The first argument is the desktop's colour-scheme code. A code of 1 reads as dark even when
    // the second argument is false, and 2 reads as light even when it is true. A code of 0 takes
    // the second argument, and the unknown 7 with false reads as light.
    EXPECT_TRUE(DesktopAppearance::isDark(1, false));
    EXPECT_FALSE(DesktopAppearance::isDark(2, true));
    EXPECT_TRUE(DesktopAppearance::isDark(0, true));
    EXPECT_FALSE(DesktopAppearance::isDark(0, false));
    EXPECT_FALSE(DesktopAppearance::isDark(7, false));
}

// What a launch hands over: its arguments, and the token its launcher gave it so that the
// window it brings forward may take the focus.
TEST(SingleInstanceTest, ASecondLaunchHandsItsArgumentsAndItsTokenToTheFirst)
{
    // The process id in the name keeps this run's socket apart from the one of any other test
    // process.
    const QString name = QStringLiteral("halvex-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    // No instance answers yet, so forwardToRunning returns false and this first instance is the
    // one the second reaches.
    ASSERT_FALSE(first.forwardToRunning({}));
    QSignalSpy reopened(&first, &SingleInstance::reopened);

    SingleInstance second(name);
    // The request carries the argument list and a two-part token, and the whole request is
    // compared after the trip, so both token parts must arrive intact.
    const LaunchMessage::Request launch{
        {QStringLiteral("com.googleusercontent.apps.x:/oauth?code=1")},
        {QStringLiteral("8f2c1e0a-token"), QStringLiteral("launcher-12-host-halvex-0_TIME5678")}};
    EXPECT_TRUE(second.forwardToRunning(launch));
    // The handover is asynchronous, so the spy is polled rather than read at once.
    ASSERT_TRUE(Wait::until([&] { return reopened.count() == 1; }));
    // The outer first() is the first emission and the inner one its single argument.
    EXPECT_EQ(reopened.first().first().value<LaunchMessage::Request>(), launch);
}

// A running program and the launches that clients, well-formed or not, send it.
class SingleInstanceMessages : public testing::Test {
public:
    // The fixture's own instance must be the first at its name, so that it is the listener every
    // case's client connects to.
    SingleInstanceMessages() { EXPECT_FALSE(running.forwardToRunning({})); }

    // A client that has written `bytes` and stays connected.
    std::unique_ptr<QLocalSocket> send(const QByteArray &bytes)
    {
        auto client = std::make_unique<QLocalSocket>();
        client->connectToServer(name);
        // Two seconds is the connect timeout. Flushing puts the bytes on their way before the test
        // waits for a reaction.
        EXPECT_TRUE(client->waitForConnected(2000));
        client->write(bytes);
        client->flush();
        // The client is returned still connected, so the running side must act on the bytes alone
        // rather than on the connection closing.
        return client;
    }

    LaunchMessage::Request firstLaunch() const
    {
        return reopened.first().first().value<LaunchMessage::Request>();
    }

    // A prefix of its own keeps this fixture's socket apart from the one of SingleInstanceTest in
    // the same process.
    const QString name =
        QStringLiteral("halvex-messages-%1").arg(QCoreApplication::applicationPid());
    const QString url = QStringLiteral("app.halvex:/oauth2redirect?code=1");
    // A well-formed argument list of one string: count 1, then url streamed. Cases append token
    // strings or garbage to it.
    const QByteArray list = bigEndian(1) + streamed(url);
    // Members are built in declaration order, so running is built after name is set, and reopened
    // after running exists.
    SingleInstance running{name};
    QSignalSpy reopened{&running, &SingleInstance::reopened};
};

// Whatever a client sends, the running program stays up, opens nothing for a malformed message,
// and goes on serving the next launch.
TEST_F(SingleInstanceMessages, AMalformedMessageIsRefusedAndTheNextLaunchGetsThrough)
{
    // Counts near the top of the 32-bit range check that a count or size is weighed against the
    // bytes present rather than trusted. A string length of 3 cannot hold whole UTF-16 units. The
    // token parts must come as a pair, so one or three extra strings are refused. A frame length
    // of 64 * 1024 + 1 is refused although only 64 bytes follow, so the length alone decides, and
    // 0xFFFFFFFF is the length QDataStream writes for a null byte array.
    const struct {
        const char *name;
        QByteArray bytes;
        // Else the client gives up on its half message while the next launch goes on.
        bool refused;
    } cases[] = {
        {"huge list count", framed(bigEndian(0x7FFFFFFF) + bigEndian(2) + "ab"), true},
        {"huge string length", framed(bigEndian(1) + bigEndian(0xFFFFFFFE) + "ab"), true},
        {"string past the end", framed(bigEndian(1) + bigEndian(200) + "ab"), true},
        {"odd string length", framed(bigEndian(1) + bigEndian(3) + "abc"), true},
        {"fewer strings than counted", framed(bigEndian(2) + streamed(url)), true},
        {"one token string of two", framed(list + streamed("token")), true},
        {"a third token string", framed(list + streamed("a") + streamed("b") + streamed("c")),
         true},
        {"trailing garbage in the message", framed(list + "zz"), true},
        {"trailing garbage after the frame", framed(list) + "zz", true},
        {"count cut short", framed("ab"), true},
        {"oversize frame", bigEndian(64 * 1024 + 1) + QByteArray(64, 'x'), true},
        {"null frame", bigEndian(0xFFFFFFFF), true},
        {"truncated frame", framed(list).chopped(3), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the spy in each case lets the count below see only this case's launch.
        reopened.clear();
        const std::unique_ptr<QLocalSocket> client = send(c.bytes);
        // A refused message must make the running side drop the connection itself. A truncated
        // frame is left waiting for bytes that never come, so it is not checked here.
        if (c.refused) {
            EXPECT_TRUE(Wait::until([&] {
                return client->state() == QLocalSocket::UnconnectedState;
            })) << "the running program did not close the connection";
        }

        // A fresh launch must get through while the bad client may still be connected, so one
        // stuck client does not block the next.
        SingleInstance next(name);
        EXPECT_TRUE(next.forwardToRunning({{url}}));
        ASSERT_TRUE(Wait::until([&] { return !reopened.isEmpty(); }));
        // Pending events are drained after the first emission, so a second emission caused by the
        // malformed bytes would be counted.
        Wait::drain();
        EXPECT_EQ(reopened.count(), 1);
        EXPECT_EQ(firstLaunch().arguments, QStringList{url});
        // Aborting ends the truncated client's open connection before the next case starts.
        client->abort();
    }
}

// An older copy sends its arguments alone; a token that is not one word of printable characters
// is not passed on to the desktop, and the launch still opens the window.
TEST_F(SingleInstanceMessages, ALaunchWithoutAUsableTokenStillGetsThrough)
{
    // token is the pair expected after each part is checked on its own. A part with a blank or a
    // line break, or one that is too long, is dropped while the other part stays. Arguments alone
    // give an empty token.
    const struct {
        const char *name;
        QByteArray message;
        ActivationToken token;
    } cases[] = {
        {"arguments alone", list, {}},
        {"empty tokens", list + streamed("") + streamed(""), {}},
        {"a token with a blank",
         list + streamed("a b") + streamed("id_TIME1"),
         {{}, QStringLiteral("id_TIME1")}},
        {"a token with a line break",
         list + streamed("tok") + streamed("id\nremove: ID=x"),
         {QStringLiteral("tok"), {}}},
        {"an overlong token", list + streamed(QString(600, u'a')) + streamed(""), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reopened.clear();
        const std::unique_ptr<QLocalSocket> client = send(framed(c.message));
        // These messages are accepted, so the test waits for the emission rather than for the
        // connection to close.
        ASSERT_TRUE(Wait::until([&] { return !reopened.isEmpty(); }));
        EXPECT_EQ(firstLaunch().arguments, QStringList{url});
        EXPECT_EQ(firstLaunch().token, c.token);
    }
}

TEST(SingleInstanceTest, OnlyUrlArgumentsAreOpened)
{
    // Only the argument with a scheme survives the filter; an option, a plain path and text with
    // blanks do not.
    const QList<QUrl> urls = NodixMacApp::urlArguments(
        {QStringLiteral("--verbose"), QStringLiteral("/tmp/file"),
         QStringLiteral("app.halvex:/oauth2redirect?code=x"), QStringLiteral("not a url")});
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls.first().scheme(), QStringLiteral("app.halvex"));
}

// On GNOME's Wayland session the program runs on the session's X server, where GNOME draws its
// frames and places its sheets; everywhere else Qt's own choice stands, and so does the user's.
TEST(PlatformChoiceRule, GnomeOnWaylandRunsOnItsXServerUnlessTheUserNamesAPlatform)
{
    // preferred is the value placed after -platform, and an empty result means no change. It is
    // set only for a GNOME entry in the colon-separated XDG_CURRENT_DESKTOP list, where a name
    // that merely starts with GNOME does not count. It also needs a Wayland session, shown by
    // XDG_SESSION_TYPE or WAYLAND_DISPLAY, and an X display in DISPLAY. A platform the user names
    // in QT_QPA_PLATFORM or -platform leaves it empty in both such cases.
    const struct {
        const char *name;
        QStringList variables;
        QStringList arguments;
        QByteArray preferred;
    } cases[] = {
        {"GNOME on Wayland",
         {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0",
          "XDG_CURRENT_DESKTOP=GNOME"},
         {},
         "xcb;wayland"},
        {"Ubuntu's GNOME",
         {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=ubuntu:GNOME"},
         {},
         "xcb;wayland"},
        {"a Wayland session without a display variable yet",
         {"XDG_SESSION_TYPE=wayland", "DISPLAY=:1", "XDG_CURRENT_DESKTOP=GNOME-Classic:GNOME"},
         {},
         "xcb;wayland"},
        {"GNOME without an X server",
         {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "XDG_CURRENT_DESKTOP=GNOME"},
         {},
         ""},
        {"GNOME on X11",
         {"XDG_SESSION_TYPE=x11", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=GNOME"},
         {},
         ""},
        {"Plasma on Wayland",
         {"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1",
          "XDG_CURRENT_DESKTOP=KDE"},
         {},
         ""},
        {"sway", {"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=sway"}, {}, ""},
        {"a desktop named like GNOME",
         {"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=GNOMEish"},
         {},
         ""},
        {"the user's QT_QPA_PLATFORM",
         {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=GNOME",
          "QT_QPA_PLATFORM=wayland"},
         {},
         ""},
        {"the user's -platform",
         {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=GNOME"},
         {"-platform", "wayland"},
         ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The environment starts empty rather than copying the test's own, so the host session
        // cannot leak into a case.
        QProcessEnvironment environment;
        for (const QString &variable : c.variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        EXPECT_EQ(PlatformChoice::preferred(environment, c.arguments), c.preferred);
    }
}

// The preferred plugins go right after the program's name, where Qt reads them; the arguments
// the user gave follow unchanged.
TEST(PlatformChoiceRule, ThePreferredPluginsAreAddedToTheArguments)
{
    QProcessEnvironment gnome;
    gnome.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    gnome.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
    gnome.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    // Entries of argv must be writable char arrays, as main receives them, so the literals are
    // copied into arrays first.
    char program[] = "halvex";
    char url[] = "app.halvex:/oauth2redirect?code=1";
    // argv ends with a null pointer as main's does, and the chosen argv must keep that terminator
    // at index argc.
    char *argv[] = {program, url, nullptr};

    // Under this environment two arguments become four: -platform and its value go in after the
    // program name, and the URL moves to index 3.
    PlatformChoice chosen(2, argv, gnome);
    ASSERT_EQ(chosen.argc(), 4);
    EXPECT_STREQ(chosen.argv()[0], "halvex");
    EXPECT_STREQ(chosen.argv()[1], "-platform");
    EXPECT_STREQ(chosen.argv()[2], "xcb;wayland");
    EXPECT_STREQ(chosen.argv()[3], url);
    EXPECT_EQ(chosen.argv()[4], nullptr);

    // An empty environment prefers nothing, so argc stays 2 and the URL stays at index 1.
    PlatformChoice unchanged(2, argv, QProcessEnvironment());
    ASSERT_EQ(unchanged.argc(), 2);
    EXPECT_STREQ(unchanged.argv()[1], url);
    EXPECT_EQ(unchanged.argv()[2], nullptr);
}
