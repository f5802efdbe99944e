// The program on a backend that is slow to answer at start, as a person meets it.
#include "ApplicationFixture.h"
#include "support/FakeBackend.h"
#include "support/model/ModelFixture.h"

// The main content's start-up asks for the wallet before the nodes; here the wallet's answer
// waits until the test lets it go.
class SlowWalletTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        slowBackend.script("GET", "/api/wallet", FakeReply::json({{"hasWallet", false}}).held());
        slowBackend.script("GET", "/api/nodes",
                           Wire::nodes({Wire::node("alpha", "Germany", "DE", true, 5)}));
    }
    QUrl backendUrl() const override { return slowBackend.baseUrl(); }

    bool isShown(const QString &objectName) const
    {
        const QQuickItem *item = view->find(objectName);
        return item && item->isVisible();
    }

    FakeBackend slowBackend;
};

TEST_F(SlowWalletTest, TheNodeListIsBeingFoundUntilItsFirstLoadHasEnded)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(Wait::until([&] { return slowBackend.heldCount() == 1; }));
    EXPECT_TRUE(shows(QStringLiteral("loadingCard")));
    EXPECT_FALSE(isShown(QStringLiteral("emptyCard")));
    EXPECT_EQ(slowBackend.count("GET", "/api/nodes"), 0);
    if (const QString path = shotPath(QStringLiteral("slow-wallet-start")); !path.isEmpty()) {
        EXPECT_TRUE(view->save(path));
    }

    slowBackend.releaseHeld();
    EXPECT_TRUE(shows(QStringLiteral("listCard")));
    EXPECT_FALSE(isShown(QStringLiteral("loadingCard")));
}
