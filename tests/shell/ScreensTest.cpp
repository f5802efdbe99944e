// Walks the application through its screens in both appearances. With HALVEX_SHOT_DIR set, each
// state is saved there as a PNG for review (scripts/screenshots).
#include "ApplicationFixture.h"
#include "support/LanguageScope.h"
#include "support/ShotDirectory.h"

#include <QQuickItem>

using Status = VPNManager::Status;

class ScreensTest : public ApplicationFixture, public testing::WithParamInterface<bool> {
public:
    void SetUp() override
    {
        ApplicationFixture::SetUp();
        app->model().settings()->setAppearance(GetParam() ? QStringLiteral("dark")
                                                          : QStringLiteral("light"));
        if (LocalizationManager::shared().needsSelection()) {
            ASSERT_TRUE(confirmLanguage());
        }
    }

    void shoot(const QString &state)
    {
        const QString path = shotPath(QStringLiteral("%1-%2").arg(
            state, GetParam() ? QStringLiteral("dark") : QStringLiteral("light")));
        if (!path.isEmpty()) {
            Wait::until([] { return false; }, 400);
            EXPECT_TRUE(view->save(path));
        }
    }

    QString offlineNode()
    {
        for (const Node &node : app->model().nodes()) {
            if (!node.online)
                return node.address;
        }
        return {};
    }
};

TEST_P(ScreensTest, SignInSteps)
{
    ASSERT_TRUE(shows(QStringLiteral("loginEmailField")));
    shoot(QStringLiteral("signin-email"));
    ASSERT_TRUE(view->type(view->find(QStringLiteral("loginEmailField")),
                           QStringLiteral("guest@example.com")));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginSendButton")));
    ASSERT_TRUE(shows(QStringLiteral("loginCodeField")));
    shoot(QStringLiteral("signin-code"));
}

TEST_P(ScreensTest, MainWindowThroughAConnection)
{
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginGuestLink")));
    ASSERT_TRUE(shows(QStringLiteral("listCard")));
    ASSERT_TRUE(allowThroughPrimer());
    shoot(QStringLiteral("main-disconnected"));

    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    shoot(QStringLiteral("main-connecting"));
    ASSERT_TRUE(reaches(Status::connected));
    shoot(QStringLiteral("main-connected"));
    for (const AppLanguage language : {AppLanguage::de, AppLanguage::ja, AppLanguage::ru}) {
        const QPointer<QQuickItem> before = view->find(QStringLiteral("mainContentView"));
        const LanguageScope scope(language);
        // The window's content is built anew in the language.
        ASSERT_TRUE(Wait::until([&] { return before.isNull(); }));
        ASSERT_TRUE(shows(QStringLiteral("headline")));
        EXPECT_EQ(view->find(QStringLiteral("headline"))->property("text").toString(),
                  LocalizationManager::shared().translate(QStringLiteral("You're Connected.")));
        shoot(QStringLiteral("main-connected-") + language.code());
    }

    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(reaches(Status::disconnected));
    const QString offline = offlineNode();
    ASSERT_FALSE(offline.isEmpty());
    app->model().selectNode(offline);
    ASSERT_TRUE(Wait::until([&] { return app->model().hasConnectError(); }));
    ASSERT_TRUE(shows(QStringLiteral("connectError")));
    shoot(QStringLiteral("main-error"));
}

INSTANTIATE_TEST_SUITE_P(Appearances, ScreensTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
