/*
 * Checks ConnectingSteps on its own: its ten texts in the current language, wrapping from the last
 * step to the first, a redraw when the language changes, and its timer. The timer tests set a
 * ManualClock and a 3 s interval, then pump events around each 100 ms clock step, so every step
 * falls on an exact boundary.
 */
#include "shell/ConnectingSteps.h"

#include "ShellTestSupport.h"
#include "support/ManualClock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The English texts in the expected order; the translated list is compared against the translation
// of each entry.
const char *const englishSteps[] = {
    "Finding P2P network", "Scanning nodes",       "Selecting peer",       "Generating keys",
    "Signing session tx",  "Broadcasting tx",      "Waiting confirmation", "Verifying node",
    "Exchanging keys",     "Securing your tunnel",
};

} // namespace

TEST(ConnectingStepTexts, TenStepsInOrderInTheCurrentLanguage)
{
    const QStringList english = ConnectingSteps::steps();
    ASSERT_EQ(english.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(english[i], QString::fromUtf8(englishSteps[i])) << i;

    const LanguageScope german(AppLanguage::de);
    const QStringList translated = ConnectingSteps::steps();
    ASSERT_EQ(translated.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(translated[i], LocalizationManager::translate(QString::fromUtf8(englishSteps[i]),
                                                                AppLanguage::de))
            << i;
    EXPECT_EQ(translated[0], QStringLiteral("P2P-Netzwerk wird gesucht"));
}

TEST(ConnectingStepTexts, AdvanceWrapsAfterTheTenthStep)
{
    ConnectingSteps steps;
    steps.setFirstIndex(8);
    // setFirstIndex(8) selects the ninth text at once, even though the steps are not running.
    EXPECT_EQ(steps.text(), QStringLiteral("Exchanging keys"));
    QSignalSpy stepped(&steps, &ConnectingSteps::stepped);
    steps.advance();
    EXPECT_EQ(steps.index(), 9);
    steps.advance();
    EXPECT_EQ(steps.index(), 0);
    EXPECT_EQ(steps.text(), QStringLiteral("Finding P2P network"));
    ASSERT_EQ(stepped.count(), 2);
    // The second step wraps from 9 to 0, and the stepped signal carries the text being left, not
    // the new one.
    EXPECT_EQ(stepped.last().at(0).toString(), QStringLiteral("Securing your tunnel"));
}

TEST(ConnectingStepTexts, ALanguageChangeRedrawsTheText)
{
    ConnectingSteps steps;
    QSignalSpy textChanged(&steps, &ConnectingSteps::textChanged);
    const LanguageScope german(AppLanguage::de);
    // Entering the German scope emits textChanged exactly once, and the text is translated.
    EXPECT_EQ(textChanged.count(), 1);
    EXPECT_EQ(steps.text(), QStringLiteral("P2P-Netzwerk wird gesucht"));
}

class ConnectingStepTimer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The manual clock is set before any running, so no step depends on real time.
        steps.setClock(clock);
        steps.setInterval(3.0);
    }

    // Moves the clock on in small slices and lets the timer's task run after each.
    void pass(int milliseconds)
    {
        // A count that is not a multiple of 100 is rounded up to whole 100 ms slices.
        for (int elapsed = 0; elapsed < milliseconds; elapsed += 100) {
            QCoreApplication::processEvents();
            clock.advance(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
        }
    }

    ManualClock clock;
    ConnectingSteps steps;
};

TEST_F(ConnectingStepTimer, StepsOncePerIntervalWhileRunning)
{
    QSignalSpy stepped(&steps, &ConnectingSteps::stepped);
    steps.setRunning(true);
    // At 2900 ms nothing has stepped yet; the next 100 ms reaches 3000 ms and gives the first
    // step.
    pass(2900);
    EXPECT_EQ(stepped.count(), 0);
    EXPECT_EQ(steps.text(), QStringLiteral("Finding P2P network"));
    pass(100);
    EXPECT_EQ(stepped.count(), 1);
    EXPECT_EQ(steps.text(), QStringLiteral("Scanning nodes"));
    // 27 s more brings the total to 30 s, which makes ten steps and wraps back to the first text.
    pass(27000);
    EXPECT_EQ(stepped.count(), 10);
    EXPECT_EQ(steps.text(), QStringLiteral("Finding P2P network"));
    // At 31 s total the eleventh step is still 2 s away.
    pass(1000);
    EXPECT_EQ(stepped.count(), 10);
}

TEST_F(ConnectingStepTimer, StopsWhenHiddenAndStartsOverWhenShownAgain)
{
    steps.setRunning(true);
    pass(6000);
    EXPECT_EQ(steps.index(), 2);
    steps.setRunning(false);
    // While stopped, the index holds at 2 however long the clock runs.
    pass(9000);
    EXPECT_EQ(steps.index(), 2);

    steps.setRunning(true);
    // Running again resets the index to 0 and restarts the interval from that moment.
    EXPECT_EQ(steps.index(), 0);
    pass(2900);
    EXPECT_EQ(steps.index(), 0);
    pass(100);
    EXPECT_EQ(steps.index(), 1);
}

TEST_F(ConnectingStepTimer, StartsFromTheFirstValueGiven)
{
    steps.setFirstIndex(4);
    steps.setRunning(true);
    EXPECT_EQ(steps.text(), QStringLiteral("Signing session tx"));
    pass(3000);
    EXPECT_EQ(steps.text(), QStringLiteral("Broadcasting tx"));
}

TEST_F(ConnectingStepTimer, ANewIntervalTakesEffectAtOnce)
{
    steps.setRunning(true);
    pass(2000);
    // After 2 s of a 3 s interval, the 1 s interval yields exactly one step within the next
    // second.
    steps.setInterval(1.0);
    pass(1000);
    EXPECT_EQ(steps.index(), 1);
    // An interval of 0 stops the stepping; five seconds pass without a step.
    steps.setInterval(0);
    pass(5000);
    EXPECT_EQ(steps.index(), 1);
}
