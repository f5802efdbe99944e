// Tab once round every window of the assembled program: each control's focus ring shows whole,
// never cut off by the window's edge or by a view around it.
#include "ApplicationFixture.h"
#include "support/KeyboardFocus.h"

namespace {

const QString settingsSheet = QStringLiteral("settingsSheetWindow");
const QString accountSheet = QStringLiteral("accountSheetWindow");
const QString signInSheet = QStringLiteral("signInWindow");
const QString editNameSheet = QStringLiteral("editNameWindow");

} // namespace

class FocusRingWalkTest : public ApplicationFixture {
public:
    // Every ring of the window named `windowName` shows whole.
    void expectRingsWhole(const QString &windowName)
    {
        SCOPED_TRACE(windowName.toStdString());
        QQuickWindow *window = windowNamed(windowName);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(KeyboardFocus::cutOffWhenFocused(window), "");
    }

    // Saves the window named `windowName` with the focus on its control `control`.
    void shootFocused(const QString &windowName, const QString &control)
    {
        QQuickWindow *window = windowNamed(windowName);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(KeyboardFocus::tabTo(window, itemInWindow(windowName, control)));
        shootWindow(windowName, control + QStringLiteral("-focused"));
    }
};

TEST_F(FocusRingWalkTest, EveryFocusRingOfEveryWindowShowsWhole)
{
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
