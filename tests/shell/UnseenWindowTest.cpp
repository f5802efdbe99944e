// While the main window cannot be seen, nothing in it animates; shown again, it picks up.
#include "ApplicationFixture.h"
#include "shell/RippleSchedule.h"
#include "support/FakeWindowOcclusion.h"
#include "support/RunningAnimations.h"

using Status = VPNManager::Status;

// The fixture has already entered as a guest when each test starts. occlusion is handed to
// unseenWays, which supplies the ways this test uses to hide and show the window.
class UnseenWindowTest : public EnteredGuestFixture {
public:
    FakeWindowOcclusion occlusion;
};

TEST_F(UnseenWindowTest, NothingInTheConnectedWindowAnimatesWhileItCannotBeSeen)
{
    ASSERT_TRUE(shows(QStringLiteral("listCard")));
    // Connecting goes through the prompt, which must be answered yes. Only after the status
    // reaches connected does the test wait for the ripples to tick.
    app->model().toggleConnection();
    ASSERT_TRUE(Wait::until([&] { return prompt.isAsking(); }));
    prompt.answer(true);
    ASSERT_TRUE(reaches(Status::connected));
    QQuickWindow *window = view->window();
    auto *ripples = view->find<RippleSchedule>(QStringLiteral("rippleSchedule"));
    ASSERT_NE(ripples, nullptr);
    ASSERT_TRUE(Wait::until([&] { return ripples->isTicking(); }));

    // Each way is checked in turn, starting from a shown window with ticking ripples. After
    // hiding, no animation may still run; after showing, the ripples must tick again, and the next
    // way relies on that.
    for (const UnseenWay &way : unseenWays(window, occlusion)) {
        SCOPED_TRACE(way.name);
        way.hide();
        EXPECT_TRUE(Wait::until([&] { return runningAnimations(window).isEmpty(); }))
            << runningAnimations(window).join(u' ').toStdString();
        EXPECT_FALSE(ripples->isTicking());
        way.show();
        EXPECT_TRUE(Wait::until([&] { return ripples->isTicking(); }));
    }
}
