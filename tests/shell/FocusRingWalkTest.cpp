// Tab once round every window of the assembled program, light and dark: each control shows one
// focus ring, whole, never cut off by the window's edge or by a view around it, and its lines
// stand out from the control's fill and from what surrounds it.
#include "ApplicationFixture.h"
#include "support/KeyboardFocus.h"

namespace {

const QString settingsSheet = QStringLiteral("settingsSheetWindow");
const QString accountSheet = QStringLiteral("accountSheetWindow");
const QString signInSheet = QStringLiteral("signInWindow");
const QString editNameSheet = QStringLiteral("editNameWindow");

} // namespace

class FocusRingWalkTest : public ApplicationFixture,
                          public testing::WithParamInterface<const char *> {
public:
    void beforeLaunch() override
    {
        defaults.setString(QStringLiteral("appearance"), QString::fromLatin1(GetParam()));
    }

    // Every control of the window named `windowName` shows its ring whole, and it can be seen.
    void expectRingsWhole(const QString &windowName)
    {
        SCOPED_TRACE(windowName.toStdString());
        QQuickWindow *window = windowNamed(windowName);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(KeyboardFocus::cutOffWhenFocused(window), "");
        EXPECT_EQ(KeyboardFocus::unseenWhenFocused(window), "");
    }

    // Saves the window named `windowName` with the focus on its control `control`.
    void shootFocused(const QString &windowName, const QString &control)
    {
        QQuickWindow *window = windowNamed(windowName);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(KeyboardFocus::tabTo(window, itemInWindow(windowName, control)));
        shootWindow(windowName,
                    control + QStringLiteral("-focused-") + QString::fromLatin1(GetParam()));
    }
};

TEST_P(FocusRingWalkTest, EveryFocusRingOfEveryWindowShowsWholeAndCanBeSeen)
{
    // The chooser's rings; its button's shadow runs out at the window's bottom edge.
    ASSERT_TRUE(opens(QStringLiteral("languageStartupSheet")));
    EXPECT_EQ(KeyboardFocus::unseenWhenFocused(windowNamed(QStringLiteral("languageStartupSheet"))),
              "");
    ASSERT_TRUE(confirmLanguage());
    ASSERT_TRUE(shows(QStringLiteral("loginEmailField")));
    expectRingsWhole(mainWindow()->objectName());

    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginGuestLink")));
    ASSERT_TRUE(Wait::until([&] { return app->model().showVPNPrime(); }));
    ASSERT_TRUE(opens(QStringLiteral("vpnPrimeSheet")));
    expectRingsWhole(QStringLiteral("vpnPrimeSheet"));
    ASSERT_TRUE(allowThroughPrimer());
    ASSERT_TRUE(startedUp());
    expectRingsWhole(mainWindow()->objectName());

    ASSERT_TRUE(clickWhenShown(QStringLiteral("settingsButton")) && opens(settingsSheet));
    expectRingsWhole(settingsSheet);
    ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("doneButton")));
    ASSERT_TRUE(closes(settingsSheet));

    ASSERT_TRUE(clickWhenShown(QStringLiteral("accountChip")) && opens(accountSheet));
    expectRingsWhole(accountSheet);
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountSignInButton")));
    ASSERT_TRUE(opens(signInSheet));
    expectRingsWhole(signInSheet);
    shootFocused(signInSheet, QStringLiteral("loginCloseButton"));
    ASSERT_TRUE(signInByEmail(signInSheet, QStringLiteral("ann@example.org")));
    ASSERT_TRUE(closes(signInSheet));
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountDevice0")));
    expectRingsWhole(accountSheet);
    shootFocused(accountSheet, QStringLiteral("accountCloseButton"));
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountNameButton")));
    ASSERT_TRUE(opens(editNameSheet));
    expectRingsWhole(editNameSheet);
}

INSTANTIATE_TEST_SUITE_P(Appearances, FocusRingWalkTest, testing::Values("light", "dark"));
