#pragma once

#include "platform/WindowOcclusion.h"

#include <QList>
#include <QSet>
#include <QWindow>
#include <functional>

// Covers the windows the test names, as an X server reports a window under others; in place of
// the desktop's for as long as it lives.
class FakeWindowOcclusion final : public WindowOcclusion {
    Q_OBJECT
public:
    FakeWindowOcclusion() { setSystem(this); }
    ~FakeWindowOcclusion() override { setSystem(nullptr); }
    FakeWindowOcclusion(const FakeWindowOcclusion &) = delete;
    FakeWindowOcclusion &operator=(const FakeWindowOcclusion &) = delete;

    void follow(QWindow *) override {}
    bool isCovered(const QWindow *window) const override { return m_covered.contains(window); }

    void setCovered(QWindow *window, bool covered)
    {
        if (covered == isCovered(window))
            return;
        if (covered)
            m_covered.insert(window);
        else
            m_covered.remove(window);
        emit coveredChanged(window);
    }

private:
    QSet<const QWindow *> m_covered;
};

// The ways a window stops being seen, each with the way back.
struct UnseenWay {
    const char *name;
    std::function<void()> hide;
    std::function<void()> show;
};

inline QList<UnseenWay> unseenWays(QWindow *window, FakeWindowOcclusion &occlusion)
{
    return {
        {"minimised", [window] { window->showMinimized(); }, [window] { window->showNormal(); }},
        {"covered", [window, &occlusion] { occlusion.setCovered(window, true); },
         [window, &occlusion] { occlusion.setCovered(window, false); }},
        {"closed", [window] { window->close(); }, [window] { window->show(); }},
    };
}
