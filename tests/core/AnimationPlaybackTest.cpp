/*
 * Tests the sizing and playback rules for animations. AnimationFit scales content uniformly into a
 * frame and reports the fitted size. AnimationPlayback runs a player's frame clock only while the
 * animation is ready, shown and the application is active. The playback cases drive a fresh Player
 * through a list of setter steps, then compare the playing flag, the player's timer state and the
 * number of playingChanged signals. Further cases check handing playback to a new player, how a
 * speed factor scales the frame rate, and that a named animation maps to a resource that exists.
 */
#include "core/AnimationPlayback.h"

#include "core/AnimationFit.h"

#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

TEST(AnimationFit, TheAnimationFitsInsideItsFrameKeepingItsShape)
{
    struct Case {
        QSizeF content;
        QSizeF frame;
        double scale;
    };
    // The expected scale is the smaller of frame width over content width and frame height over
    // content height. For 300x150 in 100x100 that is min(100/300, 100/150) = 1/3. A zero side in
    // either the content or the frame must give 0, not the result of a division.
    const std::vector<Case> cases{
        {{300, 300}, {250, 250}, 250.0 / 300}, {{300, 300}, {190, 190}, 190.0 / 300},
        {{300, 150}, {100, 100}, 1.0 / 3}, // wider than the frame: width decides
        {{100, 200}, {300, 300}, 1.5},     // taller, and grown to fill
        {{300, 300}, {400, 250}, 250.0 / 300}, {{0, 0}, {250, 250}, 0.0}, // not loaded yet
        {{300, 300}, {0, 250}, 0.0},                                      // no frame
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.content.width() << "x" << c.content.height() << " in "
                                        << c.frame.width() << "x" << c.frame.height());
        EXPECT_DOUBLE_EQ(AnimationFit::aspectFitScale(c.content, c.frame), c.scale);
    }
}

TEST(AnimationFit, ThePlayerTakesTheFittedSize)
{
    AnimationFit fit;
    QSignalSpy changed(&fit, &AnimationFit::changed);
    // With no content size yet, the fitted size stays 0x0 even though the frame is set.
    fit.setFrameSize({250, 250});
    EXPECT_EQ(fit.fittedSize(), QSizeF(0, 0));

    fit.setContentSize({300, 300});
    EXPECT_EQ(fit.fittedSize(), QSizeF(250, 250));
    // For a 190x100 frame the scale is min(190/300, 100/300) = 1/3, so 300x300 content fits as
    // 100x100.
    fit.setFrameSize({190, 100});
    EXPECT_EQ(fit.fittedSize(), QSizeF(100, 100));
    // Setting the same frame again emits nothing, so the count is 3. The first frame size still
    // counted even though the fitted size stayed 0x0.
    fit.setFrameSize({190, 100});
    EXPECT_EQ(changed.count(), 3);
}

namespace {

// A player as the playback sees it: an object whose one timer is its frame clock.
struct Player {
    QObject object;
    // Parented to object, so the timer is deleted together with the Player.
    QTimer *clock = new QTimer(&object);
};

using Step = std::function<void(AnimationPlayback &)>;

// Each Step sets one of the three conditions on a playback, so a case can list them in any order
// and repeat them.
const Step ready = [](AnimationPlayback &p) { p.setReady(true); };
const Step show = [](AnimationPlayback &p) { p.setShown(true); };
const Step hide = [](AnimationPlayback &p) { p.setShown(false); };
const Step activate = [](AnimationPlayback &p) { p.setApplicationActive(true); };
const Step deactivate = [](AnimationPlayback &p) { p.setApplicationActive(false); };

} // namespace

TEST(AnimationPlayback, TheClockRunsOnlyWhileLoadedShownAndActive)
{
    struct Case {
        const char *name;
        std::vector<Step> steps;
        bool playing;
        int changes;
    };
    // changes counts playingChanged emissions, one for each start and one for each stop. For
    // example, ready, show, activate, deactivate, activate starts, stops and starts again, giving
    // 3. Repeating a value that already holds emits nothing.
    const std::vector<Case> cases{
        {"waits for the animation to load", {show, activate}, false, 0},
        {"runs once loaded, shown and active", {show, activate, ready}, true, 1},
        {"in any order", {ready, activate, show}, true, 1},
        {"not while hidden", {ready, activate}, false, 0},
        {"not in the background", {ready, show}, false, 0},
        {"stops in the background and runs again",
         {ready, show, activate, deactivate, activate},
         true,
         3},
        {"stops while hidden and runs again", {ready, show, activate, hide, show}, true, 3},
        {"stays stopped until both hold again",
         {ready, show, activate, hide, deactivate, show},
         false,
         2},
        {"repeated values change nothing", {ready, show, activate, activate, show, ready}, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh player and playback for each case keep timer state and signal counts from
        // carrying over between cases.
        Player player;
        AnimationPlayback playback;
        playback.setPlayer(&player.object);
        QSignalSpy changes(&playback, &AnimationPlayback::playingChanged);
        for (const Step &step : c.steps)
            step(playback);
        EXPECT_EQ(playback.playing(), c.playing);
        // The player's own timer must follow the playing flag, not only the reported property.
        EXPECT_EQ(player.clock->isActive(), c.playing);
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(AnimationPlayback, APlayerHandedOverLaterFollowsTheStateAndTheOldOneStops)
{
    AnimationPlayback playback;
    ready(playback);
    show(playback);
    activate(playback);
    Player first;
    // The player arrives after all three conditions already hold, so setting the player alone must
    // start its clock.
    playback.setPlayer(&first.object);
    EXPECT_TRUE(first.clock->isActive());

    Player second;
    // Handing over a second player stops the first player's clock and starts the new one.
    playback.setPlayer(&second.object);
    EXPECT_FALSE(first.clock->isActive());
    EXPECT_TRUE(second.clock->isActive());
}

TEST(AnimationPlayback, SpeedScalesTheFrameRate)
{
    struct Case {
        int own;
        double speed;
        int rate;
    };
    // The rate is the animation's own frames per second times the speed, never below 1. So 24 x
    // 1.25 = 30, while 30 x 0.01 = 0.3 and 30 x 0 = 0 both become 1.
    const std::vector<Case> cases{
        {30, 1.0, 30}, {30, 0.5, 15}, {30, 2.0, 60}, {24, 1.25, 30}, {30, 0.01, 1}, {30, 0.0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " fps at " << c.speed);
        EXPECT_EQ(AnimationPlayback::frameRate(c.own, c.speed), c.rate);
    }
}

TEST(AnimationPlayback, AnimationsAreNamedResources)
{
    const QUrl url = AnimationPlayback::source(QStringLiteral("NetworkGlobe"));
    EXPECT_EQ(url, QUrl(QStringLiteral("qrc:/halvex/animations/NetworkGlobe.json")));
    // QFile reads a Qt resource path as ':' followed by the URL's path, so this checks that the
    // named animation is really present in the resources.
    EXPECT_TRUE(QFile::exists(u':' + url.path()));
}
