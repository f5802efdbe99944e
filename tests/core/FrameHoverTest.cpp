// A window's frames under a resting pointer: a frame re-sends the hover only when something that
// takes hover changed, so a spinning ring costs no walk through the items under the pointer, while
// an item that moves under the pointer still lights up.
#include "core/FrameHover.h"

#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QHoverEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An item that takes hover and counts the hover events it gets.
class HoverCounter : public QQuickItem {
public:
    HoverCounter() { setAcceptHoverEvents(true); }

    int events = 0;
    bool hovered = false;

protected:
    void hoverEnterEvent(QHoverEvent *) override
    {
        ++events;
        hovered = true;
    }
    void hoverMoveEvent(QHoverEvent *) override { ++events; }
    void hoverLeaveEvent(QHoverEvent *) override
    {
        ++events;
        hovered = false;
    }
};

// A window with an item that takes hover in its left half, a part that takes none turning over
// it, and the pointer resting at `pointer`.
class HoverStage {
public:
    explicit HoverStage(bool filtered, QPoint pointer)
    {
        window.resize(200, 200);
        counter.setParentItem(window.contentItem());
        counter.setSize(QSizeF(100, 200));
        turning.setParentItem(window.contentItem());
        turning.setSize(QSizeF(60, 60));
        if (filtered)
            frameHover.setWindow(&window);
        window.show();
        Wait::until([&] { return window.isExposed(); });
        QTest::mouseMove(&window, pointer);
        nextFrame();
    }

    // Waits for the frame that draws what changed.
    bool nextFrame()
    {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.update();
        return Wait::until([&] { return !swapped.isEmpty(); });
    }

    QQuickWindow window;
    HoverCounter counter;
    QQuickItem turning;
    FrameHover frameHover;
};

} // namespace

TEST(FrameHover, FramesWhoseChangesTakeNoHoverSendNoneToTheRestingPointer)
{
    const struct {
        bool filtered;
        bool sendsHover;
    } cases[] = {
        // Qt's own rule: every frame after a change.
        {false, true},
        {true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filtered);
        HoverStage stage(c.filtered, QPoint(30, 30));
        ASSERT_TRUE(stage.counter.hovered);
        const int before = stage.counter.events;
        for (int frame = 1; frame <= 5; ++frame) {
            stage.turning.setRotation(frame * 10);
            ASSERT_TRUE(stage.nextFrame());
        }
        EXPECT_EQ(stage.counter.events > before, c.sendsHover);
        EXPECT_TRUE(stage.counter.hovered);
    }
}

TEST(FrameHover, AnItemThatMovesUnderTheRestingPointerStillLightsUp)
{
    HoverStage stage(true, QPoint(150, 30));
    ASSERT_FALSE(stage.counter.hovered);
    // The ring turns on every frame meanwhile.
    stage.turning.setRotation(10);
    stage.counter.setX(100);
    ASSERT_TRUE(stage.nextFrame());
    EXPECT_TRUE(stage.counter.hovered);

    stage.turning.setRotation(20);
    stage.counter.setX(0);
    ASSERT_TRUE(stage.nextFrame());
    EXPECT_FALSE(stage.counter.hovered);

    // And the pointer's own moves are untouched.
    QTest::mouseMove(&stage.window, QPoint(50, 30));
    EXPECT_TRUE(stage.counter.hovered);
}

// Declared in a window's QML, it is a child of the window's content and ends with the window,
// after the window's delivery agent has gone: it must not reach for it then.
TEST(FrameHover, EndsWithTheWindowItBelongsTo)
{
    auto window = std::make_unique<QQuickWindow>();
    auto *frameHover = new FrameHover(window->contentItem());
    frameHover->setWindow(window.get());
    const QPointer<FrameHover> watched(frameHover);
    window.reset();
    EXPECT_TRUE(watched.isNull());
}
