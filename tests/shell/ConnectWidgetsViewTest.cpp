/*
 * Builds each connect-screen widget inside a generated QML stage over the backdrop, loads it
 * through ViewHarness in the light and the dark appearance, and checks the items it finds by
 * object name: sizes, visibility, colours, running animations, clicks, keys and accessibility.
 * RippleSchedule and ConnectingSteps are handed the fixture's ManualClock, so a test moves time
 * itself and can compare their state against the clock. Every test ends by requiring that the
 * MessageCollector gathered no warnings. Pictures are saved only when shotPath returns a non-empty
 * path.
 */
#include "ShellTestSupport.h"
#include "connection/VPNManager.h"
#include "core/Theme.h"
#include "shell/ConnectingSteps.h"
#include "shell/RippleSchedule.h"
#include "shell/ShellModules.h"
#include "support/FakeWindowOcclusion.h"
#include "support/ManualClock.h"
#include "support/RunningAnimations.h"
#include "support/SceneWalk.h"
#include "support/ShotDirectory.h"
#include "support/SteppedAnimations.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSGTextureProvider>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Status = VPNManager::Status;

// Gives a readable name for SCOPED_TRACE messages and screenshot file names.
const char *statusName(Status status)
{
    switch (status) {
    case Status::disconnected:
        return "disconnected";
    case Status::connecting:
        return "connecting";
    case Status::connected:
        return "connected";
    case Status::disconnecting:
        return "disconnecting";
    case Status::invalid:
        return "invalid";
    }
    // Reached only for a value outside the five enumerators, for example an int cast into Status.
    return "unknown";
}

// Returns the item's centre in scene coordinates, which is what view.clickAt takes.
QPointF centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

// Presses and releases a key in the view's window, as the keyboard would.
void pressKey(const ViewHarness &view, Qt::Key key)
{
    // The press goes before the release, both to the window, which hands them on to the item that
    // has the active focus.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(view.window(), &event);
    }
}

} // namespace

// Each widget on the backdrop in a window of its own, in the light (false) or dark appearance.
class ConnectWidgetView : public ::testing::TestWithParam<bool> {
protected:
    // The shell modules and fonts are registered before the engine is prepared, because every
    // stage file imports the shell modules and draws text.
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
    }

    // A stage that shows `body` centred on the backdrop; `id: widget` names the widget.
    QQuickItem *stage(ViewHarness &view, const QByteArray &body, const QVariantMap &properties,
                      QSize size)
    {
        // The pre-incremented counter gives every stage of a fixture its own file, Stage1.qml,
        // Stage2.qml and so on, so a second stage in one test never overwrites a file that was
        // already loaded.
        const QString path = directory.filePath(QStringLiteral("Stage%1.qml").arg(++stages));
        QFile file(path);
        // A null return is the failure signal; every caller checks it with ASSERT_NE before using
        // the root.
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        // The root declares node and status so the properties map passed to load can set them, and
        // its readonly widget property binds to the id widget. A body must therefore define an
        // item with id widget, or the stage fails the check below.
        file.write("import QtQuick\nimport Halvex.Core\nimport Halvex.Connection\n"
                   "import Halvex.Shell\n"
                   "Item {\n"
                   "    id: stage\n"
                   "    property var node\n"
                   "    property int status\n"
                   "    readonly property Item widget: widget\n"
                   "    Backdrop { anchors.fill: parent }\n" +
                   body + "\n}\n");
        file.close();
        // A stage that does not compile says why, rather than being created half-made.
        const QQmlComponent check(&engine, QUrl::fromLocalFile(path));
        if (!check.isReady()) {
            for (const QQmlError &error : check.errors())
                qWarning().noquote() << error.toString();
            return nullptr;
        }
        // The appearance is set before the load so the first frame is already drawn in the
        // parameter's light or dark colours.
        view.setDark(GetParam());
        return view.load(QUrl::fromLocalFile(path), properties, size);
    }

    void shoot(const ViewHarness &view, const QString &name) const
    {
        // The suffix keeps the light and dark pictures of one test apart.
        const QString path =
            shotPath(name + (GetParam() ? QStringLiteral("-dark") : QStringLiteral("-light")));
        // An empty path means no picture is wanted for this run, so nothing is saved and nothing
        // is checked.
        if (!path.isEmpty()) {
            EXPECT_TRUE(view.save(path));
        }
    }

    // Tests call this last and print the joined list when it is not empty.
    QStringList warnings() const { return messages.warnings(); }

    // Collects the messages raised during the test; warnings() reads them back.
    MessageCollector messages;
    // Outlives every view, like the system clock.
    ManualClock clock;
    // One engine serves every view that a test creates, including each case of a table-driven
    // loop.
    QQmlEngine engine;
    // Holds the generated stage files; QTemporaryDir removes the directory when the fixture is
    // destroyed.
    QTemporaryDir directory;
    // Counts stages so far; it only grows, giving each file a fresh number.
    int stages = 0;
};

// For each status, a fresh view checks which layers show and run, the fixed geometry and the
// ring's start colour in the current appearance.
TEST_P(ConnectWidgetView, PowerButtonDrawsEveryStatus)
{
    // One row per status says whether the ripples show and tick, whether the hairline shows and
    // whether the progress indicator replaces the power symbol.
    const struct {
        Status status;
        bool ripples;
        bool hairline;
        bool progress;
    } cases[] = {
        {Status::disconnected, false, true, false}, {Status::connecting, true, true, true},
        {Status::connected, true, false, false},    {Status::disconnecting, false, true, true},
        {Status::invalid, false, true, false},
    };
    // Each case gets its own ViewHarness, so no state carries over from one status to the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(statusName(c.status));
        ViewHarness view(engine);
        QQuickItem *root = stage(
            view, "PowerButton { id: widget; anchors.centerIn: parent; status: stage.status }",
            {{QStringLiteral("status"), static_cast<int>(c.status)}}, QSize(340, 340));
        ASSERT_NE(root, nullptr);
        auto *button = root->property("widget").value<QQuickItem *>();
        ASSERT_NE(button, nullptr);
        // The button is 200 by 200 whatever the status; the ring (150), hairline (190) and disc
        // (118) widths below are also the same in every case.
        EXPECT_EQ(button->width(), 200);
        EXPECT_EQ(button->height(), 200);

        // The ripple schedule must both be visible and tick exactly when the row says ripples, so
        // a hidden layer never runs its clock.
        auto *ripples = view.find<QQuickItem>(QStringLiteral("ripples"));
        auto *schedule = view.find<RippleSchedule>(QStringLiteral("rippleSchedule"));
        ASSERT_TRUE(ripples && schedule);
        EXPECT_EQ(ripples->isVisible(), c.ripples);
        EXPECT_EQ(schedule->isTicking(), c.ripples);
        // The rings are made only once the ripples show.
        EXPECT_EQ(objectsNamed({ripples}, QStringLiteral("rippleRing")).size(), c.ripples ? 3 : 0);
        EXPECT_EQ(view.find<QQuickItem>(QStringLiteral("hairline"))->isVisible(), c.hairline);
        // The progress item may not exist at all, so null counts as not visible rather than
        // failing.
        const QQuickItem *progress = view.find<QQuickItem>(QStringLiteral("progress"));
        EXPECT_EQ(progress && progress->isVisible(), c.progress);
        EXPECT_EQ(view.find<QQuickItem>(QStringLiteral("powerSymbol"))->isVisible(), !c.progress);
        EXPECT_EQ(view.find<QQuickItem>(QStringLiteral("ring"))->width(), 150);
        EXPECT_EQ(view.find<QQuickItem>(QStringLiteral("hairline"))->width(), 190);
        EXPECT_EQ(view.find<QQuickItem>(QStringLiteral("disc"))->width(), 118);
        EXPECT_EQ(view.find<QObject>(QStringLiteral("pulsing"))->property("running").toBool(),
                  c.progress);
        // The ring is drawn in the status colours of the window's appearance.
        const auto appearance = GetParam() ? Theme::Appearance::dark : Theme::Appearance::light;
        // Connected compares the whole QColor; the other statuses compare rgb() only, so alpha
        // does not enter the comparison.
        const QColor ringStart =
            view.find<QQuickItem>(QStringLiteral("ring"))->property("startColor").value<QColor>();
        if (c.status == Status::connected) {
            EXPECT_EQ(ringStart, Theme::color(Theme::Colour::connected, appearance));
        } else {
            // Connecting expects the connecting colour; disconnected, disconnecting and invalid
            // all expect the accent colour.
            EXPECT_EQ(ringStart.rgb(),
                      Theme::color(c.status == Status::connecting ? Theme::Colour::connecting
                                                                  : Theme::Colour::accent,
                                   appearance)
                          .rgb());
        }
        // Gives file names such as power-connected, with the -light or -dark suffix added by
        // shoot.
        shoot(view, QStringLiteral("power-%1").arg(QString::fromLatin1(statusName(c.status))));
    }
    // Checked after the loop, so a warning from any status fails the test.
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, PowerButtonTakesClicksAndKeysInsideItsCircleOnly)
{
    ViewHarness view(engine);
    QQuickItem *root =
        stage(view, "PowerButton { id: widget; anchors.centerIn: parent; status: stage.status }",
              {{QStringLiteral("status"), static_cast<int>(Status::connected)}}, QSize(300, 300));
    ASSERT_NE(root, nullptr);
    auto *button = root->property("widget").value<QQuickItem *>();
    // The string-based SIGNAL form is used because triggered is declared in QML, with no C++
    // member to point to.
    QSignalSpy triggered(button, SIGNAL(triggered()));

    // The focus ring shows only once the button takes focus with Tab as the reason.
    EXPECT_FALSE(view.find<QQuickItem>(QStringLiteral("focusRing"))->isVisible());
    button->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(view.find<QQuickItem>(QStringLiteral("focusRing"))->isVisible());
    // Space and Return each trigger once, so two key presses give a count of 2.
    pressKey(view, Qt::Key_Space);
    pressKey(view, Qt::Key_Return);
    EXPECT_EQ(triggered.count(), 2);

    // A click at the centre is inside the circle and triggers again, making 3. At (6,6) the point
    // lies about 132 px from the centre (100,100) of the 200 px square, past the 100 px radius, so
    // the count stays at 3.
    view.clickAt(centreOf(button));
    EXPECT_EQ(triggered.count(), 3);
    // The corner of the square lies outside the circle.
    view.clickAt(button->mapToScene(QPointF(6, 6)));
    EXPECT_EQ(triggered.count(), 3);

    // For the connected status the button must present itself as a Button whose name is
    // "Disconnect".
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Disconnect"));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, ThePulseRunsWhileBusyAndSettlesWhenTheStatusComesToRest)
{
    ViewHarness view(engine);
    QQuickItem *root = stage(
        view, "PowerButton { id: widget; anchors.centerIn: parent; status: stage.status }",
        {{QStringLiteral("status"), static_cast<int>(Status::disconnected)}}, QSize(300, 300));
    ASSERT_NE(root, nullptr);
    QObject *pulsing = view.find<QObject>(QStringLiteral("pulsing"));
    QObject *settling = view.find<QObject>(QStringLiteral("settling"));
    ASSERT_TRUE(pulsing && settling);
    EXPECT_FALSE(pulsing->property("running").toBool());

    root->setProperty("status", static_cast<int>(Status::connecting));
    EXPECT_TRUE(pulsing->property("running").toBool());
    // The spy is made after the switch to connecting, so it counts only changes caused by the step
    // from connecting to disconnecting.
    QSignalSpy pulseRestarts(pulsing, SIGNAL(runningChanged(bool)));
    // From connecting straight to disconnecting the pulse goes on without a break.
    root->setProperty("status", static_cast<int>(Status::disconnecting));
    EXPECT_TRUE(pulsing->property("running").toBool());
    EXPECT_EQ(pulseRestarts.count(), 0);

    // Reaching a resting status stops the pulse and starts the settling animation instead.
    root->setProperty("status", static_cast<int>(Status::connected));
    EXPECT_FALSE(pulsing->property("running").toBool());
    EXPECT_TRUE(settling->property("running").toBool());
    // A render after the changes makes sure drawing the new state raises no warning.
    view.render();
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, ConnectedFramesCopyWhatStandsOverTheRipplesAsOneKeptPicture)
{
    // SteppedAnimations lets the test move animations on one step at a time with frames.step().
    SteppedAnimations frames;
    ViewHarness view(engine);
    QQuickItem *root =
        stage(view, "PowerButton { id: widget; anchors.centerIn: parent; status: stage.status }",
              {{QStringLiteral("status"), static_cast<int>(Status::connected)}}, QSize(340, 340));
    ASSERT_NE(root, nullptr);
    auto *schedule = view.find<RippleSchedule>(QStringLiteral("rippleSchedule"));
    auto *overRipples = view.find<QQuickItem>(QStringLiteral("overRipples"));
    ASSERT_TRUE(schedule && overRipples);
    // Without the manual clock the schedule would follow real time and the equality with
    // referenceTime below could not hold.
    schedule->setClock(clock);
    view.render();
    // The layers over the ripples are one picture, drawn again only when they change; on a
    // screen of another scale they stay apart.
    const bool flat = view.window()->effectiveDevicePixelRatio() == 1;
    // A texture provider is expected exactly when the device pixel ratio is 1, so the assertion
    // passes on both kinds of screen.
    QSGTextureProvider *picture = overRipples->textureProvider();
    ASSERT_EQ(picture != nullptr, flat);
    // The spy lives only in the flat case, since there is no texture to watch otherwise.
    std::unique_ptr<QSignalSpy> redrawn;
    if (flat) {
        ASSERT_NE(picture->texture(), nullptr);
        redrawn = std::make_unique<QSignalSpy>(picture->texture(), SIGNAL(updateRequested()));
    }
    // Six frames of 350 ms each move the clock 2.1 s in total; after every frame the schedule's
    // time must equal the reference time for the clock's date.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        clock.advance(std::chrono::milliseconds(350));
        frames.step();
        view.render();
        EXPECT_EQ(schedule->time(), RippleSchedule::referenceTime(clock.date()));
        const QString path =
            shotPath(QStringLiteral("power-ripples-%1-%2")
                         .arg(frame)
                         .arg(GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
        if (!path.isEmpty()) {
            EXPECT_TRUE(view.window()->grabWindow().save(path));
        }
    }
    // While the ripples ran, the kept picture must not have been asked to redraw once. Changing
    // the appearance changes its layers, so at least one redraw must follow.
    if (flat) {
        EXPECT_EQ(redrawn->count(), 0);
        view.setDark(!GetParam());
        view.render();
        EXPECT_GT(redrawn->count(), 0);
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, NothingAnimatesWhileThePowerButtonIsHidden)
{
    ViewHarness view(engine);
    QQuickItem *root =
        stage(view, "PowerButton { id: widget; anchors.centerIn: parent; status: stage.status }",
              {{QStringLiteral("status"), static_cast<int>(Status::connecting)}}, QSize(300, 300));
    ASSERT_NE(root, nullptr);
    auto *button = root->property("widget").value<QQuickItem *>();
    auto *schedule = view.find<RippleSchedule>(QStringLiteral("rippleSchedule"));
    QObject *pulsing = view.find<QObject>(QStringLiteral("pulsing"));
    QQuickItem *progress = view.find<QQuickItem>(QStringLiteral("progress"));
    // Connecting starts with the ripples ticking, the pulse running and the progress turning.
    EXPECT_TRUE(schedule->isTicking());
    EXPECT_TRUE(pulsing->property("running").toBool());
    EXPECT_TRUE(progress->property("turning").toBool());

    // Hiding only the button, not the window, must stop all three animations and drop the pulse
    // value back to 0.
    button->setVisible(false);
    EXPECT_FALSE(schedule->isTicking());
    EXPECT_FALSE(pulsing->property("running").toBool());
    EXPECT_FALSE(progress->property("turning").toBool());
    EXPECT_EQ(button->property("pulse").toDouble(), 0);

    // Showing it again restarts the ripples and the pulse.
    button->setVisible(true);
    EXPECT_TRUE(schedule->isTicking());
    EXPECT_TRUE(pulsing->property("running").toBool());
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, NothingTicksWhileTheWindowCannotBeSeen)
{
    // FakeWindowOcclusion lets unseenWays report the window as hidden in each of its ways without
    // a real compositor.
    FakeWindowOcclusion occlusion;
    ViewHarness view(engine);
    QQuickItem *root =
        stage(view,
              "Column { anchors.centerIn: parent\n"
              "  PowerButton { id: widget; status: stage.status }\n"
              "  ConnectingStatusText { width: 320 }\n"
              "  LocationPill { width: 320 }\n"
              "}",
              {{QStringLiteral("status"), static_cast<int>(Status::connecting)}}, QSize(400, 400));
    ASSERT_NE(root, nullptr);
    // The checks below need a window that is really exposed first, or it would count as unseen
    // from the start.
    ASSERT_TRUE(Wait::until([&] { return view.window()->isExposed(); }));
    auto *schedule = view.find<RippleSchedule>(QStringLiteral("rippleSchedule"));
    auto *steps = view.find<ConnectingSteps>(QStringLiteral("connectingSteps"));
    ASSERT_TRUE(schedule && steps);
    schedule->setClock(clock);
    steps->setClock(clock);
    // One step by hand moves the text to index 1, so the test can tell a kept step from one that
    // started over.
    steps->advance();
    // These three named animations must run while the window is seen; hiding must stop every
    // running animation.
    const QStringList animating = runningAnimations(view.window());
    for (const char *name : {"pulsing", "globeSpin", "globePulse"})
        EXPECT_TRUE(animating.contains(QString::fromLatin1(name))) << name;

    QQuickWindow *window = view.window();
    // Each way of hiding runs the same sequence of checks, reusing the same clock and items.
    for (const UnseenWay &way : unseenWays(window, occlusion)) {
        SCOPED_TRACE(way.name);
        way.hide();
        // Ticking stops asynchronously after the window is hidden, hence the wait.
        EXPECT_TRUE(Wait::until([&] { return !schedule->isTicking(); }));
        EXPECT_EQ(runningAnimations(window), QStringList());
        EXPECT_FALSE(steps->isTicking());
        const double hiddenAt = schedule->time();
        // The clock moves 4.1 s while unseen, but the steps must stay at index 1.
        clock.advance(std::chrono::milliseconds(4'100));
        EXPECT_EQ(steps->index(), 1) << "no step is taken while unseen";

        way.show();
        EXPECT_TRUE(Wait::until([&] { return schedule->isTicking(); }));
        // The rings stand where the clock says, not where they stopped.
        EXPECT_NEAR(schedule->time(), hiddenAt + 4.1, 1e-6);
        // After showing again, the rings jump forward by the 4.1 s that passed and match the clock
        // exactly.
        EXPECT_EQ(schedule->time(), RippleSchedule::referenceTime(clock.date()));
        EXPECT_TRUE(steps->isTicking());
        // Hiding the window keeps the shown step, unlike hiding the text item itself, which starts
        // the steps over in the next test.
        EXPECT_EQ(steps->index(), 1) << "the text goes on from the step it showed";
        EXPECT_FALSE(runningAnimations(window).isEmpty());
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, ConnectingTextStepsWhileShownAndStartsOverWhenShownAgain)
{
    ViewHarness view(engine);
    QQuickItem *root = stage(view,
                             "ConnectingStatusText { id: widget; anchors.centerIn: parent;"
                             " width: 320; font: Theme.font(Font.Bold, 26) }",
                             {}, QSize(360, 120));
    ASSERT_NE(root, nullptr);
    auto *text = root->property("widget").value<QQuickItem *>();
    auto *steps = view.find<ConnectingSteps>(QStringLiteral("connectingSteps"));
    ASSERT_NE(steps, nullptr);
    steps->setClock(clock);
    // Moves the clock in 100 ms slices with events processed before and after each slice, so the
    // steps' timer can fire at each boundary.
    auto pass = [&](int milliseconds) {
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 100) {
            QCoreApplication::processEvents();
            clock.advance(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
        }
    };
    auto *current = view.find<QQuickItem>(QStringLiteral("currentStep"));
    auto *previous = view.find<QQuickItem>(QStringLiteral("previousStep"));
    // The text's interval property reads as 3.0, so 6000 ms gives two steps.
    EXPECT_EQ(text->property("interval").toDouble(), 3.0);
    EXPECT_EQ(current->property("text").toString(), QStringLiteral("Finding P2P network"));
    shoot(view, QStringLiteral("connecting-text"));

    // After two steps the current text is the third one, and the previous one is the text just
    // left.
    pass(6000);
    EXPECT_EQ(current->property("text").toString(), QStringLiteral("Selecting peer"));
    EXPECT_EQ(previous->property("text").toString(), QStringLiteral("Scanning nodes"));

    // Hiding the text item stops the steps' running flag at once.
    text->setVisible(false);
    EXPECT_FALSE(steps->running());
    pass(6000);
    // Six seconds hidden are not caught up: on showing again the text starts from the first step.
    text->setVisible(true);
    EXPECT_EQ(current->property("text").toString(), QStringLiteral("Finding P2P network"));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, LocationPillShowsANodeOrInvitesAChoice)
{
    const Node germany = makeNode(QStringLiteral("node1"), QStringLiteral("Germany"),
                                  QStringLiteral("de"), QStringLiteral("Berlin"));
    const struct {
        const char *name;
        QVariant node;
        bool chevron;
        QString title;
        QString subtitle;
    } cases[] = {
        {"pill-none", QVariant(), false, QStringLiteral("Select a location"),
         QStringLiteral("Tap to choose a server")},
        {"pill-node", QVariant::fromValue(germany), false, QStringLiteral("Germany"),
         QStringLiteral("Berlin, Germany")},
        {"pill-chevron", QVariant::fromValue(germany), true, QStringLiteral("Germany"),
         QStringLiteral("Berlin, Germany")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ViewHarness view(engine);
        QQuickItem *root = stage(view,
                                 QByteArrayLiteral("LocationPill { id: widget; anchors.centerIn: "
                                                   "parent; width: 360; node: stage.node; "
                                                   "showsChevron: ") +
                                     (c.chevron ? "true" : "false") + " }",
                                 {{QStringLiteral("node"), c.node}}, QSize(400, 100));
        ASSERT_NE(root, nullptr);
        auto *pill = root->property("widget").value<QQuickItem *>();
        // Without a node the pill shows the globe and invites a choice; with one it shows the flag
        // and the node's names.
        const bool globe = !c.node.isValid();
        const QQuickItem *flag = view.find<QQuickItem>(QStringLiteral("pillFlag"));
        // The flag may not exist when there is no node, so null counts as not shown.
        EXPECT_EQ(flag && flag->isVisible(), !globe);
        EXPECT_EQ(view.find<QObject>(QStringLiteral("pillGlobe"))->property("active").toBool(),
                  globe);
        EXPECT_EQ(view.find<QQuickItem>(QStringLiteral("pillTitle"))->property("text"), c.title);
        EXPECT_EQ(view.find<QQuickItem>(QStringLiteral("pillSubtitle"))->property("text"),
                  c.subtitle);
        EXPECT_FALSE(
            view.find<QQuickItem>(QStringLiteral("pillTitle"))->property("truncated").toBool());
        EXPECT_FALSE(
            view.find<QQuickItem>(QStringLiteral("pillSubtitle"))->property("truncated").toBool());
        auto *chevron = view.find<QQuickItem>(QStringLiteral("pillChevron"));
        EXPECT_EQ(chevron && chevron->isVisible(), c.chevron);
        // The chevron's right edge must lie at 360 - 16 = 344 in pill coordinates, within 1 px.
        if (c.chevron) {
            // At the trailing end, inside the pill's padding.
            EXPECT_NEAR(chevron->mapToItem(pill, QPointF(chevron->width(), 0)).x(), 360 - 16, 1);
        }
        EXPECT_EQ(pill->width(), 360);
        if (globe) {
            // The globe turns and breathes only while it is on screen.
            auto *spin = view.find<QObject>(QStringLiteral("globeSpin"));
            ASSERT_NE(spin, nullptr);
            EXPECT_TRUE(spin->property("running").toBool());
            pill->setVisible(false);
            EXPECT_FALSE(spin->property("running").toBool());
            EXPECT_FALSE(
                view.find<QObject>(QStringLiteral("globePulse"))->property("running").toBool());
            pill->setVisible(true);
        }
        shoot(view, QString::fromLatin1(c.name));

        // The spy is made after the screenshot, so only the centre click below is counted.
        QSignalSpy tapped(pill, SIGNAL(tap()));
        view.clickAt(centreOf(pill));
        EXPECT_EQ(tapped.count(), 1);
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, LocationPillTruncatesLongTextsToOneLine)
{
    const Node longNames = makeNode(
        QStringLiteral("node2"), QStringLiteral("The Remarkably Long Republic of Somewhere"),
        QStringLiteral("xx"), QStringLiteral("A City Whose Name Goes On And On And On"));
    ViewHarness view(engine);
    QQuickItem *root =
        stage(view,
              "LocationPill { id: widget; anchors.centerIn: parent; width: 260;"
              " node: stage.node; showsChevron: true }",
              {{QStringLiteral("node"), QVariant::fromValue(longNames)}}, QSize(300, 100));
    ASSERT_NE(root, nullptr);
    // At width 260 with the chevron shown, both long texts must be elided, and the title must stay
    // on one line.
    auto *title = view.find<QQuickItem>(QStringLiteral("pillTitle"));
    auto *subtitle = view.find<QQuickItem>(QStringLiteral("pillSubtitle"));
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_TRUE(subtitle->property("truncated").toBool());
    EXPECT_EQ(title->property("lineCount").toInt(), 1);
    auto *chevron = view.find<QQuickItem>(QStringLiteral("pillChevron"));
    // The title's right edge is mapped into the chevron's coordinates, so a value of -8 or less
    // means at least 8 px of gap before the chevron.
    const qreal textsEnd = title->mapToItem(chevron, QPointF(title->width(), 0)).x();
    EXPECT_LE(textsEnd, -8);
    shoot(view, QStringLiteral("pill-long"));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_P(ConnectWidgetView, FlagCircleScalesWithItsDiameter)
{
    ViewHarness view(engine);
    // The trailing Item with id widget exists only to satisfy the stage's widget binding; the
    // flags are looked up by object name.
    QQuickItem *root = stage(view,
                             "Row { anchors.centerIn: parent; spacing: 16\n"
                             "  FlagCircle { objectName: \"flag26\"; flag: \"🇸🇪\"; diameter: 26 }\n"
                             "  FlagCircle { objectName: \"flag34\"; flag: \"🇩🇪\"; diameter: 34 }\n"
                             "  FlagCircle { objectName: \"flag38\"; flag: \"🇯🇵\"; diameter: 38 }\n"
                             "  FlagCircle { objectName: \"globe34\"; flag: \"🌐\"; diameter: 34 }\n"
                             "}\nItem { id: widget }",
                             {}, QSize(220, 80));
    ASSERT_NE(root, nullptr);
    // globe34 is not checked here; it only appears in the screenshot.
    for (int diameter : {26, 34, 38}) {
        auto *flag = view.find<QQuickItem>(QStringLiteral("flag%1").arg(diameter));
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->width(), diameter);
        auto *text = flag->findChild<QQuickItem *>(QStringLiteral("flagText"));
        // The font size is 0.56 of the diameter, rounded: 26 gives 15, 34 gives 19, 38 gives 21.
        EXPECT_EQ(text->property("pixelSize").toInt(), qRound(diameter * 0.56));
        EXPECT_EQ(text->property("family").toString(), QStringLiteral("Noto Color Emoji"));
    }
    shoot(view, QStringLiteral("flags"));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

// Runs every test twice, with false named light and true named dark.
INSTANTIATE_TEST_SUITE_P(Appearances, ConnectWidgetView, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "dark" : "light"; });
