// A guest connects, switches and disconnects the way a person would; the sheets that the
// program offers by itself come over the window that presents them.
#include "ApplicationFixture.h"
#include "support/LanguageScope.h"
#include "support/WindowPlacement.h"

#include <QMenu>
#include <QTest>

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

// A fresh installation offers the VPN permission once, over the main content once it has faded
// in; the system's question comes over the window too.
TEST_F(ApplicationTest, ThePrimerComesOverTheMainContentOnceItHasFadedIn)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginGuestLink")));
    ASSERT_TRUE(opens(QStringLiteral("vpnPrimeSheet")));
    const auto primer = recorder.last(QStringLiteral("vpnPrimeSheet"));
    ASSERT_TRUE(primer);
    EXPECT_EQ(primer->transientParent, mainWindow());
    EXPECT_EQ(primer->contentOpacity, 1.0) << "the primer came before the content stood";
    EXPECT_EQ(windowNamed(QStringLiteral("vpnPrimeSheet"))->size(), QSize(480, 560));

    ASSERT_TRUE(clickInWindow(QStringLiteral("vpnPrimeSheet"), QStringLiteral("allowButton")));
    ASSERT_TRUE(opens(QStringLiteral("permissionDialog")));
    EXPECT_EQ(shownOver(QStringLiteral("permissionDialog")), mainWindow());
    ASSERT_TRUE(clickInWindow(QStringLiteral("permissionDialog"), QStringLiteral("allowButton")));
    ASSERT_TRUE(closes(QStringLiteral("vpnPrimeSheet")));
    EXPECT_FALSE(app->model().showVPNPrime());

    // Offered once: the window closed and opened again builds its content without it.
    const QPointer<QQuickItem> before = view->find(QStringLiteral("mainContentView"));
    mainWindow()->close();
    ASSERT_TRUE(Wait::until([&] { return before.isNull(); }));
    app->showMainWindow();
    ASSERT_TRUE(shows(QStringLiteral("mainContentView")));
    ASSERT_TRUE(Wait::until([&] { return mainContentOpacity() == 1; }));
    Wait::drain();
    EXPECT_EQ(windowNamed(QStringLiteral("vpnPrimeSheet")), nullptr);
    EXPECT_FALSE(app->model().showVPNPrime());
}

// A saved sign-in on a new profile: the first-run chooser and the primer are both asked for at
// start. They come one after the other, the primer once the chooser has closed.
class SignedInNewProfileTest : public ApplicationFixture {
public:
    void beforeLaunch() override { storeProviderSession(QStringLiteral("apple-new-profile")); }
};

TEST_F(SignedInNewProfileTest, ThePrimerWaitsForTheLanguageChooser)
{
    ASSERT_TRUE(LocalizationManager::shared().needsSelection());
    ASSERT_TRUE(opens(QStringLiteral("languageStartupSheet")));
    ASSERT_TRUE(Wait::until([&] { return app->model().showVPNPrime(); }));
    ASSERT_TRUE(startedUp());
    ASSERT_TRUE(Wait::until([&] { return mainContentOpacity() == 1; }));
    Wait::drain();
    EXPECT_EQ(windowNamed(QStringLiteral("vpnPrimeSheet")), nullptr);

    ASSERT_TRUE(confirmLanguage());
    ASSERT_TRUE(opens(QStringLiteral("vpnPrimeSheet")));
    EXPECT_EQ(windowNamed(QStringLiteral("languageStartupSheet")), nullptr);
    EXPECT_EQ(shownOver(QStringLiteral("vpnPrimeSheet")), mainWindow());
}

// The first-run chooser stands over the window with no way out but "Continue"; the window is
// built anew in the language chosen, beneath it.
TEST_F(ApplicationTest, TheFirstRunChooserStandsOverTheWindowUntilALanguageIsChosen)
{
    const QString chooser = QStringLiteral("languageStartupSheet");
    ASSERT_TRUE(opens(chooser));
    EXPECT_EQ(shownOver(chooser), mainWindow());
    EXPECT_EQ(windowNamed(chooser)->size(), QSize(460, 620));
    EXPECT_EQ(windowNamed(chooser)->modality(), Qt::WindowModal);
    QTest::keyClick(windowNamed(chooser), Qt::Key_Escape);
    windowNamed(chooser)->close();
    Wait::drain();
    ASSERT_NE(windowNamed(chooser), nullptr);

    ASSERT_TRUE(clickInWindow(chooser, QStringLiteral("startupRow_de")));
    ASSERT_TRUE(Wait::until([&] {
        return textIn(chooser, QStringLiteral("continueLabel")) ==
               LocalizationManager::translate(QStringLiteral("Continue"), AppLanguage::de);
    }));
    const QPointer<QQuickItem> before = view->find(QStringLiteral("rootView"));
    const LanguageScope english(AppLanguage::en);
    ASSERT_TRUE(clickInWindow(chooser, QStringLiteral("continueButton")));
    ASSERT_TRUE(closes(chooser));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::de);
    EXPECT_FALSE(LocalizationManager::shared().needsSelection());
    ASSERT_TRUE(Wait::until([&] { return before.isNull(); }));
    EXPECT_TRUE(shows(QStringLiteral("loginEmailField")));

    // Chosen once: the window closed and opened again comes without it.
    mainWindow()->close();
    app->showMainWindow();
    ASSERT_TRUE(shows(QStringLiteral("loginEmailField")));
    Wait::drain();
    EXPECT_EQ(windowNamed(chooser), nullptr);
}

namespace {

bool openPanel(ApplicationTest &t)
{
    t.app->menuBarExtra()->togglePanel();
    return t.opens(QStringLiteral("menuBarPanel"));
}

struct ReopenPath {
    const char *name;
    std::function<void(ApplicationTest &)> reopen;
};

// Every way back to the main window.
QList<ReopenPath> reopenPaths()
{
    return {
        {"a second launch", [](ApplicationTest &t) { t.app->showMainWindow(); }},
        {"Open App in the tray panel",
         [](ApplicationTest &t) {
             ASSERT_TRUE(openPanel(t));
             ASSERT_TRUE(
                 t.clickInWindow(QStringLiteral("menuBarPanel"), QStringLiteral("openAppButton")));
         }},
        {"Open App in the tray menu",
         [](ApplicationTest &t) {
             Wait::drain();
             t.app->menuBarExtra()->menu().findChild<QAction *>("menuOpenApp")->trigger();
         }},
        {"Ctrl+0",
         [](ApplicationTest &t) {
             ASSERT_TRUE(openPanel(t));
             QTest::keyClick(t.windowNamed(QStringLiteral("menuBarPanel")), Qt::Key_0,
                             Qt::ControlModifier);
         }},
    };
}

} // namespace

// Every way back to the main window brings it out of the minimised state, to the state it had
// (a maximised window stays maximised), raised and focused, as it does a covered window.
TEST_F(ApplicationTest, EveryReopenBringsAMinimisedWindowBack)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    // What had the focus meanwhile: another program's window.
    QWindow elsewhere;
    elsewhere.show();
    for (const ReopenPath &path : reopenPaths()) {
        for (const Qt::WindowStates before :
             {Qt::WindowStates(), Qt::WindowStates(Qt::WindowMaximized)}) {
            SCOPED_TRACE(testing::Message() << path.name << (before ? ", maximised" : ""));
            mainWindow()->setWindowStates(before);
            // The window manager keeps the state under the minimised one.
            mainWindow()->setWindowStates(before | Qt::WindowMinimized);
            elsewhere.requestActivate();
            ASSERT_TRUE(Wait::until([&] {
                return mainWindow()->visibility() == QWindow::Minimized &&
                       QGuiApplication::focusWindow() == &elsewhere;
            }));

            path.reopen(*this);
            EXPECT_TRUE(Wait::until([&] {
                return mainWindow()->windowStates() == before &&
                       QGuiApplication::focusWindow() == mainWindow();
            })) << "states "
                << int(mainWindow()->windowStates());
            EXPECT_TRUE(mainWindow()->isVisible());
        }
    }
    messages.forgive(QStringLiteral("This plugin does not support raise()"));
}

// Closed, the window is destroyed with its place on the screen: every way back brings it where
// the user left it and as large, not where the window manager would put a new window.
TEST_F(ApplicationTest, EveryReopenBringsAClosedWindowBackWhereItWas)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    QRect place(100, 80, 980, 620);
    for (const ReopenPath &path : reopenPaths()) {
        SCOPED_TRACE(path.name);
        place.translate(40, 30);
        place.setWidth(place.width() + 10);
        WindowPlacement::moveAsTheWindowManagerDid(mainWindow(), place);
        ASSERT_EQ(mainWindow()->geometry(), place);
        mainWindow()->close();
        ASSERT_TRUE(Wait::until([&] { return !mainWindow()->isVisible(); }));

        path.reopen(*this);
        ASSERT_TRUE(Wait::until([&] { return mainWindow()->isExposed(); }));
        EXPECT_EQ(mainWindow()->geometry(), place);
        EXPECT_TRUE(WindowPlacement::asksForItsPosition(mainWindow()));
    }
}
