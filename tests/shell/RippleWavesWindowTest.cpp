// The power button's ripples in the program a user starts: their rings are made when the ripples
// first show, not with the window.
#include "ApplicationFixture.h"
#include "shell/RippleSchedule.h"
#include "support/SceneWalk.h"

using Status = VPNManager::Status;

class RippleWavesWindowTest : public EnteredGuestFixture {
public:
    qsizetype rings() const
    {
        return objectsNamed({mainWindow()->contentItem()}, QStringLiteral("rippleRing")).size();
    }
};

TEST_F(RippleWavesWindowTest, MakesTheRingsWhenTheRipplesFirstShow)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    ASSERT_TRUE(shows(QStringLiteral("powerButton")));
    ASSERT_TRUE(startedUp());
    EXPECT_EQ(rings(), 0);

    // The system asks before the tunnel's first configuration is saved: the user allows it.
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(Wait::until([&] { return prompt.isAsking(); }));
    prompt.answer(true);
    ASSERT_TRUE(reaches(Status::connected));
    ASSERT_TRUE(shows(QStringLiteral("ripples")));
    EXPECT_EQ(rings(), 3);

    // Made once, they stay, standing still while the ripples are gone.
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(reaches(Status::disconnected));
    auto *schedule = view->find<RippleSchedule>(QStringLiteral("rippleSchedule"));
    ASSERT_NE(schedule, nullptr);
    EXPECT_TRUE(Wait::until([&] { return !schedule->isTicking(); }));
    EXPECT_EQ(rings(), 3);
}
