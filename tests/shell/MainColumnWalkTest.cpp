// The main window's column through a connection: its status texts fade only between what they
// draw; and while the backend does not answer, the window's content built anew in the middle of
// a connect stands as it stood before, and the error that ends the attempt comes under the power
// button.
#include "ApplicationFixture.h"
#include "ColumnGeometry.h"
#include "support/FakeBackend.h"
#include "support/LanguageScope.h"
#include "support/Settled.h"
#include "support/ShownTexts.h"
#include "support/SteppedAnimations.h"

using Status = VPNManager::Status;

namespace {

// What the headline's place of the main window draws, frame by frame, while the test steps the
// animations on.
class HeadlineFrames {
public:
    explicit HeadlineFrames(const ViewHarness &view)
        : m_view(view)
    {
    }

    // Steps one frame and notes what the headline's place draws.
    void step()
    {
        m_animations.step();
        if (const QQuickItem *slot = m_view.find(QStringLiteral("headlineSlot")))
            frames.append(shownTexts(slot));
    }

    // Steps until nothing moves in the window but what repeats for ever, which a click waits
    // for while the test holds the animations' time.
    bool stepsToRest()
    {
        return Wait::until([&] {
            step();
            return movingParts(m_view.window()).isEmpty();
        });
    }

    // The status block has come to rest on `headline` and `subline`.
    bool restsOn(const QString &headline, const QString &subline) const
    {
        const QQuickItem *block = m_view.find(QStringLiteral("statusBlock"));
        return block && showsOnly(block, {headline, subline});
    }

    // Every frame drew at most two texts, and none of `hidden`.
    void expectOnlyFadesBetweenTwo(const QStringList &hidden) const
    {
        ASSERT_FALSE(frames.isEmpty());
        for (const QStringList &frame : frames) {
            EXPECT_LE(frame.size(), 2) << frame.join(u'|').toStdString();
            for (const QString &text : hidden)
                EXPECT_FALSE(frame.contains(text)) << text.toStdString() << " shows";
        }
    }

    QList<QStringList> frames;

private:
    const ViewHarness &m_view;
    SteppedAnimations m_animations;
};

QString translated(const char *text)
{
    return LocalizationManager::shared().translate(QString::fromUtf8(text));
}

// The headlines that only key the status animation while the connecting text is drawn.
QStringList keyingHeadlines(const Node &node)
{
    return {translated("Finding the fastest server…"), translated("Securing connection…"),
            translated("Connecting to %@…").replace(QStringLiteral("%@"), node.shortName())};
}

} // namespace

using ConnectionFadeTest = ApplicationFixture;

TEST_F(ConnectionFadeTest, TheHeadlineFadesOnlyBetweenWhatItDrawsOnTheWayToConnected)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(allowThroughPrimer());
    ASSERT_TRUE(Wait::until([&] { return app->model().activeNode().has_value(); }));
    const Node node = *app->model().activeNode();
    HeadlineFrames headline(*view);
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(Wait::until([&] {
        headline.step();
        return app->model().displayStatus() == Status::connected &&
               headline.restsOn(translated("You're Connected."),
                                QStringLiteral("IP · ") + app->model().activeNode()->remoteAddr);
    }));
    headline.expectOnlyFadesBetweenTwo(keyingHeadlines(node));
}

// A returning guest whose backend takes every request and answers none of them until the test
// lets it; then it fails each one.
class StalledBackendTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("hasEnteredApp"), true);
        // A returning guest chose the language on an earlier run: no chooser waits beneath the
        // primer, which comes as soon as the content stands and holds the chooser's input.
        LocalizationManager::shared().confirmSelection(LocalizationManager::shared().language());
        stalled.script(QStringLiteral("GET"), QStringLiteral("/api/nodes"),
                       FakeReply::error(503, QStringLiteral("unavailable")).held());
    }

    QUrl backendUrl() const override { return stalled.baseUrl(); }

    void SetUp() override
    {
        ApplicationFixture::SetUp();
        ASSERT_TRUE(shows(QStringLiteral("mainContentView")));
        ASSERT_TRUE(allowThroughPrimer());
    }

    // The window's content is made anew, as after closing the window and opening it again.
    bool reopened()
    {
        const QPointer<QQuickItem> before = view->find(QStringLiteral("mainContentView"));
        mainWindow()->close();
        if (!Wait::until([&] { return before.isNull(); }))
            return false;
        app->showMainWindow();
        return shows(QStringLiteral("mainContentView")) &&
               Wait::until([&] { return mainContentOpacity() == 1; });
    }

    // The status texts have come to rest: `item` shows, alone in the headline's place.
    bool statusRestsOn(const char *item)
    {
        const QString other =
            QString::fromLatin1(qstrcmp(item, "headline") == 0 ? "connectingText" : "headline");
        return shows(QString::fromLatin1(item)) && Wait::until([&] {
                   const QQuickItem *hidden = view->find(other);
                   return !hidden || !hidden->isVisible();
               });
    }

    FakeBackend stalled;
};

TEST_F(StalledBackendTest, TheColumnStandsAsBuiltIdleWhenBuiltAgainDuringAConnect)
{
    ASSERT_TRUE(statusRestsOn("headline"));
    const ColumnGeometry idle = ColumnGeometry::of(*view);
    ASSERT_FALSE(idle.headline.isEmpty());

    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(reaches(Status::connecting));
    ASSERT_TRUE(statusRestsOn("connectingText"));
    EXPECT_EQ(ColumnGeometry::of(*view), idle);

    ASSERT_TRUE(reopened());
    ASSERT_TRUE(statusRestsOn("connectingText"));
    EXPECT_EQ(ColumnGeometry::of(*view), idle) << "built anew while connecting";

    {
        // A language chosen meanwhile builds the content anew too; so does the way back.
        const LanguageScope german(AppLanguage::de);
        ASSERT_TRUE(Wait::until([&] {
            const QQuickItem *text = view->find(QStringLiteral("connectingText"));
            return text &&
                   text->property("text").toString() != QStringLiteral("Finding P2P network");
        }));
    }
    ASSERT_TRUE(statusRestsOn("connectingText"));
    ASSERT_TRUE(Wait::until([&] {
        const QQuickItem *text = view->find(QStringLiteral("connectingText"));
        return text && text->property("text").toString() == QStringLiteral("Finding P2P network");
    }));
    EXPECT_EQ(ColumnGeometry::of(*view), idle) << "built anew in another language";

    // The backend fails at last: the attempt ends with its error under the power button.
    stalled.releaseHeld();
    ASSERT_TRUE(reaches(Status::disconnected));
    ASSERT_TRUE(shows(QStringLiteral("connectError")));
    ASSERT_TRUE(statusRestsOn("headline"));
    const ColumnGeometry failed = ColumnGeometry::of(*view);
    EXPECT_GE(failed.error.top(), failed.powerButton.bottom() + 16);
    EXPECT_LT(failed.error.bottom(), failed.locationCard.top());
    EXPECT_GT(failed.error.left(), 340);
    EXPECT_GT(failed.error.width(), 0);
    shootWindow(QStringLiteral("mainWindow"), QStringLiteral("main-error-after-stall"));

    ASSERT_TRUE(reopened());
    ASSERT_TRUE(statusRestsOn("headline"));
    EXPECT_EQ(ColumnGeometry::of(*view), failed) << "built anew with the error";
}

TEST_F(StalledBackendTest, TheHeadlineFadesOnlyBetweenWhatItDrawsWhenAConnectIsCancelled)
{
    HeadlineFrames headline(*view);
    ASSERT_TRUE(headline.stepsToRest());
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(Wait::until([&] {
        headline.step();
        return headline.restsOn(QStringLiteral("Finding P2P network"), translated("Not connected"));
    }));
    ASSERT_TRUE(headline.stepsToRest());
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(Wait::until([&] {
        headline.step();
        return app->model().displayStatus() == Status::disconnected &&
               headline.restsOn(translated("You're Unprotected."), translated("Not connected"));
    }));
    headline.expectOnlyFadesBetweenTwo(keyingHeadlines(app->model().activeNode().value_or(Node())));
}
