// The keyboard is never lost in the assembled program. Every menu, confirmation, pushed page and
// sheet of every window, opened with the keyboard and with the mouse and closed each way it
// closes: the focus is back on the control that opened it (or, where that control is gone, on
// the first control of its window), showing its ring exactly when the keyboard opened it,
// assistive tools are told so, Tab goes on from there and Escape still closes the sheet.
#include "ApplicationFixture.h"
#include "support/AccessibleTree.h"
#include "support/KeyboardFocus.h"

#include <QTest>
#include <span>

namespace {

using KeyboardFocus::Way;

const QString settingsSheet = QStringLiteral("settingsSheetWindow");
const QString accountSheet = QStringLiteral("accountSheetWindow");
const QString signInSheet = QStringLiteral("signInWindow");
const QString editNameSheet = QStringLiteral("editNameWindow");
const QString addEmailSheet = QStringLiteral("addEmailWindow");
const QString permission = QStringLiteral("permissionDialog");

// One way a popup closes: it acts in the window the popup stands in.
struct Closing {
    const char *name;
    std::function<void(QQuickWindow *)> close;
};

} // namespace

class PopupFocusWalkTest : public ApplicationFixture {
public:
    // The primer was offered on an earlier run: it stays out of these walks.
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }

    // Works the control named `control` of the window named `windowName` with the keyboard:
    // Tab onto it and Space.
    Closing byKeyboard(const char *name, const QString &windowName, const QString &control)
    {
        return {name, [=, this](QQuickWindow *) {
                    ASSERT_TRUE(showsIn(windowName, control));
                    ASSERT_TRUE(KeyboardFocus::work(Way::keyboard,
                                                    itemInWindow(windowName, control), *view));
                }};
    }

    Closing byMouse(const char *name, const QString &windowName, const QString &control)
    {
        return {name,
                [=, this](QQuickWindow *) { ASSERT_TRUE(clickInWindow(windowName, control)); }};
    }

    static Closing byEscape()
    {
        return {"Escape", [](QQuickWindow *window) { QTest::keyClick(window, Qt::Key_Escape); }};
    }

    // The window manager's close button of the sheet named `windowName`.
    Closing byCloseButton(const QString &windowName)
    {
        return {"the window's close button", [=, this](QQuickWindow *) {
                    QQuickWindow *sheet = windowNamed(windowName);
                    ASSERT_NE(sheet, nullptr);
                    sheet->close();
                }};
    }

    static QQuickItem *firstControl(QQuickWindow *window)
    {
        return window->contentItem()->nextItemInFocusChain(true);
    }

    // The window named `windowName` is active again, as the window manager makes the window a
    // sheet stood over once the sheet has gone.
    QQuickWindow *activated(const QString &windowName)
    {
        QQuickWindow *window = windowNamed(windowName);
        if (window) {
            window->requestActivate();
            Wait::until([&] { return QGuiApplication::focusWindow() == window; });
        }
        return window;
    }

    // The focus of the window named `windowName` is back on `control` (its first control when
    // null): with its ring exactly when the keyboard had brought it to the opener, told to
    // assistive tools, and Tab goes on from it.
    void expectFocusOn(const QString &windowName, QQuickItem *control, Way opening)
    {
        QQuickWindow *window = activated(windowName);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Wait::settled(window));
        QQuickItem *expected = control ? control : firstControl(window);
        EXPECT_TRUE(KeyboardFocus::cameBackAsOpened(window, expected, opening, focusLog));
    }

    // Escape in the sheet named `windowName` closes it.
    bool escapeCloses(const QString &windowName)
    {
        QQuickWindow *window = windowNamed(windowName);
        if (!window)
            return false;
        QTest::keyClick(window, Qt::Key_Escape);
        return closes(windowName);
    }

    // Opens the sheet named `sheet` from the account's control named `opener`, both ways, and
    // closes it each of `closings` ways (after `whileOpen`, where given): the focus is back on the
    // opener and Escape still closes the account.
    void walkSheetOfTheAccount(const char *label, const QString &sheet, const QString &opener,
                               std::span<const Closing> closings,
                               const std::function<void()> &whileOpen = {})
    {
        for (const Way opening : KeyboardFocus::bothWays) {
            for (const Closing &closing : closings) {
                SCOPED_TRACE(KeyboardFocus::trace(label, opening, closing.name));
                ASSERT_TRUE(openAccount());
                QQuickItem *control = itemInWindow(accountSheet, opener);
                ASSERT_TRUE(KeyboardFocus::work(opening, control, *view));
                ASSERT_TRUE(opens(sheet));
                if (whileOpen) {
                    whileOpen();
                    ASSERT_FALSE(HasFatalFailure());
                }
                closing.close(windowNamed(sheet));
                ASSERT_TRUE(closes(sheet));
                expectFocusOn(accountSheet, control, opening);
                EXPECT_TRUE(escapeCloses(accountSheet));
            }
        }
    }

    // Opens the sheet named `sheet` by keyboard from the account's control named `opener` and
    // completes it with `complete`: the opener goes, `shown` takes its place, and the account's
    // first control takes the focus.
    void completeSheetOfTheAccount(const QString &sheet, const QString &opener,
                                   const std::function<bool()> &complete, const QString &shown)
    {
        ASSERT_TRUE(openAccount());
        ASSERT_TRUE(KeyboardFocus::work(Way::keyboard, itemInWindow(accountSheet, opener), *view));
        ASSERT_TRUE(opens(sheet));
        ASSERT_TRUE(complete());
        ASSERT_TRUE(closes(sheet));
        ASSERT_TRUE(showsIn(accountSheet, shown));
        expectFocusOn(accountSheet, nullptr, Way::keyboard);
        EXPECT_TRUE(escapeCloses(accountSheet));
    }

    bool openSettings()
    {
        return clickWhenShown(QStringLiteral("settingsButton")) && opens(settingsSheet);
    }

    // Opens the account sheet and, for someone signed in, lets it take in the devices it fetches
    // each time it opens, which makes its rows afresh: the rows it shows then are the ones that
    // stay.
    bool openAccount()
    {
        const qsizetype seen = console.size();
        if (!clickWhenShown(QStringLiteral("accountChip")) || !opens(accountSheet))
            return false;
        if (app->auth().isAuthenticated()) {
            if (!backendSaw(QStringLiteral("GET /api/account/devices"), seen))
                return false;
            const QList<DeviceDTO> listed = devicesOnTheBackend();
            if (!Wait::until([&] { return app->auth().devices() == listed; }))
                return false;
        }
        return Wait::settled(windowNamed(accountSheet));
    }

    // Signed in on the sign-in screen of the main window, the main content shown.
    bool signInFromTheMainWindow(const QString &address)
    {
        if (LocalizationManager::shared().needsSelection() && !confirmLanguage())
            return false;
        return signInByEmail(mainWindow()->objectName(), address) &&
               shows(QStringLiteral("mainContentView")) &&
               Wait::until([&] { return mainContentOpacity() == 1; });
    }

    // The remove button of the first row that has one: this computer has none.
    QQuickItem *removeButtonOfAnotherDevice()
    {
        QQuickItem *found = nullptr;
        Wait::until([&] {
            for (int row = 0; QQuickItem *entry = itemInWindow(
                                  accountSheet, QStringLiteral("accountDevice%1").arg(row));
                 ++row) {
                auto *button = entry->findChild<QQuickItem *>(QStringLiteral("deviceRemoveButton"));
                if (button && button->isVisible() && button->isEnabled())
                    found = button;
            }
            return found != nullptr;
        });
        return found;
    }

    // The alert of the account sheet stands open, its Cancel focused.
    bool alertOpen()
    {
        return showsIn(accountSheet, QStringLiteral("accountAlertCancel")) && Wait::until([&] {
                   QQuickWindow *sheet = windowNamed(accountSheet);
                   return sheet &&
                          sheet->activeFocusItem() ==
                              itemInWindow(accountSheet, QStringLiteral("accountAlertCancel"));
               });
    }

    // Made before the screens, as a screen reader running at login would be.
    AccessibilityScope accessibility;
    AccessibleFocusLog focusLog;
};

TEST_F(PopupFocusWalkTest, EveryWayASettingsMenuClosesGivesTheFocusBackToIt)
{
    ASSERT_TRUE(enterAsGuest());
    const struct {
        const char *menu;
        const char *shown;
        const char *other;
    } menus[] = {{"appearanceMenu", "appearanceMenuItem_system", "appearanceMenuItem_dark"},
                 {"protocolMenu", "protocolMenuItem_all", "protocolMenuItem_v2ray"}};
    for (const auto &menu : menus) {
        const Closing closings[] = {
            {"a choice by keyboard",
             [](QQuickWindow *sheet) {
                 QTest::keyClick(sheet, Qt::Key_Tab);
                 QTest::keyClick(sheet, Qt::Key_Return);
             }},
            byMouse("a choice by mouse", settingsSheet, QString::fromLatin1(menu.other)),
            byEscape(),
            byMouse("a click outside", settingsSheet, QStringLiteral("navigationTitle")),
        };
        for (const Way opening : KeyboardFocus::bothWays) {
            for (const Closing &closing : closings) {
                SCOPED_TRACE(KeyboardFocus::trace(menu.menu, opening, closing.name));
                ASSERT_TRUE(openSettings());
                QQuickItem *opener = itemInWindow(settingsSheet, QString::fromLatin1(menu.menu));
                ASSERT_TRUE(KeyboardFocus::work(opening, opener, *view));
                ASSERT_TRUE(showsIn(settingsSheet, QString::fromLatin1(menu.shown)));
                closing.close(windowNamed(settingsSheet));
                expectFocusOn(settingsSheet, opener, opening);
                EXPECT_TRUE(escapeCloses(settingsSheet));
            }
        }
    }
}

TEST_F(PopupFocusWalkTest, TheLanguageListGivesTheFocusBackToItsRowOrToTheRebuiltWindow)
{
    ASSERT_TRUE(enterAsGuest());
    const auto pageStandsAt = [&](int depth) {
        return Wait::until([&] {
            QQuickItem *stack = itemInWindow(settingsSheet, QStringLiteral("settingsStack"));
            return stack && stack->property("depth").toInt() == depth &&
                   !stack->property("busy").toBool();
        });
    };
    const Closing backs[] = {
        byKeyboard("Back by keyboard", settingsSheet, QStringLiteral("backButton")),
        byMouse("Back by mouse", settingsSheet, QStringLiteral("backButton")),
    };
    for (const Way opening : KeyboardFocus::bothWays) {
        for (const Closing &back : backs) {
            SCOPED_TRACE(KeyboardFocus::trace({}, opening, back.name));
            ASSERT_TRUE(openSettings());
            QQuickItem *row = itemInWindow(settingsSheet, QStringLiteral("languageRow"));
            ASSERT_TRUE(KeyboardFocus::work(opening, row, *view));
            ASSERT_TRUE(pageStandsAt(2));
            back.close(windowNamed(settingsSheet));
            ASSERT_TRUE(pageStandsAt(1));
            expectFocusOn(settingsSheet, row, opening);
            EXPECT_TRUE(escapeCloses(settingsSheet));
        }
    }

    // A choice rebuilds the main window in the new language; the settings go with the button
    // that opened them, and the window's first control takes the focus.
    const struct {
        Way opening;
        AppLanguage language;
    } choices[] = {{Way::keyboard, AppLanguage::de}, {Way::mouse, AppLanguage::en}};
    for (const auto &choice : choices) {
        SCOPED_TRACE(KeyboardFocus::trace("a choice", choice.opening));
        ASSERT_TRUE(KeyboardFocus::work(choice.opening,
                                        view->find(QStringLiteral("settingsButton")), *view));
        ASSERT_TRUE(opens(settingsSheet));
        ASSERT_TRUE(KeyboardFocus::work(
            choice.opening, itemInWindow(settingsSheet, QStringLiteral("languageRow")), *view));
        ASSERT_TRUE(pageStandsAt(2));
        ASSERT_TRUE(KeyboardFocus::work(
            choice.opening,
            itemInWindow(settingsSheet, QStringLiteral("languageRow_") + choice.language.code()),
            *view));
        ASSERT_TRUE(closes(settingsSheet));
        ASSERT_EQ(LocalizationManager::shared().language(), choice.language);
        ASSERT_TRUE(startedUp());
        expectFocusOn(mainWindow()->objectName(), nullptr, choice.opening);
    }
}

TEST_F(PopupFocusWalkTest, EveryWayAnAccountConfirmationClosesGivesTheFocusBack)
{
    ASSERT_TRUE(signInFromTheMainWindow(QStringLiteral("bo@example.org")));
    ASSERT_TRUE(backendSaw(QStringLiteral("POST /api/auth/link 2")));
    for (int phone = 1; phone <= 2; ++phone)
        linkAnotherDevice(QStringLiteral("PHONE-%1").arg(phone),
                          QStringLiteral("Bo's Phone %1").arg(phone));

    const Closing cancels[] = {
        {"Cancel by keyboard", [](QQuickWindow *sheet) { QTest::keyClick(sheet, Qt::Key_Space); }},
        byMouse("Cancel by mouse", accountSheet, QStringLiteral("accountAlertCancel")),
        byEscape(),
    };
    const struct {
        const char *alert;
        std::function<QQuickItem *()> opener;
    } alerts[] = {
        {"sign out",
         [&] { return itemInWindow(accountSheet, QStringLiteral("accountSignOutButton")); }},
        {"delete account",
         [&] { return itemInWindow(accountSheet, QStringLiteral("accountDeleteButton")); }},
        {"remove device", [&] { return removeButtonOfAnotherDevice(); }},
    };
    for (const auto &alert : alerts) {
        for (const Way opening : KeyboardFocus::bothWays) {
            for (const Closing &closing : cancels) {
                SCOPED_TRACE(KeyboardFocus::trace(alert.alert, opening, closing.name));
                ASSERT_TRUE(openAccount());
                QQuickItem *opener = alert.opener();
                ASSERT_TRUE(KeyboardFocus::work(opening, opener, *view));
                ASSERT_TRUE(alertOpen());
                closing.close(windowNamed(accountSheet));
                expectFocusOn(accountSheet, opener, opening);
                EXPECT_TRUE(escapeCloses(accountSheet));
            }
        }
    }

    // Removed, the device's row goes with its button: the sheet's first control takes the focus.
    for (const Way opening : KeyboardFocus::bothWays) {
        SCOPED_TRACE(KeyboardFocus::trace("remove device", opening, "Remove"));
        ASSERT_TRUE(openAccount());
        const QPointer<QQuickItem> remove = removeButtonOfAnotherDevice();
        ASSERT_TRUE(KeyboardFocus::work(opening, remove, *view));
        ASSERT_TRUE(alertOpen());
        if (opening == Way::keyboard) {
            QTest::keyClick(windowNamed(accountSheet), Qt::Key_Tab);
            QTest::keyClick(windowNamed(accountSheet), Qt::Key_Space);
        } else {
            ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountAlertConfirm")));
        }
        expectFocusOn(accountSheet, nullptr, opening);
        EXPECT_TRUE(Wait::until([&] { return !remove; }));
        EXPECT_TRUE(escapeCloses(accountSheet));
    }

    // Signed out, the window goes back to the sign-in screen and its first control.
    ASSERT_TRUE(
        KeyboardFocus::work(Way::keyboard, view->find(QStringLiteral("accountChip")), *view));
    ASSERT_TRUE(opens(accountSheet));
    ASSERT_TRUE(KeyboardFocus::work(
        Way::keyboard, itemInWindow(accountSheet, QStringLiteral("accountSignOutButton")), *view));
    ASSERT_TRUE(alertOpen());
    QTest::keyClick(windowNamed(accountSheet), Qt::Key_Tab);
    QTest::keyClick(windowNamed(accountSheet), Qt::Key_Space);
    ASSERT_TRUE(closes(accountSheet));
    ASSERT_TRUE(shows(QStringLiteral("loginEmailField")));
    expectFocusOn(mainWindow()->objectName(), nullptr, Way::keyboard);
}

TEST_F(PopupFocusWalkTest, DeletingTheAccountLeavesTheFocusOnTheSignInScreen)
{
    const struct {
        Way opening;
        const char *address;
    } deletions[] = {{Way::keyboard, "cy@example.org"}, {Way::mouse, "di@example.org"}};
    for (const auto &deletion : deletions) {
        SCOPED_TRACE(KeyboardFocus::trace({}, deletion.opening));
        ASSERT_TRUE(signInFromTheMainWindow(QString::fromLatin1(deletion.address)));
        ASSERT_TRUE(KeyboardFocus::work(deletion.opening, view->find(QStringLiteral("accountChip")),
                                        *view));
        ASSERT_TRUE(opens(accountSheet));
        ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountDevice0")));
        ASSERT_TRUE(KeyboardFocus::work(
            deletion.opening, itemInWindow(accountSheet, QStringLiteral("accountDeleteButton")),
            *view));
        ASSERT_TRUE(alertOpen());
        if (deletion.opening == Way::keyboard) {
            QTest::keyClick(windowNamed(accountSheet), Qt::Key_Tab);
            QTest::keyClick(windowNamed(accountSheet), Qt::Key_Space);
        } else {
            ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountAlertConfirm")));
        }
        ASSERT_TRUE(closes(accountSheet));
        ASSERT_TRUE(shows(QStringLiteral("loginEmailField")));
        expectFocusOn(mainWindow()->objectName(), nullptr, deletion.opening);
    }
}

TEST_F(PopupFocusWalkTest, EveryWayASheetOfTheAccountClosesGivesTheFocusBack)
{
    ASSERT_TRUE(enterAsGuest());
    const Closing signInClosings[] = {
        byKeyboard("its close button by keyboard", signInSheet, QStringLiteral("loginCloseButton")),
        byMouse("its close button by mouse", signInSheet, QStringLiteral("loginCloseButton")),
        byEscape(),
        byCloseButton(signInSheet),
    };
    walkSheetOfTheAccount("sign-in sheet", signInSheet, QStringLiteral("accountSignInButton"),
                          signInClosings);
    ASSERT_FALSE(HasFatalFailure());

    // Signed in through it, the guest card goes with its button.
    completeSheetOfTheAccount(
        signInSheet, QStringLiteral("accountSignInButton"),
        [this] { return signInByEmail(signInSheet, QStringLiteral("ann@example.org")); },
        QStringLiteral("accountHeader"));
    ASSERT_FALSE(HasFatalFailure());

    const Closing editNameClosings[] = {
        byKeyboard("Cancel by keyboard", editNameSheet, QStringLiteral("sheetCancelButton")),
        byMouse("Cancel by mouse", editNameSheet, QStringLiteral("sheetCancelButton")),
        byEscape(),
        byCloseButton(editNameSheet),
        byMouse("Save", editNameSheet, QStringLiteral("editNameSaveButton")),
    };
    walkSheetOfTheAccount(
        "name sheet", editNameSheet, QStringLiteral("accountNameButton"), editNameClosings, [this] {
            ASSERT_TRUE(typeInWindow(editNameSheet, QStringLiteral("editNameInput"),
                                     QStringLiteral("Ann")));
        });
}

TEST_F(PopupFocusWalkTest, EveryWayASheetOfTheMainWindowClosesGivesTheFocusBack)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(startedUp());
    const QString main = mainWindow()->objectName();
    const struct {
        const char *opener;
        QString sheet;
        std::vector<Closing> closings;
    } sheets[] = {
        {"settingsButton",
         settingsSheet,
         {byKeyboard("Done by keyboard", settingsSheet, QStringLiteral("doneButton")),
          byMouse("Done by mouse", settingsSheet, QStringLiteral("doneButton")), byEscape(),
          byCloseButton(settingsSheet)}},
        {"accountChip",
         accountSheet,
         {byKeyboard("its close button by keyboard", accountSheet,
                     QStringLiteral("accountCloseButton")),
          byMouse("its close button by mouse", accountSheet, QStringLiteral("accountCloseButton")),
          byEscape(), byCloseButton(accountSheet)}},
        // The stand-in asks before it saves the first configuration, as long as it is not
        // allowed.
        {"powerButton",
         permission,
         {byKeyboard("Don't Allow by keyboard", permission, QStringLiteral("denyButton")),
          byMouse("Don't Allow by mouse", permission, QStringLiteral("denyButton")), byEscape(),
          byCloseButton(permission)}},
    };
    for (const auto &sheet : sheets) {
        for (const Way opening : KeyboardFocus::bothWays) {
            for (const Closing &closing : sheet.closings) {
                SCOPED_TRACE(KeyboardFocus::trace(sheet.opener, opening, closing.name));
                QQuickItem *opener = view->find(QString::fromLatin1(sheet.opener));
                ASSERT_TRUE(KeyboardFocus::work(opening, opener, *view));
                ASSERT_TRUE(opens(sheet.sheet));
                closing.close(windowNamed(sheet.sheet));
                ASSERT_TRUE(closes(sheet.sheet));
                ASSERT_TRUE(Wait::until([&] {
                    return app->model().displayStatus() != VPNManager::Status::connecting;
                }));
                expectFocusOn(main, opener, opening);
            }
        }
    }

    // Allowed, the tunnel comes up and the power button keeps the focus.
    QQuickItem *power = view->find(QStringLiteral("powerButton"));
    ASSERT_TRUE(KeyboardFocus::work(Way::keyboard, power, *view));
    ASSERT_TRUE(opens(permission));
    ASSERT_TRUE(clickInWindow(permission, QStringLiteral("allowButton")));
    ASSERT_TRUE(closes(permission));
    ASSERT_TRUE(reaches(VPNManager::Status::connected));
    expectFocusOn(main, power, Way::keyboard);
}

// Someone who signed in with a provider that gave no e-mail address, on an earlier run.
class ProviderPopupFocusWalkTest : public PopupFocusWalkTest {
public:
    void beforeLaunch() override
    {
        PopupFocusWalkTest::beforeLaunch();
        storeProviderSession(QStringLiteral("apple-1"));
    }
};

TEST_F(ProviderPopupFocusWalkTest, EveryWayTheEmailSheetClosesGivesTheFocusBack)
{
    if (LocalizationManager::shared().needsSelection()) {
        ASSERT_TRUE(confirmLanguage());
    }
    const Closing closings[] = {
        byKeyboard("Cancel by keyboard", addEmailSheet, QStringLiteral("sheetCancelButton")),
        byMouse("Cancel by mouse", addEmailSheet, QStringLiteral("sheetCancelButton")),
        byEscape(),
        byCloseButton(addEmailSheet),
    };
    walkSheetOfTheAccount("e-mail sheet", addEmailSheet, QStringLiteral("accountAddEmailButton"),
                          closings);
    ASSERT_FALSE(HasFatalFailure());

    // Attached, the address takes the button's place.
    completeSheetOfTheAccount(
        addEmailSheet, QStringLiteral("accountAddEmailButton"),
        [this] { return attachEmail(QStringLiteral("dee@example.org")); },
        QStringLiteral("accountEmail"));
}
