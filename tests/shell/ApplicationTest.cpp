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

// A language picked in the settings rebuilds the window in that language; the connection and
// the active node stay as they were.
TEST_F(ApplicationTest, ALanguageChosenInTheSettingsRebuildsTheWindowAndKeepsTheConnection)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginGuestLink")));
    ASSERT_TRUE(shows(QStringLiteral("listCard")));
    ASSERT_TRUE(allowThroughPrimer());
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(reaches(Status::connected));
    const QString active = app->model().activeNode()->address;
    const QPointer<QQuickItem> before = view->find(QStringLiteral("mainContentView"));

    ASSERT_TRUE(clickWhenShown(QStringLiteral("settingsButton")));
    ASSERT_TRUE(
        clickInWindow(QStringLiteral("settingsSheetWindow"), QStringLiteral("languageRow")));
    // The language page slides in first: rows take no clicks until it stands.
    ASSERT_TRUE(Wait::until([&] {
        QQuickItem *stack =
            itemInWindow(QStringLiteral("settingsSheetWindow"), QStringLiteral("settingsStack"));
        return stack && stack->property("depth").toInt() == 2 && !stack->property("busy").toBool();
    }));
    ASSERT_TRUE(
        clickInWindow(QStringLiteral("settingsSheetWindow"), QStringLiteral("languageRow_de")));

    ASSERT_TRUE(
        Wait::until([] { return LocalizationManager::shared().language() == AppLanguage::de; }));
    ASSERT_TRUE(Wait::until([&] { return before.isNull(); }));
    ASSERT_TRUE(shows(QStringLiteral("headline")));
    EXPECT_EQ(view->find(QStringLiteral("headline"))->property("text").toString(),
              LocalizationManager::shared().translate(QStringLiteral("You're Connected.")));
    EXPECT_NE(view->find(QStringLiteral("headline"))->property("text").toString(),
              QStringLiteral("You're Connected."));
    EXPECT_EQ(app->model().displayStatus(), Status::connected);
    EXPECT_EQ(app->model().activeNode()->address, active);
    LocalizationManager::shared().setLanguage(AppLanguage::en);
}
