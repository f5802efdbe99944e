/*
 * Drives the tray panel's QML view over a real node model and a scripted backend, once in the
 * light appearance and once in the dark. The fixture loads the view 340 points wide, fits its
 * height to the content, and reads items by objectName: their text, whether they are shown, and
 * which mark a quick-connect row carries. Tests move the model through its statuses by connecting
 * and by reporting tunnel states, then click, hover or tab through the view and check texts,
 * marks, backend requests and tunnel starts. Two more tests paint the tray icon itself and check
 * its contrast on light and dark panels and its size and centring in tray slots.
 */
#include "NodeListFixture.h"
#include "core/Theme.h"
#include "shell/MenuBarLabel.h"
#include "shell/ShellModules.h"
#include "support/KeyboardFocus.h"
#include "support/ShotDirectory.h"

#include <QPainter>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

namespace {

using Status = VPNManager::Status;

// The panel content's QML file, loaded from the Qt resource system.
const QUrl viewUrl(QStringLiteral("qrc:/Halvex/Shell/MacMenuBarView.qml"));

// Every status, in the order the icon strips draw them, one 24-pixel slot each.
constexpr Status allStatuses[] = {Status::disconnected, Status::invalid, Status::connecting,
                                  Status::disconnecting, Status::connected};

// Relative luminance as defined for sRGB in WCAG. Each channel is linearised, so a channel at or
// below 0.04045 is divided by 12.92 and the others go through the 2.4 power curve; the channels
// are then weighted, so white gives 1 and black 0.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// Contrast ratio of two colours, the lighter luminance over the darker with 0.05 added to each. It
// runs from 1 for equal colours to 21 for white against black, (1 + 0.05) / (0 + 0.05).
double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A tray panel of one colour with the icon of each status in a 24-pixel slot, side by side.
QImage trayPanel(const QColor &panel)
{
    constexpr int slot = 24;
    // The image is 120 wide and 24 high for the five statuses; it is filled first so the panel
    // colour shows through the icons' transparent pixels.
    QImage image(slot * int(std::size(allStatuses)), slot, QImage::Format_ARGB32_Premultiplied);
    image.fill(panel);
    QPainter painter(&image);
    for (int i = 0; i < int(std::size(allStatuses)); ++i)
        MenuBarLabel::icon(allStatuses[i]).paint(&painter, QRect(i * slot, 0, slot, slot));
    return image;
}

// The visible items of `item`'s tree that reach past the left or the right edge of `root`, as
// "objectName or type "text": left to right"; a text counts with the whole width it draws.
void collectOverflow(const QQuickItem *item, const QQuickItem *root, QStringList &overflow)
{
    // A hidden or fully transparent item is skipped together with its whole subtree, because the
    // return comes before the recursion.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QVariant drawn = item->property("contentWidth");
    // Items that report a contentWidth, such as texts, count with the wider of their box and their
    // drawn content, so a text that spills past its box is still caught.
    const qreal width = drawn.isValid() ? std::max(item->width(), drawn.toReal()) : item->width();
    const QRectF rect = item->mapRectToItem(root, QRectF(0, 0, width, item->height()));
    // Zero-width items are ignored, and half a point of tolerance on each side absorbs rounding. A
    // text at x 300 that draws 60 wide ends at 360, past 340.5, and is listed.
    if (width > 0 && (rect.left() < -0.5 || rect.right() > root->width() + 0.5)) {
        // Items without an objectName are named by their class.
        const QString name = item->objectName().isEmpty()
                                 ? QString::fromLatin1(item->metaObject()->className())
                                 : item->objectName();
        overflow.append(QStringLiteral("%1 \"%2\": %3 to %4")
                            .arg(name, item->property("text").toString())
                            .arg(rect.left())
                            .arg(rect.right()));
    }
    for (const QQuickItem *child : item->childItems())
        collectOverflow(child, root, overflow);
}

} // namespace

// The tray's panel content in the light (false) and the dark (true) appearance, over a real
// model. With HALVEX_SHOT_DIR set, each state is saved there as a PNG.
class MenuBarViewTest : public NodeListTest, public testing::WithParamInterface<bool> {
public:
    // Runs before each test: the shell's QML types and the fonts are registered and the engine is
    // prepared before any view loads, and the appearance comes from the test parameter.
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        view.setDark(GetParam());
    }

    // The panel at its own size.
    QQuickItem *show()
    {
        // The view starts at 340 by 400 with the fixture's model as its model property. A failed
        // load returns null without fitting, and callers assert against that.
        QQuickItem *root = view.load(
            viewUrl, {{QStringLiteral("model"), QVariant::fromValue(&model())}}, QSize(340, 400));
        if (root)
            fit();
        return root;
    }

    // Resizes the window and the root to 340 wide and to the content's implicit height rounded up,
    // so 412.3 becomes 413, then renders. Positions and visibility read afterwards then match the
    // current content, so tests call it again after any change that can alter the height.
    void fit()
    {
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window()->resize(340, height);
        view.root()->setSize(QSizeF(340, height));
        view.render();
    }

    // The text property of the named object, or an empty string when there is no such object.
    QString text(const QString &objectName) const
    {
        const QObject *item = view.find<QObject>(objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Shown means present, visible and of nonzero width and height, so a collapsed item counts as
    // not shown.
    bool isShown(const QString &objectName) const
    {
        const QQuickItem *item = view.find(objectName);
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }

    // The symbol name of a row's trailing mark. The row is found as "quickConnectRow_" plus the
    // node address, and the first QQuickItem named "mark" among its descendants decides; a hidden
    // mark gives an empty string. The markers "<no row>" and "<no mark>" keep a missing row or
    // mark apart from an unmarked row.
    QString markOf(const QString &address) const
    {
        const QQuickItem *row = view.find(QStringLiteral("quickConnectRow_") + address);
        if (!row)
            return QStringLiteral("<no row>");
        for (QObject *child : row->findChildren<QObject *>(QStringLiteral("mark"))) {
            if (auto *item = qobject_cast<QQuickItem *>(child))
                return item->isVisible() ? item->property("name").toString() : QString();
        }
        return QStringLiteral("<no mark>");
    }

    // Saves the rendered view as "menubar-<state>-light" or "menubar-<state>-dark" when shotPath
    // gives a path; an empty path skips the shot.
    void shoot(const QString &state) const
    {
        const QString path = shotPath(
            QStringLiteral("menubar-%1-%2")
                .arg(state, GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
        if (!path.isEmpty()) {
            EXPECT_TRUE(view.save(path));
        }
    }

    // The engine is declared before the view, which is built with it; members are destroyed in
    // reverse order, so the view goes before its engine.
    QQmlEngine engine;
    ViewHarness view{engine};

private:
    // Holds the application language at English for each test, so texts expected in English hold
    // unless a test opens its own LanguageScope.
    LanguageScope m_english{AppLanguage::en};
};

TEST_P(MenuBarViewTest, EveryStatusShowsItsPillTitleButtonAndMarks)
{
    givenSavedConfiguration();
    loadStandardNodes();
    ASSERT_NE(show(), nullptr);

    // Reached in this order from the start: disconnected, then connected to "alpha", and from
    // there the tunnel's own reports.
    const struct {
        const char *name;
        std::function<void(MenuBarViewTest &)> reach;
        const char *pill;
        const char *title;
        const char *label;
        const char *activeMark;
        Status status;
        bool enabled;
        bool spinner;
    } cases[] = {
        {"disconnected", [](MenuBarViewTest &) {}, "OFF", "Not Connected", "Quick Connect",
         "circle.dotted", Status::disconnected, true, false},
        {"connected", [](MenuBarViewTest &t) { t.connectTo("alpha", "s1"); }, "ON", "Protected",
         "Disconnect", "checkmark.circle.fill", Status::connected, true, false},
        {"connecting", [](MenuBarViewTest &t) { t.report(VPNConnection::reasserting); }, "…",
         "Connecting…", "Disconnect", "circle.dotted", Status::connecting, true, true},
        {"disconnecting", [](MenuBarViewTest &t) { t.report(VPNConnection::disconnecting); }, "…",
         "Disconnecting…", "Disconnect", "circle.dotted", Status::disconnecting, true, true},
        {"invalid", [](MenuBarViewTest &t) { t.report(VPNConnection::invalid); }, "OFF",
         "Not Connected", "Quick Connect", "circle.dotted", Status::invalid, false, false},
    };
    // After each step the model's displayStatus must match before anything in the view is checked,
    // so a failure points at the step rather than at the view.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.reach(*this);
        ASSERT_EQ(model().displayStatus(), c.status);
        // Fitted again because the new texts and the spinner can change the content's height.
        fit();
        EXPECT_EQ(text("pillText"), QString::fromUtf8(c.pill));
        EXPECT_EQ(text("statusTitle"), QString::fromUtf8(c.title));
        // An active node exists in every status here, so the flag emblem replaces the shield and
        // the subtitle is that node's location line.
        EXPECT_EQ(text("statusSubtitle"), model().activeNode()->locationLine());
        EXPECT_TRUE(isShown("emblemFlag"));
        EXPECT_FALSE(isShown("emblemShield"));
        EXPECT_EQ(isShown("emblemGlow"), c.status == Status::connected);
        EXPECT_EQ(text("toggleLabel"), QString::fromUtf8(c.label));
        EXPECT_EQ(view.find("toggleButton")->isEnabled(), c.enabled);
        // The spinner takes the icon's place exactly while connecting or disconnecting.
        EXPECT_EQ(isShown("toggleSpinner"), c.spinner);
        EXPECT_EQ(isShown("toggleIcon"), !c.spinner);
        // Only the active node's row is marked.
        for (const QString address : {"alpha", "bravo", "charlie"}) {
            const bool active = model().activeNode()->address == address;
            EXPECT_EQ(markOf(address), active ? QString::fromLatin1(c.activeMark) : QString())
                << address.toStdString();
        }
        shoot(QString::fromLatin1(c.name));
    }
}

// Seven nodes are loaded, node-00 to node-06, and only the first five rows are shown. The backend
// answers a connect with session "s1" on node-03. Clicking that row must send one connect request
// naming node-03 and start the tunnel once. After the tunnel reports connected, the row carries
// the check mark.
TEST_P(MenuBarViewTest, FiveNodesAreOfferedAndAClickConnectsToOne)
{
    givenSavedConfiguration();
    loadManyCountries(7);
    backend.script("POST", "/api/connect", Wire::connected("s1", "node-03"));
    ASSERT_NE(show(), nullptr);
    EXPECT_TRUE(isShown("quickConnectSection"));
    EXPECT_EQ(text("quickConnectCaption"), "QUICK CONNECT");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(isShown(QStringLiteral("quickConnectRow_node-0%1").arg(i)), i < 5) << i;
    shoot("five-nodes");

    ASSERT_TRUE(view.click("quickConnectRow_node-03"));
    // The request and the tunnel start are awaited with eventually rather than checked at once
    // after the click.
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "node-03");
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
    report(VPNConnection::connected);
    view.render();
    EXPECT_EQ(markOf("node-03"), "checkmark.circle.fill");
}

// With no node chosen, the button quick connects; the connect request is expected to name "bravo",
// which matches the scripted reply. Once connected the label reads Disconnect, and a second click
// stops the tunnel once.
TEST_P(MenuBarViewTest, TheButtonQuickConnectsAndThenDisconnects)
{
    givenSavedConfiguration();
    loadStandardNodes();
    backend.script("POST", "/api/connect", Wire::connected("s1", "bravo"));
    ASSERT_NE(show(), nullptr);

    ASSERT_TRUE(view.click("toggleButton"));
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "bravo");
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
    report(VPNConnection::connected);
    EXPECT_EQ(text("toggleLabel"), "Disconnect");

    ASSERT_TRUE(view.click("toggleButton"));
    ASSERT_TRUE(eventually([&] { return tunnel().stopCount == 1; }));
}

// The backend returns an empty node list, loaded before the view. There is no quick-connect
// section, the shield emblem appears instead of a flag, and the subtitle is the prompt.
TEST_P(MenuBarViewTest, WithoutNodesThereIsNoQuickConnectSection)
{
    backend.script("GET", "/api/nodes", Wire::nodes({}));
    Wait::result(model().loadNodes(false));
    ASSERT_NE(show(), nullptr);

    EXPECT_FALSE(isShown("quickConnectSection"));
    EXPECT_TRUE(isShown("emblemShield"));
    EXPECT_FALSE(isShown("emblemFlag"));
    EXPECT_EQ(text("statusSubtitle"), "Choose a location to begin");
    // The footer follows the button directly.
    const QQuickItem *button = view.find("toggleButton");
    // The footer's top must equal the button's bottom exactly, so the missing section leaves no
    // gap.
    EXPECT_EQ(view.find("footer")->y(), button->y() + button->height());
    shoot("no-nodes");
}

// The footer buttons only emit the root's openApp and quit signals: each click raises its own
// signal once and leaves the other signal's count unchanged.
TEST_P(MenuBarViewTest, TheFooterAsksForTheMainWindowAndToQuit)
{
    loadStandardNodes();
    ASSERT_NE(show(), nullptr);
    QSignalSpy openApp(view.root(), SIGNAL(openApp()));
    QSignalSpy quit(view.root(), SIGNAL(quit()));

    ASSERT_TRUE(view.click("openAppButton"));
    EXPECT_EQ(openApp.count(), 1);
    EXPECT_TRUE(quit.isEmpty());
    ASSERT_TRUE(view.click("quitButton"));
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(openApp.count(), 1);
}

// A hovered row must keep the bolt through a language change and through a reload that puts a new
// node ahead of it. The row's QQuickItem must stay the same object throughout, so its hover state
// lives on in that item.
TEST_P(MenuBarViewTest, AHoveredRowShowsTheBoltAndKeepsItThroughLanguageAndListChanges)
{
    loadManyCountries(4);
    ASSERT_NE(show(), nullptr);
    QQuickItem *row = view.find("quickConnectRow_node-02");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(markOf("node-02"), QString());

    // The pointer comes from outside the row: a move to where it already is moves nothing.
    QTest::mouseMove(view.window(), QPoint(1, 1));
    // The point 20 in from the row's left edge at half its height, mapped to window coordinates.
    QTest::mouseMove(view.window(), row->mapToScene(QPointF(20, row->height() / 2)).toPoint());
    view.render();
    EXPECT_EQ(markOf("node-02"), "bolt.fill");
    shoot("hover");

    {
        // The block scopes German, and leaving it restores English, which the caption check after
        // the reload confirms.
        const LanguageScope german(AppLanguage::de);
        view.render();
        EXPECT_EQ(text("quickConnectCaption"), "SCHNELLVERBINDUNG");
        // The pill expects the German lookup of "OFF", because with no saved configuration the
        // status stays disconnected.
        EXPECT_EQ(text("pillText"), LocalizationManager::translate("OFF", AppLanguage::de));
        EXPECT_EQ(view.find("quickConnectRow_node-02"), row);
        EXPECT_EQ(markOf("node-02"), "bolt.fill");
        shoot("german");
    }

    // A new node ahead of it moves the row down; it stays the same row, still hovered.
    backend.script("GET", "/api/nodes",
                   Wire::nodes({node("new", "Andorra", "AD", "Andorra", true, 9),
                                node("node-00", "Country 00", "AT", "City 00", true, 0),
                                node("node-01", "Country 01", "BE", "City 01", true, 1),
                                node("node-02", "Country 02", "BG", "City 02", true, 2)}));
    // The reload finishes before the render, so the list already holds the new node when the row
    // is looked up.
    Wait::result(model().loadNodes(false));
    view.render();
    EXPECT_EQ(view.find("quickConnectRow_node-02"), row);
    EXPECT_EQ(text("quickConnectCaption"), "QUICK CONNECT");
}

// Whatever the language and the state, the panel keeps its width: the status pill and the
// footer's buttons keep their full size, and long texts are cut short with an ellipsis inside
// the panel.
TEST_P(MenuBarViewTest, EveryLanguageFitsThePanelsWidthInEveryState)
{
    givenSavedConfiguration();
    ASSERT_NE(show(), nullptr);
    // Reached in this order: first on the sign-in screen, without nodes.
    const struct {
        const char *name;
        std::function<void(MenuBarViewTest &)> reach;
    } states[] = {
        {"no nodes", [](MenuBarViewTest &) {}},
        {"disconnected", [](MenuBarViewTest &t) { t.loadStandardNodes(); }},
        {"connected", [](MenuBarViewTest &t) { t.connectTo("alpha", "s1"); }},
        {"connecting", [](MenuBarViewTest &t) { t.report(VPNConnection::reasserting); }},
        {"disconnecting", [](MenuBarViewTest &t) { t.report(VPNConnection::disconnecting); }},
        {"invalid", [](MenuBarViewTest &t) { t.report(VPNConnection::invalid); }},
    };
    // States build on one another in table order, and every language is tried in each state; each
    // pass fits the view again because translated texts can change the height.
    for (const auto &state : states) {
        state.reach(*this);
        for (const AppLanguage language : AppLanguage::allCases()) {
            SCOPED_TRACE(testing::Message() << state.name << ", " << language.code().toStdString());
            const LanguageScope scope(language);
            fit();
            // The root must stay exactly 340 wide, and any item reaching past it is listed in the
            // failure message with its name, text and extent.
            EXPECT_EQ(view.root()->width(), 340);
            QStringList overflow;
            collectOverflow(view.root(), view.root(), overflow);
            EXPECT_TRUE(overflow.isEmpty()) << overflow.join(u'\n').toStdString();
            // The pill and the footer buttons must not be squeezed below their implicit width by
            // more than the half point that layout rounding can take.
            for (const char *fixed : {"statusPill", "openAppButton", "quitButton"}) {
                const QQuickItem *item = view.find(QString::fromLatin1(fixed));
                // Layouts round sizes to whole points.
                EXPECT_GE(item->width() + 0.5, item->implicitWidth()) << fixed;
            }
            // Only one shot is kept: Russian, in the no-nodes state.
            if (language == AppLanguage::ru && state.name == std::string("no nodes"))
                shoot(QStringLiteral("russian"));
        }
    }
}

// Tab visits the toggle button, the three rows in the listed order and then the footer's two
// buttons. Space on the focused alpha row starts a connect for alpha. After the loop the focus
// rests on quitButton, so Return emits quit once.
TEST_P(MenuBarViewTest, TheKeyboardReachesEveryControl)
{
    givenSavedConfiguration();
    loadStandardNodes();
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
    ASSERT_NE(show(), nullptr);
    // The window is activated so that the key clicks reach its focused item.
    view.window()->requestActivate();
    QSignalSpy quit(view.root(), SIGNAL(quit()));

    const QStringList order{"toggleButton",          "quickConnectRow_bravo",
                            "quickConnectRow_alpha", "quickConnectRow_charlie",
                            "openAppButton",         "quitButton"};
    for (const QString &name : order) {
        QTest::keyClick(view.window(), Qt::Key_Tab);
        EXPECT_TRUE(view.find(name)->hasActiveFocus()) << name.toStdString();
        if (name == "quickConnectRow_alpha") {
            shoot("focus");
            QTest::keyClick(view.window(), Qt::Key_Space);
        }
    }
    ASSERT_TRUE(eventually([&] { return connectRequestBodies().size() == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "alpha");
    QTest::keyClick(view.window(), Qt::Key_Return);
    EXPECT_EQ(quit.count(), 1);
}

TEST_P(MenuBarViewTest, EveryFocusRingCanBeSeenDisconnectedAndConnected)
{
    givenSavedConfiguration();
    loadStandardNodes();
    ASSERT_NE(show(), nullptr);
    // The KeyboardFocus helpers return an empty string when every control passes: no focused
    // control has a ring that cannot be seen, and, while disconnected, none has a ring crowded by
    // its neighbours.
    EXPECT_EQ(KeyboardFocus::unseenWhenFocused(view.window()), "");
    EXPECT_EQ(KeyboardFocus::crowdedWhenFocused(view.window()), "");

    connectTo("alpha", "s1");
    ASSERT_EQ(model().displayStatus(), Status::connected);
    // Fitted again so the connected layout is measured; only ring visibility is checked again.
    fit();
    EXPECT_EQ(KeyboardFocus::unseenWhenFocused(view.window()), "");
}

// Runs each fixture test twice: the parameter false is named "light" and true is named "dark", and
// SetUp passes it to setDark.
INSTANTIATE_TEST_SUITE_P(Appearances, MenuBarViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });

// Desktops keep light and dark panels, in either colour scheme, and the program cannot always
// tell which one holds the tray: each status's icon stands out from white and from black, so
// from the panels in between too. The picture shows it on two greys besides.
TEST(MenuBarIconView, EveryStatusReadsOnALightAndADarkPanel)
{
    // Only the white and black panels are measured; the two greys appear in the picture only.
    const struct {
        const char *name;
        QColor panel;
        bool checked;
    } panels[] = {
        {"white", Qt::white, true},
        {"light grey", QColor(0xF6, 0xF5, 0xF4), false},
        {"dark grey", QColor(0x30, 0x30, 0x30), false},
        {"black", Qt::black, true},
    };
    // A stroke of the outline alone covers more than this many pixels.
    constexpr int readableOutline = 20;
    // One band per panel: the 120 by 24 strip drawn six times larger, 720 by 144, so four panels
    // make a 720 by 576 sheet.
    QImage sheet(24 * 5 * 6, 24 * 6 * int(std::size(panels)), QImage::Format_ARGB32);
    QPainter sheetPainter(&sheet);
    for (int p = 0; p < int(std::size(panels)); ++p) {
        const auto &panel = panels[p];
        const QImage strip = trayPanel(panel.panel);
        sheetPainter.drawImage(QRect(0, p * 24 * 6, sheet.width(), 24 * 6), strip);
        if (!panel.checked)
            continue;
        for (int i = 0; i < int(std::size(allStatuses)); ++i) {
            SCOPED_TRACE(testing::Message()
                         << panel.name << " panel, status " << static_cast<int>(allStatuses[i]));
            // A pixel counts as readable when its contrast with the panel colour is at least 3,
            // and each status's 24 by 24 slot needs at least readableOutline such pixels.
            int readable = 0;
            for (int y = 0; y < 24; ++y) {
                for (int x = i * 24; x < (i + 1) * 24; ++x)
                    readable += contrast(strip.pixelColor(x, y), panel.panel) >= 3 ? 1 : 0;
            }
            EXPECT_GE(readable, readableOutline);
        }
    }
    // Painting on the sheet ends before it is saved.
    sheetPainter.end();
    if (const QString path = shotPath(QStringLiteral("menubar-icon-panels")); !path.isEmpty()) {
        EXPECT_TRUE(sheet.save(path));
    }
}

// The disconnected icon is painted into square slots from 16 to 32 pixels. The bounding box of its
// pixels with nonzero alpha must be at most 16 by 16 and centred within one pixel. In a 24 slot
// with ink from 4 to 19, the left margin of 4 equals the right margin, 24 - 1 - 19 = 4.
TEST(MenuBarIconView, TheTraySlotShowsTheLogoInASixteenPointBoxAtItsCentre)
{
    const QIcon icon = MenuBarLabel::icon(Status::disconnected);
    for (const int slot : {16, 20, 22, 24, 32}) {
        SCOPED_TRACE(slot);
        QImage image(slot, slot, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
        painter.end();
        QRect ink;
        // The ink rectangle grows by union with each painted pixel, so it ends as their bounding
        // box; an empty box means nothing was painted.
        for (int y = 0; y < slot; ++y)
            for (int x = 0; x < slot; ++x)
                if (image.pixelColor(x, y).alpha() > 0)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_LE(ink.width(), 16);
        EXPECT_LE(ink.height(), 16);
        EXPECT_LE(std::abs(ink.left() - (slot - 1 - ink.right())), 1);
        EXPECT_LE(std::abs(ink.top() - (slot - 1 - ink.bottom())), 1);
    }
}
