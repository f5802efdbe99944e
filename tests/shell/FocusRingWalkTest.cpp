// Tab once round every window of the assembled program, light and dark: each control shows one
// focus ring, whole, never cut off by the window's edge or by a view around it, clear of the
// control's text, and its lines stand out from the control's fill and from what surrounds it.
#include "ApplicationFixture.h"
#include "support/KeyboardFocus.h"
#include "support/SceneWalk.h"

#include <QTest>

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

    // Every control of the window named `windowName` shows its ring whole and clear of its text,
    // and it can be seen.
    void expectRingsWhole(const QString &windowName)
    {
        SCOPED_TRACE(windowName.toStdString());
        QQuickWindow *window = windowNamed(windowName);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(KeyboardFocus::cutOffWhenFocused(window), "");
        EXPECT_EQ(KeyboardFocus::unseenWhenFocused(window), "");
        EXPECT_EQ(KeyboardFocus::crowdedWhenFocused(window), "");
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
    // A page whose paragraphs with an address are links.
    ASSERT_TRUE(KeyboardFocus::tabTo(windowNamed(settingsSheet),
                                     itemInWindow(settingsSheet, QStringLiteral("helpLink"))));
    QTest::keyClick(windowNamed(settingsSheet), Qt::Key_Space);
    ASSERT_TRUE(showsIn(settingsSheet, QStringLiteral("legalPageView")));
    expectRingsWhole(settingsSheet);
    ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("backButton")));
    ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("doneButton")));
    ASSERT_TRUE(closes(settingsSheet));

    ASSERT_TRUE(clickWhenShown(QStringLiteral("accountChip")) && opens(accountSheet));
    expectRingsWhole(accountSheet);
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountSignInButton")));
    ASSERT_TRUE(opens(signInSheet));
    expectRingsWhole(signInSheet);
    shootFocused(signInSheet, QStringLiteral("loginCloseButton"));
    const QString address = QStringLiteral("ann@example.org");
    const qsizetype seen = console.size();
    ASSERT_TRUE(typeInWindow(signInSheet, QStringLiteral("loginEmailField"), address));
    ASSERT_TRUE(clickInWindow(signInSheet, QStringLiteral("loginSendButton")));
    ASSERT_TRUE(showsIn(signInSheet, QStringLiteral("loginDifferentEmailButton")));
    expectRingsWhole(signInSheet);
    const std::optional<QString> code = codeFor(QStringLiteral("sign-in code"), address, seen);
    ASSERT_TRUE(code.has_value());
    ASSERT_TRUE(typeInWindow(signInSheet, QStringLiteral("loginCodeField"), *code));
    ASSERT_TRUE(clickInWindow(signInSheet, QStringLiteral("loginVerifyButton")));
    ASSERT_TRUE(closes(signInSheet));
    ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountDevice0")));
    expectRingsWhole(accountSheet);
    shootFocused(accountSheet, QStringLiteral("accountCloseButton"));
    ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountNameButton")));
    ASSERT_TRUE(opens(editNameSheet));
    expectRingsWhole(editNameSheet);
}

INSTANTIATE_TEST_SUITE_P(Appearances, FocusRingWalkTest, testing::Values("light", "dark"));

// A returning user's main window: its first frame holds every control and none of their focus
// rings' drawings, each ring made only when it first shows.
class FirstFrameRingsTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        storeProviderSession(QStringLiteral("apple-returning"));
    }

    // The controls in `window` whose focus rings have made anything to draw, or items of their
    // own; "shown" after those whose ring shows.
    static std::string madeRings(QQuickWindow *window)
    {
        QStringList made;
        visitScene({window->contentItem()}, [&](QObject *object) {
            auto *ring = qobject_cast<QQuickItem *>(object);
            if (!ring ||
                !QString::fromLatin1(ring->metaObject()->className()).startsWith(u"FocusRing"))
                return SceneVisit::goOn;
            if (ring->flags().testFlag(QQuickItem::ItemHasContents) ||
                !ring->childItems().isEmpty()) {
                const QQuickItem *control = ring->parentItem();
                while (control && !control->activeFocusOnTab())
                    control = control->parentItem();
                made.append(QString::fromStdString(KeyboardFocus::describe(control)) +
                            (ring->isVisible() ? u" shown"_qs : QString()));
            }
            return SceneVisit::skipParts;
        });
        return made.join(u", ").toStdString();
    }
};

TEST_F(FirstFrameRingsTest, AFocusRingIsMadeWhenItFirstShows)
{
    ASSERT_TRUE(startedUp());
    EXPECT_EQ(madeRings(mainWindow()), "");

    ASSERT_TRUE(!LocalizationManager::shared().needsSelection() || confirmLanguage());
    mainWindow()->requestActivate();
    ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == mainWindow(); }));
    QTest::keyClick(mainWindow(), Qt::Key_Tab);
    const QQuickItem *focused = mainWindow()->activeFocusItem();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(madeRings(mainWindow()), KeyboardFocus::describe(focused) + " shown");
}
