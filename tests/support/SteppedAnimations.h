#pragma once

#include "RunningAnimations.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQuickWindow>

// Takes the animations of the test's thread into the test's hands: they stand still until the
// test steps them on, one frame at a time, so it can look at every frame of a transition, or
// run one to its end at once.
class SteppedAnimations : public QAnimationDriver {
public:
    static constexpr int frameMs = 16;

    SteppedAnimations() { install(); }
    ~SteppedAnimations() override { uninstall(); }
    SteppedAnimations(const SteppedAnimations &) = delete;
    SteppedAnimations &operator=(const SteppedAnimations &) = delete;

    qint64 elapsed() const override { return m_elapsed; }

    // Moves the animations on by one frame and lets the scene follow.
    void step()
    {
        m_elapsed += frameMs;
        advance();
        QCoreApplication::processEvents();
    }

    // Steps through `milliseconds` of animation time.
    void run(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += frameMs)
            step();
    }

    // Steps until nothing animates in `window`; false when something still does after
    // `limitMs` of animation time (an animation that repeats forever).
    bool settle(const QQuickWindow *window, int limitMs = 5'000)
    {
        for (int passed = 0; passed < limitMs && !runningAnimations(window).isEmpty();
             passed += frameMs)
            step();
        return runningAnimations(window).isEmpty();
    }

private:
    qint64 m_elapsed = 0;
};
