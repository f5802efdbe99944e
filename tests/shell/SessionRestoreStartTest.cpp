// The saved session is read from the keychain at start without holding up the window: the
// Secret Service may first have to be started by the bus, or may not answer at all.
#include "ApplicationFixture.h"
#include "support/HeldKeychain.h"
#include "support/ShownTexts.h"

class SessionRestoreStartTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        storeProviderSession(QStringLiteral("apple-slow-keyring"));
        keychain.emplace();
    }

    void TearDown() override
    {
        ApplicationFixture::TearDown();
        keychain.reset();
    }

    std::optional<HeldKeychain> keychain;
};

// The window was exposed in SetUp while the keychain held its answer.
TEST_F(SessionRestoreStartTest, TheWindowAndItsStartUpGoOnUntilTheKeychainAnswers)
{
    ASSERT_TRUE(Wait::until([&] { return keychain->waitingReads() == 1; }));
    EXPECT_FALSE(app->auth().isAuthenticated());
    // The main content has run its start-up, the node list loaded, with no answer yet.
    ASSERT_TRUE(startedUp());
    EXPECT_TRUE(app->model().hasLoadedNodes());
    EXPECT_EQ(keychain->waitingReads(), 1);
    EXPECT_FALSE(app->auth().isAuthenticated());

    keychain->release();
    ASSERT_TRUE(Wait::until([&] { return app->auth().isAuthenticated(); }));
    EXPECT_TRUE(app->auth().currentUser().has_value());
    EXPECT_TRUE(app->auth().token().has_value());
}

// The keyring holds its answer, with the program's clock in the test's hands: the window waits
// for it up to the bound after asking, and no longer.
class HeldKeyringStartTest : public SessionRestoreStartTest {
public:
    Clock &clock() const override { return manualClock; }
    void launched() override { shownBeforeTheBound = showsBeforeTheBound(manualClock); }

    mutable ManualClock manualClock;
    bool shownBeforeTheBound = true;
};

TEST_F(HeldKeyringStartTest, TheWindowShowsAtTheBoundAndSignsInWhenTheKeyringAnswers)
{
    EXPECT_FALSE(shownBeforeTheBound);
    EXPECT_EQ(keychain->waitingReads(), 1);
    EXPECT_FALSE(app->auth().isAuthenticated());

    keychain->release();
    ASSERT_TRUE(Wait::until([&] { return app->auth().isAuthenticated(); }));
    EXPECT_TRUE(app->auth().currentUser().has_value());
}

// A user who signed in before and gave the account a name, against the session's keyring.
class SignedInStartTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        storeProviderSession(QStringLiteral("apple-named"));
        const APIClient client(backend.baseUrl(), Clock::system());
        const AuthUserResponse named =
            Wait::result(client.updateProfile(SessionStore::loadToken().value_or(QString()), name));
        SessionStore::saveUser(named.user);
    }

    // Notes the name in the chip at the first frame the window draws with the chip in it.
    void launched() override
    {
        frames.emplace(app->engine());
        frames->attach(mainWindow());
        QObject::connect(mainWindow(), &QQuickWindow::afterAnimating, mainWindow(), [this] {
            const QQuickItem *chip = frames->find(QStringLiteral("accountChip"));
            if (!nameInFirstChip && chip && shownOpacity(chip) > 0)
                nameInFirstChip = chip->property("name").toString();
        });
    }

    const QString name = QStringLiteral("Ada Lovelace");
    std::optional<ViewHarness> frames;
    std::optional<QString> nameInFirstChip;
};

TEST_F(SignedInStartTest, TheFirstFrameWithTheChipShowsTheUsersName)
{
    ASSERT_TRUE(Wait::until([&] { return nameInFirstChip.has_value(); }));
    EXPECT_EQ(*nameInFirstChip, name);
    EXPECT_TRUE(app->auth().isAuthenticated());
}
