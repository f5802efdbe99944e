/*
 * Checks the menu bar's rules and look objects: which nodes the quick-connect list offers, which
 * trailing mark a row shows, the colours, texts and button of each connection status, the tray
 * icon's size and tint, and where the tray panel opens on screen. Most tests are tables of cases
 * run in a loop, with SCOPED_TRACE naming the failing case. The look objects are set up through
 * setters and then read, usually in both the light and the dark appearance, and compared against
 * Theme colours through the themed helper. The placement tests pass rectangles and process
 * environments straight to PanelPlacement's static functions.
 */
#include "shell/MenuBarRules.h"

#include "ShellTestSupport.h"
#include "shell/MenuBarLabel.h"
#include "shell/MenuBarStatus.h"
#include "shell/PanelPlacement.h"
#include "shell/QuickConnectRowLook.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Status = VPNManager::Status;
using Colour = Theme::Colour;
using Mark = MenuBarRules::Mark;

// A shared node with a country code and a city, so that both a flag and a "city, country" line can
// be derived from it; the title, flag and subtitle tests use it.
const Node berlin = makeNode(QStringLiteral("sentnode1berlin"), QStringLiteral("Germany"),
                             QStringLiteral("de"), QStringLiteral("Berlin"));

// Builds count nodes addressed "node-0", "node-1" and so on, in that order, so expected lists can
// be written as leading addresses; a count of 0 gives an empty list.
QList<Node> nodesCalled(int count)
{
    QList<Node> nodes;
    for (int i = 0; i < count; ++i)
        nodes.append(makeNode(QStringLiteral("node-%1").arg(i), QStringLiteral("Land %1").arg(i)));
    return nodes;
}

// Reduces nodes to their addresses in the same order, so results compare as plain string lists.
QStringList addresses(const QList<Node> &nodes)
{
    QStringList list;
    for (const Node &node : nodes)
        list.append(node.address);
    return list;
}

// Theme colour for a role in the chosen appearance, with opacity multiplied into the colour's own
// alpha rather than replacing it: a theme alpha of 1 with opacity 0.35 gives 0.35, and the default
// opacity of 1 leaves the colour unchanged.
QColor themed(Colour role, bool dark, qreal opacity = 1)
{
    QColor colour = Theme::color(role, dark ? Theme::Appearance::dark : Theme::Appearance::light);
    colour.setAlphaF(colour.alphaF() * static_cast<float>(opacity));
    return colour;
}

} // namespace

// The list is capped at five and keeps the input order: 4 nodes come back whole, 7 come back as
// node-0 to node-4, and none gives none.
TEST(MenuBarQuickConnect, ListsAtMostTheFirstFiveNodesInTheModelsOrder)
{
    const struct {
        int count;
        QStringList expected;
    } cases[] = {
        {0, {}},
        {4, {"node-0", "node-1", "node-2", "node-3"}},
        {5, {"node-0", "node-1", "node-2", "node-3", "node-4"}},
        {7, {"node-0", "node-1", "node-2", "node-3", "node-4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(addresses(MenuBarRules::quickConnectNodes(nodesCalled(c.count))), c.expected);
    }
}

// The active row shows connected or pending according to the connection, whatever the pointer
// does. Another row shows the bolt only while hovered, and shows no mark otherwise. A row is
// highlighted when it is active or hovered.
TEST(MenuBarQuickConnect, TheActiveRowShowsTheConnectionAndAnotherRowTheBoltUnderThePointer)
{
    const struct {
        bool isActive;
        bool connected;
        bool hovering;
        bool highlighted;
        Mark mark;
        Colour colour;
        const char *symbol;
        qreal size;
    } cases[] = {
        {true, true, false, true, Mark::connected, Colour::connected, "checkmark.circle.fill", 15},
        {true, true, true, true, Mark::connected, Colour::connected, "checkmark.circle.fill", 15},
        {true, false, false, true, Mark::pending, Colour::connecting, "circle.dotted", 15},
        {true, false, true, true, Mark::pending, Colour::connecting, "circle.dotted", 15},
        {false, true, true, true, Mark::bolt, Colour::accent, "bolt.fill", 12},
        {false, false, true, true, Mark::bolt, Colour::accent, "bolt.fill", 12},
        {false, true, false, false, Mark::none, Colour::accent, "", 15},
        {false, false, false, false, Mark::none, Colour::accent, "", 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.isActive << ", connected " << c.connected
                                        << ", hovering " << c.hovering);
        EXPECT_EQ(MenuBarRules::trailingMark(c.isActive, c.connected, c.hovering), c.mark);
        // Every case is checked in both appearances, because the mark colour comes from that
        // appearance's theme.
        for (bool dark : {false, true}) {
            QuickConnectRowLook look;
            look.setIsActive(c.isActive);
            look.setConnected(c.connected);
            look.setHovering(c.hovering);
            look.setDark(dark);
            EXPECT_EQ(look.markSymbol(), QString::fromLatin1(c.symbol));
            // Colour and size are compared only when a mark is shown; the bolt is expected at 12
            // points and the other marks at 15.
            if (c.mark != Mark::none) {
                EXPECT_EQ(look.markColor(), themed(c.colour, dark));
                EXPECT_EQ(look.markSize(), c.size);
            }
            EXPECT_EQ(look.highlighted(), c.highlighted);
        }
    }
}

// The title is the flag followed by "city, country". A node made without a country code or a city
// gets the globe and its location text exactly as given, ampersand included.
TEST(MenuBarQuickConnect, AMenuItemShowsTheFlagAndTheLocationAsWritten)
{
    EXPECT_EQ(MenuBarRules::menuTitle(berlin), QStringLiteral("🇩🇪 Berlin, Germany"));
    EXPECT_EQ(MenuBarRules::menuTitle(makeNode(QStringLiteral("n"), QStringLiteral("A & B"))),
              QStringLiteral("🌐 A & B"));
}

TEST(MenuBarPanelStatus, EveryStatusHasItsColoursTextsAndButton)
{
    // Colours by role; `styleOpacity` applies to both ends of the style, `border` to the status
    // colour of the card's border; an empty icon means the spinner takes its place.
    const struct {
        Status status;
        Colour colour;
        Colour styleStart;
        Colour styleEnd;
        Colour fillStart;
        Colour fillEnd;
        bool enabled;
        bool glow;
        qreal styleOpacity;
        qreal border;
        const char *title;
        const char *pill;
        const char *label;
        const char *icon;
    } cases[] = {
        {Status::connected, Colour::connected, Colour::connected, Colour::connectedDeep,
         Colour::danger, Colour::danger, true, true, 1, 0.3, "Protected", "ON", "Disconnect",
         "xmark.shield.fill"},
        {Status::connecting, Colour::connecting, Colour::connecting, Colour::connecting,
         Colour::accent, Colour::accentDeep, true, false, 1, 0.1, "Connecting…", "…", "Disconnect",
         ""},
        {Status::disconnecting, Colour::connecting, Colour::connecting, Colour::connecting,
         Colour::accent, Colour::accentDeep, true, false, 1, 0.1, "Disconnecting…", "…",
         "Disconnect", ""},
        {Status::disconnected, Colour::textSecondary, Colour::textSecondary, Colour::textSecondary,
         Colour::accent, Colour::accentDeep, true, false, 0.5, 0.1, "Not Connected", "OFF",
         "Quick Connect", "power"},
        {Status::invalid, Colour::textSecondary, Colour::textSecondary, Colour::textSecondary,
         Colour::accent, Colour::accentDeep, false, false, 0.5, 0.1, "Not Connected", "OFF",
         "Quick Connect", "power"},
    };
    // Disconnected and invalid share every value except buttonEnabled, which is false only for
    // invalid; connecting and disconnecting differ only in their title.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        for (bool dark : {false, true}) {
            SCOPED_TRACE(dark ? "dark" : "light");
            MenuBarStatus look;
            look.setStatus(c.status);
            look.setDark(dark);
            EXPECT_EQ(look.statusColor(), themed(c.colour, dark));
            EXPECT_EQ(look.styleStart(), themed(c.styleStart, dark, c.styleOpacity));
            EXPECT_EQ(look.styleEnd(), themed(c.styleEnd, dark, c.styleOpacity));
            EXPECT_EQ(look.statusTitle(), QString::fromUtf8(c.title));
            EXPECT_EQ(look.pillText(), QString::fromUtf8(c.pill));
            EXPECT_EQ(look.buttonLabel(), QString::fromUtf8(c.label));
            EXPECT_EQ(look.buttonIcon(), QString::fromLatin1(c.icon));
            // The spinner is expected exactly when the button icon is empty, which is the case for
            // connecting and disconnecting.
            EXPECT_EQ(look.showsSpinner(), QString::fromLatin1(c.icon).isEmpty());
            EXPECT_EQ(look.buttonFillStart(), themed(c.fillStart, dark));
            EXPECT_EQ(look.buttonFillEnd(), themed(c.fillEnd, dark));
            // In every status the button's shadow is its fill start colour at 35% of that colour's
            // alpha.
            EXPECT_EQ(look.buttonShadowColor(), themed(c.fillStart, dark, 0.35));
            EXPECT_EQ(look.buttonEnabled(), c.enabled);
            EXPECT_EQ(look.cardBorderColor(), themed(c.colour, dark, c.border));
            // Only the connected status glows, with the connected colour at 40%; every other
            // status expects a fully transparent glow colour.
            EXPECT_EQ(look.emblemGlowColor(),
                      c.glow ? themed(Colour::connected, dark, 0.4) : QColor(Qt::transparent));
        }
    }
}

// For connected, the middle colour must be the per-channel average of the start and the end,
// within 1e-3. For disconnected, both ends are the same role at the same opacity, so the middle
// must equal the start exactly.
TEST(MenuBarPanelStatus, TextPaintedWithTheStyleTakesItsMiddleColour)
{
    MenuBarStatus look;
    look.setStatus(Status::connected);
    const QColor start = look.styleStart();
    const QColor end = look.styleEnd();
    const QColor middle = look.styleMiddle();
    EXPECT_NEAR(middle.redF(), (start.redF() + end.redF()) / 2, 1e-3);
    EXPECT_NEAR(middle.greenF(), (start.greenF() + end.greenF()) / 2, 1e-3);
    EXPECT_NEAR(middle.blueF(), (start.blueF() + end.blueF()) / 2, 1e-3);
    look.setStatus(Status::disconnected);
    EXPECT_EQ(look.styleMiddle(), look.styleStart());
}

// Without an active node there is no flag and the subtitle prompts for a location. A Node in the
// QVariant gives its flag and its location line, and a QVariant holding anything else clears the
// flag again.
TEST(MenuBarPanelStatus, TheActiveNodeGivesTheFlagAndTheLocationLine)
{
    MenuBarStatus look;
    EXPECT_FALSE(look.showsFlag());
    EXPECT_EQ(look.statusSubtitle(), QStringLiteral("Choose a location to begin"));

    look.setActiveNode(QVariant::fromValue(berlin));
    EXPECT_TRUE(look.showsFlag());
    EXPECT_EQ(look.flag(), QStringLiteral("🇩🇪"));
    EXPECT_EQ(look.statusSubtitle(), QStringLiteral("Berlin, Germany"));

    look.setActiveNode(QVariant(QStringLiteral("not a node")));
    EXPECT_FALSE(look.showsFlag());
}

// Looked-up texts, such as the button label, the title, the "ON" pill, the caption, the footer
// titles and the tagline, are translated. The ellipsis pill and the node's location line stay as
// they are.
TEST(MenuBarPanelStatus, LookedUpTextsFollowTheLanguageAndTheOthersStay)
{
    MenuBarStatus look;
    look.setStatus(Status::connecting);
    look.setActiveNode(QVariant::fromValue(berlin));
    QSignalSpy changed(&look, &MenuBarStatus::changed);
    // LanguageScope switches the application language for its lifetime; the spy is attached first,
    // so the changed signal raised by the switch is counted.
    const LanguageScope german(AppLanguage::de);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(look.pillText(), QStringLiteral("…"));
    EXPECT_EQ(look.statusSubtitle(), QStringLiteral("Berlin, Germany"));
    EXPECT_EQ(look.buttonLabel(),
              LocalizationManager::translate(QStringLiteral("Disconnect"), AppLanguage::de));
    // Setting the status after the switch checks that later lookups also use the new language, not
    // only the texts refreshed when the language changed.
    look.setStatus(Status::connected);
    EXPECT_EQ(look.statusTitle(), QStringLiteral("Geschützt"));
    EXPECT_EQ(look.pillText(), QStringLiteral("AN"));
    EXPECT_EQ(look.quickConnectCaption(), QStringLiteral("SCHNELLVERBINDUNG"));
    EXPECT_EQ(look.openAppTitle(), QStringLiteral("App öffnen"));
    EXPECT_EQ(look.quitTitle(), QStringLiteral("Beenden"));
    // The tagline is only required to differ from the English one, so any German wording passes.
    EXPECT_NE(look.tagline(), QStringLiteral("Secure • Private • Fast"));
}

// The logo is scaled up or down until its longer side fills the 16-point box: 64x32 gives 16x8,
// 10x40 gives 4x16 and 8x8 grows to 16x16. Each side stays at least 1, so 1000x1 keeps a height of
// 1. A logo with a side of zero or less is not scaled: 0x20 becomes 1x20 and -3x5 becomes 1x5.
TEST(MenuBarIcon, TheLogoFitsASixteenPointBoxWithItsAspectKept)
{
    const struct {
        QSizeF logo;
        QSizeF expected;
    } cases[] = {
        {{64, 32}, {16, 8}},  {{8, 8}, {16, 16}}, {{64, 64}, {16, 16}}, {{10, 40}, {4, 16}},
        {{1000, 1}, {16, 1}}, {{0, 0}, {1, 1}},   {{0, 20}, {1, 20}},   {{-3, 5}, {1, 5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.logo.width() << " x " << c.logo.height());
        EXPECT_EQ(MenuBarLabel::targetSize(c.logo), c.expected);
    }
}

// Connected has one fixed tint, connecting and disconnecting share another, and disconnected and
// invalid fall back to the light glyph colour.
TEST(MenuBarIcon, TheTintIsFixedWhileConnectedOrChangingElseALightGlyph)
{
    const QColor light(250, 250, 250);
    const struct {
        Status status;
        QColor expected;
    } cases[] = {
        {Status::connected, QColor(48, 209, 88)},
        {Status::connecting, QColor(229, 9, 20)},
        {Status::disconnecting, QColor(229, 9, 20)},
        {Status::disconnected, light},
        {Status::invalid, light},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        EXPECT_EQ(MenuBarLabel::tint(c.status), c.expected);
    }
}

// The template is 16 by 16 device-independent points, and a second call returns the very same
// object, so it is built only once.
TEST(MenuBarIcon, TheTemplateIsTheLogoAtSixteenPointsMadeOnce)
{
    const QImage &image = MenuBarLabel::templateImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.deviceIndependentSize(), QSizeF(16, 16));
    EXPECT_EQ(&MenuBarLabel::templateImage(), &image);
}

// The work area runs from y 30 to 1080. Under a top bar the panel is centred on the item and
// placed 4 below its bottom edge: the item spanning 1000 to 1021 has its centre at 1010, which
// gives x 840, and its bottom edge at 25 gives y 30. A panel that would pass the area's left or
// right edge is pushed back inside. An item below the area puts the panel 4 above it, and an empty
// item rectangle puts the panel in the area's top right corner.
TEST(MenuBarPanelPlacement, ThePanelOpensNextToTheTrayItemInsideTheScreen)
{
    const QRect area(0, 30, 1920, 1050);
    const QSize panel(340, 500);
    const struct {
        const char *label;
        QRect item;
        QPoint expected;
    } cases[] = {
        {"top bar, middle", {1000, 4, 22, 22}, {1010 - 170, 25 + 1 + 4}},
        {"top bar, right edge", {1890, 4, 22, 22}, {1920 - 340, 30}},
        {"top bar, under a tall bar", {1000, 40, 22, 22}, {1010 - 170, 61 + 1 + 4}},
        {"bottom bar", {1000, 1084, 22, 22}, {1010 - 170, 1084 - 4 - 500}},
        {"bottom bar, left edge", {2, 1084, 22, 22}, {0, 1084 - 4 - 500}},
        {"unknown place", {}, {1920 - 340, 30}},
        {"empty place", {500, 0, 0, 0}, {1920 - 340, 30}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PanelPlacement::position(c.item, panel, area), c.expected);
    }
    // A panel taller than the screen keeps its top inside it.
    EXPECT_EQ(PanelPlacement::position({1000, 4, 22, 22}, QSize(340, 2000), area).y(), 30);
}

// A tray that speaks StatusNotifierItem (KDE Plasma, GNOME's AppIndicator extension, Xfce) does
// not say where its item is; on an X11 session the pointer that clicked it does.
TEST(MenuBarPanelPlacement, ThePointerThatClickedStandsForATrayItemThatDoesNotSayWhereItIs)
{
    // A known item rectangle wins over the click. Without one, the click becomes a 1x1 rectangle,
    // and without either the place is empty.
    const QPoint click(1800, 1070);
    EXPECT_EQ(PanelPlacement::itemPlace({1000, 4, 22, 22}, click), QRect(1000, 4, 22, 22));
    EXPECT_EQ(PanelPlacement::itemPlace({}, click), QRect(click, QSize(1, 1)));
    EXPECT_EQ(PanelPlacement::itemPlace({}, std::nullopt), QRect());
    // A click on a bottom panel's tray opens the panel above it, on the free area's edge.
    const QRect area(0, 0, 1920, 1040);
    // The click at y 1070 lies below the area's bottom at 1040, so the panel opens above it. The
    // expected position is the area's bottom right corner, x 1580 and y 540, rather than the 566
    // that 4 points above the click would give.
    EXPECT_EQ(PanelPlacement::position(PanelPlacement::itemPlace({}, click), {340, 500}, area),
              QPoint(1920 - 340, 1040 - 500));

    // The pointer counts only on xcb with no sign of Wayland: either WAYLAND_DISPLAY or
    // XDG_SESSION_TYPE=wayland turns it off even when DISPLAY is set. The wayland and offscreen
    // platforms do not use it.
    const struct {
        const char *label;
        const char *platform;
        QStringList variables;
        bool shows;
    } sessions[] = {
        {"an X11 session", "xcb", {"XDG_SESSION_TYPE=x11", "DISPLAY=:0"}, true},
        {"an X server without a session type", "xcb", {"DISPLAY=:0"}, true},
        {"a Wayland desktop's X server", "xcb", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, false},
        {"a Wayland session's X server", "xcb", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}, false},
        {"Wayland", "wayland", {"WAYLAND_DISPLAY=wayland-0"}, false},
        {"no desktop", "offscreen", {}, false},
    };
    for (const auto &c : sessions) {
        SCOPED_TRACE(c.label);
        QProcessEnvironment environment;
        // Each "NAME=value" string is split at its first '=' into a key and a value; the
        // environment starts empty, so only the listed variables exist.
        for (const QString &variable : c.variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        EXPECT_EQ(PanelPlacement::pointerShowsTheItem(QString::fromLatin1(c.platform), environment),
                  c.shows);
    }
}
