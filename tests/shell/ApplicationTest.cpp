// A guest connects, switches and disconnects the way a person would.
#include "ApplicationFixture.h"

using Status = VPNManager::Status;

using ApplicationTest = ApplicationFixture;

TEST_F(ApplicationTest, GuestConnectsSwitchesAndDisconnects)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginGuestLink")));
    ASSERT_TRUE(shows(QStringLiteral("mainContentView")));
    EXPECT_TRUE(app->model().hasEnteredApp());

    // The nodes appear grouped by country.
    ASSERT_TRUE(Wait::until([&] { return app->model().nodeGroups().size() > 1; }));
    ASSERT_TRUE(shows(QStringLiteral("listCard")));

    // A fresh installation offers the permission first; then the power button connects.
    ASSERT_TRUE(allowThroughPrimer());
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(reaches(Status::connected));
    EXPECT_EQ(prompt.isAsking(), false);
    const QString first = app->model().activeNode()->address;
    ASSERT_TRUE(backendSaw(QStringLiteral("session ")));

    // A click on another country's row switches to it.
    const QString other = app->model().nodeGroups().at(1).id;
    ASSERT_TRUE(clickWhenShown(QStringLiteral("groupButton_") + other));
    ASSERT_TRUE(Wait::until([&] {
        return app->model().activeNode() && app->model().activeNode()->address != first &&
               app->model().displayStatus() == Status::connected;
    }));

    // The power button disconnects and the backend hears the session end.
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(reaches(Status::disconnected));
    EXPECT_TRUE(backendSaw(QStringLiteral("POST /api/disconnect 2")));
}

// A guest who entered before sees the main content from the very first frame, without a fade.
class ReturningGuestTest : public ApplicationFixture {
public:
    void beforeLaunch() override { defaults.setBool(QStringLiteral("hasEnteredApp"), true); }
};

TEST_F(ReturningGuestTest, SeesTheMainContentFromTheFirstFrame)
{
    QQuickItem *content = nullptr;
    ASSERT_TRUE(Wait::until([&] { return (content = view->find(QStringLiteral("mainContent"))); }));
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(content->opacity(), 1.0);
    const QQuickItem *signIn = view->find(QStringLiteral("signInContent"));
    EXPECT_TRUE(!signIn || !signIn->isVisible());
}
