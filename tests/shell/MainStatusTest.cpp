/*
 * Tests MainStatus, which turns connection status, connect phase, active node, current user and
 * connect error into the texts the main column reads. Each case feeds a fresh object through its
 * setters and reads back the headline, the subline, whether the connecting text is drawn, whether
 * the connected gradient is used, and the account name. A language change emits `changed` and
 * fills the texts anew. `setHeld(true)` freezes every read and silences `changed`. Releasing it
 * emits `changed` once and the reads give the latest values.
 */
#include "shell/MainStatus.h"

#include "ShellTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Status = VPNManager::Status;
using Phase = AppModel::ConnectPhase;

// The one node the cases use; its name "Germany" is what fills the "%@" of "Connecting to %@…",
// both in the table and in the German test.
const Node germany = makeNode(QStringLiteral("sentnode1abc"), QStringLiteral("Germany"),
                              QStringLiteral("de"), QStringLiteral("Berlin"));

// An active node in the form `setActiveNode` takes, or an invalid QVariant for none.
QVariant nodeValue(bool present)
{
    return present ? QVariant::fromValue(germany) : QVariant();
}

// The chip cases need `displayName` missing, empty and set, which the optional carries apart.
AuthUserDTO userNamed(std::optional<QString> displayName)
{
    AuthUserDTO user;
    user.id = QStringLiteral("u1");
    user.displayName = std::move(displayName);
    return user;
}

} // namespace

TEST(MainStatusTexts, HeadlineSublineAndHeadlineWidgetFollowStatusPhaseAndNode)
{
    // node: an active node exists; drawn: the connecting text takes the headline's place;
    // green: the headline uses the connected gradient.
    const struct {
        Status status;
        Phase phase;
        bool node;
        bool drawn;
        bool green;
        const char *headline;
        const char *subline;
    } cases[] = {
        {Status::connected, Phase::idle, true, false, true, "You're Connected.",
         "IP · 203.0.113.7"},
        {Status::connected, Phase::establishing, false, false, true, "You're Connected.",
         "Not connected"},
        {Status::disconnecting, Phase::idle, true, false, false, "Disconnecting…", "Not connected"},
        {Status::disconnecting, Phase::permission, false, false, false, "Disconnecting…",
         "Not connected"},
        {Status::connecting, Phase::selecting, true, true, false, "Finding the fastest server…",
         "Not connected"},
        {Status::connecting, Phase::permission, true, false, false, "Allow VPN access to continue…",
         "Not connected"},
        {Status::connecting, Phase::idle, true, true, false, "Connecting to Germany…",
         "Not connected"},
        {Status::connecting, Phase::establishing, true, true, false, "Connecting to Germany…",
         "Not connected"},
        {Status::connecting, Phase::idle, false, true, false, "Securing connection…",
         "Not connected"},
        {Status::connecting, Phase::establishing, false, true, false, "Securing connection…",
         "Not connected"},
        {Status::disconnected, Phase::idle, true, false, false, "You're Unprotected.",
         "Not connected"},
        {Status::disconnected, Phase::permission, false, false, false, "You're Unprotected.",
         "Not connected"},
        {Status::invalid, Phase::establishing, true, false, false, "You're Unprotected.",
         "Not connected"},
    };
    // Phase changes the headline only while connecting. Selecting gives the fastest-server text,
    // permission gives the VPN-access prompt without the connecting text, and idle or establishing
    // names the node, or falls back to "Securing connection…" without one. Connected names the
    // address only with a node. Invalid reads as unprotected.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.headline);
        // The headline alone does not tell rows apart ("Connecting to Germany…" stands for both
        // idle and establishing), so the phase is traced too.
        SCOPED_TRACE(static_cast<int>(c.phase));
        MainStatus status;
        status.setStatus(c.status);
        status.setPhase(c.phase);
        status.setActiveNode(nodeValue(c.node));
        EXPECT_EQ(status.headline(), QString::fromUtf8(c.headline));
        EXPECT_EQ(status.subline(), QString::fromUtf8(c.subline));
        EXPECT_EQ(status.showsConnectingText(), c.drawn);
        EXPECT_EQ(status.usesConnectedGradient(), c.green);
    }
}

TEST(MainStatusTexts, TheNodeNameFillsOnlyThePlaceholder)
{
    MainStatus status;
    status.setStatus(Status::connecting);
    status.setActiveNode(
        QVariant::fromValue(makeNode(QStringLiteral("a1"), QStringLiteral("%@ land"))));
    // The placeholder is filled once: the "%@" inside the node's own name stays as it is.
    EXPECT_EQ(status.headline(), QStringLiteral("Connecting to %@ land…"));
}

TEST(MainStatusTexts, AnythingButANodeCountsAsNoActiveNode)
{
    MainStatus status;
    status.setStatus(Status::connecting);
    // A QVariant holding an int is not a node, so the headline falls back as with no node. The
    // property then reads invalid, so the value was not kept.
    status.setActiveNode(QVariant(42));
    EXPECT_EQ(status.headline(), QStringLiteral("Securing connection…"));
    EXPECT_FALSE(status.property("activeNode").isValid());
}

TEST(MainStatusTexts, TextsAreLookedUpAndFilledInTheCurrentLanguage)
{
    MainStatus status;
    status.setStatus(Status::connecting);
    status.setActiveNode(nodeValue(true));
    // The spy exists before the language changes, so the retranslation caused by LanguageScope is
    // counted.
    QSignalSpy changed(&status, &MainStatus::changed);
    const LanguageScope german(AppLanguage::de);
    EXPECT_GE(changed.count(), 1);
    const QString pattern =
        LocalizationManager::translate(QStringLiteral("Connecting to %@…"), AppLanguage::de);
    // Without this the test would pass on untranslated text, since the English pattern would fill
    // just the same.
    ASSERT_NE(pattern, QStringLiteral("Connecting to %@…"));
    EXPECT_EQ(status.headline(), QString(pattern).replace(QStringLiteral("%@"), "Germany"));
    EXPECT_EQ(status.subline(),
              LocalizationManager::translate(QStringLiteral("Not connected"), AppLanguage::de));
    // A status set after the switch is looked up in German too, not only the texts present at the
    // switch.
    status.setStatus(Status::connected);
    EXPECT_EQ(status.headline(), QStringLiteral("Du bist verbunden."));
}

TEST(MainStatusAccountChip, NameIsTheDisplayNameElseAccount)
{
    const struct {
        const char *label;
        QVariant user;
        QString expected;
    } cases[] = {
        {"no user", QVariant(), QStringLiteral("Account")},
        {"no display name", QVariant::fromValue(userNamed(std::nullopt)),
         QStringLiteral("Account")},
        {"empty display name", QVariant::fromValue(userNamed(QString())), QString()},
        {"display name", QVariant::fromValue(userNamed(QStringLiteral("Ada <b>L</b>"))),
         QStringLiteral("Ada <b>L</b>")},
    };
    // Only a missing name falls back to "Account". An empty name stays empty, and markup passes
    // through unchanged.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        MainStatus status;
        status.setCurrentUser(c.user);
        EXPECT_EQ(status.accountName(), c.expected);
    }
    // The fallback itself is translated; the object is made while Swedish is active.
    const LanguageScope swedish(AppLanguage::sv);
    MainStatus status;
    EXPECT_EQ(status.accountName(),
              LocalizationManager::translate(QStringLiteral("Account"), AppLanguage::sv));
}

// The column on its way out keeps showing what it showed as it began to leave; released, it
// shows the latest values it was given.
TEST(MainStatusHold, HeldItShowsWhatItShowedUntilReleased)
{
    MainStatus status;
    status.setStatus(Status::connected);
    status.setActiveNode(nodeValue(true));
    status.setCurrentUser(QVariant::fromValue(userNamed(QStringLiteral("Bo"))));
    const QString headline = status.headline();
    const QString subline = status.subline();
    status.setHeld(true);
    // The spy starts after holding, so it counts only what the setters below and the release emit.
    QSignalSpy changed(&status, &MainStatus::changed);

    status.setStatus(Status::disconnecting);
    status.setPhase(Phase::selecting);
    status.setActiveNode(QVariant());
    status.setCurrentUser(QVariant());
    status.setHasConnectError(true);
    status.setConnectError(QStringLiteral("Server error 503"));
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_EQ(status.status(), Status::connected);
    EXPECT_EQ(status.headline(), headline);
    EXPECT_EQ(status.subline(), subline);
    EXPECT_TRUE(status.usesConnectedGradient());
    EXPECT_EQ(status.accountName(), QStringLiteral("Bo"));
    EXPECT_TRUE(status.property("activeNode").isValid());
    // An error set while held is not shown until release.
    EXPECT_FALSE(status.hasConnectError());

    status.setHeld(false);
    // Many setter calls while held collapse into a single `changed` on release.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(status.headline(), QStringLiteral("Disconnecting…"));
    EXPECT_EQ(status.accountName(), QStringLiteral("Account"));
    EXPECT_FALSE(status.property("activeNode").isValid());
    EXPECT_EQ(status.connectError(), QStringLiteral("Server error 503"));
}
