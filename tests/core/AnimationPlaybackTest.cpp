#include "core/AnimationPlayback.h"

#include "core/AnimationFit.h"

#include <QFile>
#include <QSignalSpy>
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
    fit.setFrameSize({250, 250});
    EXPECT_EQ(fit.fittedSize(), QSizeF(0, 0));

    fit.setContentSize({300, 300});
    EXPECT_EQ(fit.fittedSize(), QSizeF(250, 250));
    fit.setFrameSize({190, 100});
    EXPECT_EQ(fit.fittedSize(), QSizeF(100, 100));
    fit.setFrameSize({190, 100});
    EXPECT_EQ(changed.count(), 3);
}

namespace {

// What the player is told, in order.
struct PlaybackLog {
    explicit PlaybackLog(AnimationPlayback &playback)
    {
        QObject::connect(&playback, &AnimationPlayback::startRequested,
                         [this] { calls << "start"; });
        QObject::connect(&playback, &AnimationPlayback::pauseRequested,
                         [this] { calls << "pause"; });
        QObject::connect(&playback, &AnimationPlayback::resumeRequested,
                         [this] { calls << "resume"; });
    }
    QStringList calls;
};

using Step = std::function<void(AnimationPlayback &)>;

const Step ready = [](AnimationPlayback &p) { p.setReady(true); };
const Step show = [](AnimationPlayback &p) { p.setShown(true); };
const Step hide = [](AnimationPlayback &p) { p.setShown(false); };
const Step activate = [](AnimationPlayback &p) { p.setApplicationActive(true); };
const Step deactivate = [](AnimationPlayback &p) { p.setApplicationActive(false); };

} // namespace

TEST(AnimationPlayback, StartsOnceAndThenOnlyPausesAndResumes)
{
    struct Case {
        const char *name;
        std::vector<Step> steps;
        QStringList calls;
        bool playing;
    };
    const std::vector<Case> cases{
        {"waits for the animation to load", {show, activate}, {}, false},
        {"starts once loaded, shown and active", {show, activate, ready}, {"start"}, true},
        {"in any order", {ready, activate, show}, {"start"}, true},
        {"not while hidden", {ready, activate}, {}, false},
        {"not in the background", {ready, show}, {}, false},
        {"pauses in the background and resumes",
         {ready, show, activate, deactivate, activate},
         {"start", "pause", "resume"},
         true},
        {"pauses while hidden and resumes",
         {ready, show, activate, hide, show},
         {"start", "pause", "resume"},
         true},
        {"stays paused until both hold again",
         {ready, show, activate, hide, deactivate, show},
         {"start", "pause"},
         false},
        {"repeated values change nothing",
         {ready, show, activate, activate, show, ready},
         {"start"},
         true},
        {"a first show in the background starts only when active",
         {ready, show, deactivate, hide, activate, show},
         {"start"},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AnimationPlayback playback;
        PlaybackLog log(playback);
        for (const Step &step : c.steps)
            step(playback);
        EXPECT_EQ(log.calls, c.calls);
        EXPECT_EQ(playback.playing(), c.playing);
    }
}

TEST(AnimationPlayback, SpeedScalesTheFrameRate)
{
    struct Case {
        int own;
        double speed;
        int rate;
    };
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
    EXPECT_TRUE(QFile::exists(u':' + url.path()));
}
