#pragma once

#include <QAbstractAnimation>
#include <functional>

// Calls back once per animation frame while it runs: an endless animation that the window's
// animation driver advances in step with its frames.
class FrameTicker final : public QAbstractAnimation {
public:
    explicit FrameTicker(std::function<void()> onFrame, QObject *parent = nullptr);

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { m_onFrame(); }

private:
    std::function<void()> m_onFrame;
};
