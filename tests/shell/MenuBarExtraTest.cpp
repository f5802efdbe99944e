/*
 * Tests MenuBarExtra, the tray item with its context menu and its panel window, over a real model
 * and a scripted backend on the offscreen platform. The fixture builds the tray lazily, with
 * actions that count requests to open the main window and to quit. Helpers drain queued work
 * before reading the menu, find panel items by walking the item tree by objectName, and click at
 * item centres. WindowSizes records every resize that falls outside the limits the panel had
 * announced. TearDown destroys the tray before checking that no warnings were logged.
 */
#include "shell/MenuBarExtra.h"

#include "ShellTestSupport.h"
#include "shell/MenuBarLabel.h"
#include "shell/ShellModules.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"
#include "support/ViewHarness.h"
#include "support/model/ModelFixture.h"

#include <QGuiApplication>
#include <QMenu>
#include <QQmlEngine>
#include <QQuickItem>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QtMath>

namespace {

using Status = VPNManager::Status;

// Depth-first and root first, so the first match in child order wins; a null root gives null.
QQuickItem *findItem(QQuickItem *item, const QString &objectName)
{
    if (!item)
        return nullptr;
    if (item->objectName() == objectName)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// The colour of the icon's most opaque pixel.
QColor inkOf(const QIcon &icon)
{
    // Drawn at 16×16 points times the label's pixels per point, then converted to ARGB32 so
    // `pixelColor` reads alpha the same way whatever format the pixmap had.
    const QImage image = icon.pixmap(QSize(16, 16), MenuBarLabel::pixelsPerPoint)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QColor ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The invalid start takes the first pixel. The strict comparison then keeps the first
            // pixel of highest alpha in row order.
            if (!ink.isValid() || pixel.alpha() > ink.alpha())
                ink = pixel;
        }
    }
    return ink;
}

// Every size the panel's window takes, and those outside the limits it had announced by then:
// a window manager refuses those (the offscreen platform has none to do it).
class WindowSizes : public QObject {
public:
    explicit WindowSizes(QWindow *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }

    QList<QSize> refused;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent *>(event)->size();
            // A size counts as refused when clamping it into the limits changes it. With minimum
            // and maximum both 340×200, a resize to 340×180 expands to 340×200, differs, and is
            // recorded.
            if (size.expandedTo(m_window->minimumSize()).boundedTo(m_window->maximumSize()) != size)
                refused.append(size);
        }
        // Returning false lets the resize reach the window as usual.
        return false;
    }

private:
    QWindow *m_window;
};

} // namespace

// The tray item over a real model, on a desktop without a tray (the offscreen platform).
class MenuBarExtraTest : public ModelTest {
public:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
    }

    void TearDown() override
    {
        // The tray goes first so that warnings logged while it and its panel are torn down are
        // still checked below.
        extra.reset();
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    MenuBarExtra &tray()
    {
        if (!extra) {
            // Built on first use, so a test can set up the model (saved configuration, nodes)
            // before the tray exists.
            extra = std::make_unique<MenuBarExtra>(
                model(), engine,
                MenuBarExtra::Actions{[this] { ++openedMainWindow; }, [this] { ++quitCount; }});
        }
        return *extra;
    }

    // The tray item, once the session bus has said that no tray watcher runs here.
    const QSystemTrayIcon &trayItem()
    {
        EXPECT_TRUE(Wait::until([&] { return tray().trayIcon() != nullptr; }));
        return *tray().trayIcon();
    }

    // The menu's actions by name, separators as "-", once its queued rebuild has run.
    QStringList menuItems()
    {
        Wait::drain();
        QStringList items;
        for (const QAction *action : tray().menu().actions())
            items.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
        return items;
    }

    QAction *action(const QString &objectName)
    {
        // Each lookup drains first, so an action reflects what the model did after a trigger or
        // report.
        Wait::drain();
        return tray().menu().findChild<QAction *>(objectName);
    }

    QString textOf(const QString &objectName) { return action(objectName)->text(); }

    QQuickItem *panelItem(const QString &objectName) const
    {
        // Null until the tray exists and its panel has been made; the panel is made by the first
        // `togglePanel`.
        return extra && extra->panel() ? findItem(extra->panel()->contentItem(), objectName)
                                       : nullptr;
    }

    void clickInPanel(const QString &objectName)
    {
        QQuickItem *item = panelItem(objectName);
        ASSERT_NE(item, nullptr) << objectName.toStdString();
        // Clicks at the item's centre, mapped to scene coordinates, on the panel window itself.
        QTest::mouseClick(
            extra->panel(), Qt::LeftButton, Qt::NoModifier,
            item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // Where the panel's content ends: the bottom of its footer.
    int contentBottom() const
    {
        const QQuickItem *footer = panelItem(QStringLiteral("footer"));
        // Rounded up to match the panel's whole-pixel height; -1 when there is no footer, so the
        // fit check fails rather than matching.
        return footer ? qCeil(footer->mapToScene(QPointF(0, footer->height())).y()) : -1;
    }

    // Draws a frame, so the content has laid out whatever changed, and says whether the panel
    // then fits it.
    bool fitsItsContent() const
    {
        QQuickWindow *panel = extra->panel();
        panel->grabWindow();
        // Fitting means width 340 and height at the footer's bottom. The minimum and maximum also
        // equal that size, so the window cannot be resized away from its content.
        return panel->size() == QSize(340, contentBottom()) &&
               panel->minimumSize() == panel->size() && panel->maximumSize() == panel->size();
    }

    MessageCollector messages;
    QQmlEngine engine;
    std::unique_ptr<MenuBarExtra> extra;
    int openedMainWindow = 0;
    int quitCount = 0;

private:
    // Each test runs in English, so the expected English texts hold whatever language was active
    // before.
    LanguageScope m_english{AppLanguage::en};
};

TEST_F(MenuBarExtraTest, TheContextMenuOffersTheStatusTheButtonTheNodesTheWindowAndQuit)
{
    givenSavedConfiguration();
    loadStandardNodes();
    EXPECT_EQ(menuItems(),
              QStringList({"menuStatus", "menuToggle", "-", "menuNode_bravo", "menuNode_alpha",
                           "menuNode_charlie", "-", "menuOpenApp", "menuQuit"}));
    EXPECT_EQ(textOf("menuStatus"), "Not Connected");
    // The status entry is a label and cannot be triggered.
    EXPECT_FALSE(action("menuStatus")->isEnabled());
    EXPECT_EQ(textOf("menuToggle"), "Quick Connect");
    EXPECT_EQ(textOf("menuNode_alpha"), QStringLiteral("🇩🇪 Germany City, Germany"));
    EXPECT_TRUE(action("menuNode_bravo")->isChecked());
    EXPECT_FALSE(action("menuNode_alpha")->isChecked());
    EXPECT_EQ(textOf("menuOpenApp"), "Open App");
    EXPECT_EQ(textOf("menuQuit"), "Quit");

    // The connect reply is scripted before the trigger. Choosing a node's entry connects to that
    // node, as the request's nodeAddress shows.
    backend.script("POST", "/api/connect", Wire::connected("s1", "alpha"));
    action("menuNode_alpha")->trigger();
    ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
    EXPECT_EQ(connectRequestBodies().last().json()["nodeAddress"].toString(), "alpha");
    // The menu follows the reported state: the status and toggle texts change and the check moves
    // to the connected node.
    report(VPNConnection::connected);
    EXPECT_EQ(textOf("menuStatus"), "Protected");
    EXPECT_EQ(textOf("menuToggle"), "Disconnect");
    EXPECT_TRUE(action("menuNode_alpha")->isChecked());
    EXPECT_FALSE(action("menuNode_bravo")->isChecked());

    // While connected, the toggle disconnects, which stops the tunnel.
    action("menuToggle")->trigger();
    ASSERT_TRUE(eventually([&] { return tunnel().stopCount == 1; }));

    action("menuOpenApp")->trigger();
    EXPECT_EQ(openedMainWindow, 1);
    EXPECT_EQ(quitCount, 0);
    action("menuQuit")->trigger();
    EXPECT_EQ(quitCount, 1);
}

TEST_F(MenuBarExtraTest, TheContextMenuFollowsTheLanguageTheStatusAndTheList)
{
    givenSavedConfiguration();
    // An ampersand in a name comes back doubled in the action text, since QAction reads a single
    // "&" as a mnemonic marker.
    backend.script("GET", "/api/nodes",
                   Wire::nodes({Wire::node("amp", "Trinidad & Tobago", "TT", true, 1)}));
    Wait::result(model().loadNodes(false));
    EXPECT_EQ(textOf("menuNode_amp"),
              QStringLiteral("🇹🇹 Trinidad && Tobago City, Trinidad && Tobago"));
    {
        const LanguageScope german(AppLanguage::de);
        EXPECT_EQ(textOf("menuToggle"), QStringLiteral("Schnellverbindung"));
        EXPECT_EQ(textOf("menuQuit"), QStringLiteral("Beenden"));
    }
    // Leaving the scope brings the English texts back.
    EXPECT_EQ(textOf("menuQuit"), QStringLiteral("Quit"));

    connectTo("amp", "s1");
    // After an invalid report the toggle keeps its idle text but cannot be triggered.
    report(VPNConnection::invalid);
    EXPECT_EQ(textOf("menuToggle"), "Quick Connect");
    EXPECT_FALSE(action("menuToggle")->isEnabled());

    backend.script("GET", "/api/nodes", Wire::nodes({}));
    Wait::result(model().loadNodes(false));
    // With no nodes, their entries and the separator after them go, leaving one separator.
    EXPECT_EQ(menuItems(),
              QStringList({"menuStatus", "menuToggle", "-", "menuOpenApp", "menuQuit"}));
}

TEST_F(MenuBarExtraTest, TheIconIsTintedByTheDisplayedStatus)
{
    givenSavedConfiguration();
    loadStandardNodes();
    // The label's own tint for disconnected is the reference; full alpha shows the ink is drawn
    // opaque.
    const QColor label = MenuBarLabel::tint(Status::disconnected);
    EXPECT_EQ(inkOf(trayItem().icon()).rgb(), label.rgb());
    EXPECT_EQ(inkOf(trayItem().icon()).alpha(), 255);

    const struct {
        VPNConnection::Status report;
        QColor expected;
    } cases[] = {
        {VPNConnection::connected, QColor(48, 209, 88)},
        {VPNConnection::disconnecting, QColor(229, 9, 20)},
        {VPNConnection::reasserting, QColor(229, 9, 20)},
        {VPNConnection::invalid, label},
    };
    connectTo("alpha", "s1");
    // Reasserting is tinted like disconnecting, and invalid like disconnected.
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.report));
        report(c.report);
        EXPECT_EQ(inkOf(trayItem().icon()).rgb(), c.expected.rgb());
    }
    // No tray here: the item stays hidden and the rest works all the same.
    EXPECT_FALSE(trayItem().isVisible());
    // The same menu object serves the tray item and the fixture's helpers.
    EXPECT_TRUE(trayItem().contextMenu() == &tray().menu());
}

TEST_F(MenuBarExtraTest, ThePanelOpensAtTheTopRightAndClosesOnAClickEscapeOrFocusLoss)
{
    loadStandardNodes();
    // No panel exists until it is first toggled.
    EXPECT_EQ(tray().panel(), nullptr);

    tray().togglePanel();
    QQuickWindow *panel = tray().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->width(), 340);
    // The height is the view's implicit height rounded up.
    EXPECT_EQ(panel->height(), int(std::ceil(panelItem("menuBarView")->implicitHeight())));
    EXPECT_TRUE(panel->flags().testFlag(Qt::FramelessWindowHint));
    // This desktop does not say where the tray item is.
    const QRect area = panel->screen()->availableGeometry();
    // QRect's right() is one less than the edge, so the +1 puts the panel's right side on the
    // area's edge. For an area 1920 wide at x 0, right() is 1919 and the panel sits at x 1580.
    EXPECT_EQ(panel->position(), QPoint(area.right() + 1 - 340, area.top()));
    const QString shot = shotPath(QStringLiteral("menubar-panel-window"));
    // A screenshot is saved only when a shot path is given.
    if (!shot.isEmpty()) {
        EXPECT_TRUE(settledFrame(panel).save(shot));
    }

    tray().togglePanel();
    EXPECT_FALSE(panel->isVisible());

    tray().togglePanel();
    // Opening again reuses the same window.
    EXPECT_EQ(tray().panel(), panel);
    ASSERT_TRUE(panel->isVisible());
    // The key goes to the panel only once it is active.
    ASSERT_TRUE(eventually([&] { return panel->isActive(); }));
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());

    tray().togglePanel();
    ASSERT_TRUE(eventually([&] { return panel->isActive(); }));
    // Another window taking the focus is what closes the panel.
    QWindow other;
    other.show();
    other.requestActivate();
    ASSERT_TRUE(eventually([&] { return !panel->isVisible(); }));
}

TEST_F(MenuBarExtraTest, ThePanelsFooterOpensTheMainWindowAndQuits)
{
    loadStandardNodes();
    tray().togglePanel();
    ASSERT_NE(tray().panel(), nullptr);

    clickInPanel(QStringLiteral("openAppButton"));
    EXPECT_EQ(openedMainWindow, 1);
    EXPECT_EQ(quitCount, 0);
    clickInPanel(QStringLiteral("quitButton"));
    EXPECT_EQ(quitCount, 1);
}

TEST_F(MenuBarExtraTest, ThePanelFitsItsContentEachTimeItOpensAndWhileItIsOpen)
{
    // First opened on the sign-in screen: no nodes yet.
    tray().togglePanel();
    QQuickWindow *panel = tray().panel();
    ASSERT_NE(panel, nullptr);
    // Attached at once, so every later resize is checked against the limits announced by then.
    const WindowSizes sizes(panel);
    ASSERT_TRUE(fitsItsContent());
    const int withoutNodes = panel->height();
    tray().togglePanel();

    // In the app, with nodes: the panel opens at the height of its rows and footer at once.
    loadStandardNodes();
    tray().togglePanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->height(), contentBottom());
    EXPECT_GT(panel->height(), withoutNodes);
    EXPECT_TRUE(fitsItsContent());
    const int withNodes = panel->height();

    // While it is open, it follows the list both ways.
    backend.script("GET", "/api/nodes", Wire::nodes({}));
    Wait::result(model().loadNodes(false));
    // The relayout after a list change may take more than one frame, so the fit is polled.
    ASSERT_TRUE(eventually([&] { return fitsItsContent(); }));
    EXPECT_EQ(panel->height(), withoutNodes);
    loadStandardNodes();
    ASSERT_TRUE(eventually([&] { return fitsItsContent(); }));
    EXPECT_EQ(panel->height(), withNodes);
    // It stays where it opened, at the top right of this desktop.
    const QRect area = panel->screen()->availableGeometry();
    EXPECT_EQ(panel->position(), QPoint(area.right() + 1 - 340, area.top()));
    EXPECT_TRUE(sizes.refused.isEmpty()) << sizes.refused.size();
    // This message comes from the offscreen plugin; forgiving it keeps TearDown's warning check
    // from failing.
    messages.forgive(QStringLiteral("This plugin does not support propagateSizeHints()"));
}

TEST_F(MenuBarExtraTest, NothingIsHoveredWhenThePanelOpensAgain)
{
    loadStandardNodes();
    tray().togglePanel();
    QQuickWindow *panel = tray().panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(eventually([&] { return panel->isExposed(); }));
    QQuickItem *openApp = panelItem(QStringLiteral("openAppButton"));
    ASSERT_NE(openApp, nullptr);
    // Two moves bring the pointer onto the button from elsewhere in the panel, so it is hovered.
    QTest::mouseMove(panel, QPoint(1, 1));
    QTest::mouseMove(panel, openApp->mapToScene(QPointF(openApp->width() / 2, 4)).toPoint());
    ASSERT_TRUE(openApp->property("hovered").toBool());

    // "Open App" gives the focus to the main window, and the panel closes under the pointer.
    clickInPanel(QStringLiteral("openAppButton"));
    EXPECT_EQ(openedMainWindow, 1);
    // The counted action opens no window here, so a window is shown and activated to take the
    // focus the way the main window would.
    QWindow mainWindow;
    mainWindow.show();
    mainWindow.requestActivate();
    ASSERT_TRUE(eventually([&] { return !panel->isVisible(); }));

    tray().togglePanel();
    ASSERT_TRUE(eventually([&] { return panel->isExposed(); }));
    // Each frame looks again for what lies under the last known pointer position.
    panel->grabWindow();
    // The panel is reused, so this is the same button that was hovered before it closed.
    EXPECT_FALSE(openApp->property("hovered").toBool());
}
