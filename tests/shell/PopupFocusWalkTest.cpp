// The keyboard is never lost in the assembled program: when a menu, a confirmation or a sheet
// closes, however it closes, the focus goes back to the control that opened it (or, where that
// control is gone, to the first control of its window), assistive tools are told so, and Escape
// still closes the sheet.
#include "ApplicationFixture.h"
#include "support/AccessibleTree.h"

#include <QTest>

namespace {

const QString settingsSheet = QStringLiteral("settingsSheetWindow");
const QString accountSheet = QStringLiteral("accountSheetWindow");

enum class Opening { keyboard, mouse };

const char *name(Opening opening)
{
    return opening == Opening::keyboard ? "opened by keyboard" : "opened by mouse";
}

} // namespace

class PopupFocusWalkTest : public ApplicationFixture {
public:
    // The primer was offered on an earlier run: it stays out of these walks.
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }

    // Tabs through `window` until `item` has the focus.
    static bool tabTo(QQuickWindow *window, QQuickItem *item)
    {
        window->requestActivate();
        for (int press = 0; press < 80 && window->activeFocusItem() != item; ++press)
            QTest::keyClick(window, Qt::Key_Tab);
        return window->activeFocusItem() == item;
    }

    // Works `item` as a person would: Tab onto it and Space, or a click.
    bool open(Opening opening, QQuickItem *item)
    {
        if (opening == Opening::mouse)
            return view->click(item);
        if (!tabTo(item->window(), item))
            return false;
        QTest::keyClick(item->window(), Qt::Key_Space);
        return true;
    }

    // What assistive tools are told has the focus in `window`.
    static QObject *accessibleFocus(QQuickWindow *window)
    {
        QAccessibleInterface *object = QAccessible::queryAccessibleInterface(window);
        QAccessibleInterface *focused = object ? object->focusChild() : nullptr;
        return focused ? focused->object() : nullptr;
    }

    // `window` gives its focus to `item`, and says so to assistive tools.
    static testing::AssertionResult focusesOn(QQuickWindow *window, QQuickItem *item)
    {
        if (!Wait::until([&] { return window->activeFocusItem() == item; }))
            return testing::AssertionFailure() << "focus on " << describe(window->activeFocusItem())
                                               << ", not on " << describe(item);
        if (accessibleFocus(window) != item)
            return testing::AssertionFailure()
                   << "assistive tools hear of " << describe(accessibleFocus(window));
        return testing::AssertionSuccess();
    }

    static std::string describe(QObject *object)
    {
        if (!object)
            return "nothing";
        return (QString::fromLatin1(object->metaObject()->className()) + u' ' +
                object->objectName())
            .toStdString();
    }

    // Signed in on the sign-in screen of the main window, the main content shown.
    bool signInFromTheMainWindow(const QString &address)
    {
        if (LocalizationManager::shared().needsSelection() && !confirmLanguage())
            return false;
        return signInByEmail(mainWindow()->objectName(), address) &&
               shows(QStringLiteral("mainContentView"));
    }

    bool openSettings()
    {
        return clickWhenShown(QStringLiteral("settingsButton")) && opens(settingsSheet);
    }

    bool openAccount()
    {
        return clickWhenShown(QStringLiteral("accountChip")) && opens(accountSheet);
    }

    // Escape in the sheet closes it.
    bool escapeCloses(const QString &sheet)
    {
        QQuickWindow *window = windowNamed(sheet);
        if (!window)
            return false;
        QTest::keyClick(window, Qt::Key_Escape);
        return closes(sheet);
    }

    // The remove button of the first row that has one: this computer has none.
    QQuickItem *removeButtonOfAnotherDevice()
    {
        for (int row = 0; QQuickItem *entry = itemInWindow(
                              accountSheet, QStringLiteral("accountDevice%1").arg(row));
             ++row) {
            auto *button = entry->findChild<QQuickItem *>(QStringLiteral("deviceRemoveButton"));
            if (button && button->isVisible())
                return button;
        }
        return nullptr;
    }

    // Made before the screens, as a screen reader running at login would be.
    AccessibilityScope accessibility;
};

TEST_F(PopupFocusWalkTest, AChoiceInTheAppearanceMenuLeavesTheFocusOnTheMenu)
{
    ASSERT_TRUE(enterAsGuest());
    for (const Opening opening : {Opening::keyboard, Opening::mouse}) {
        SCOPED_TRACE(name(opening));
        ASSERT_TRUE(openSettings());
        QQuickWindow *sheet = windowNamed(settingsSheet);
        QQuickItem *menu = itemInWindow(settingsSheet, QStringLiteral("appearanceMenu"));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(open(opening, menu));
        ASSERT_TRUE(clickInWindow(settingsSheet, QStringLiteral("appearanceMenuItem_light")));
        EXPECT_EQ(app->model().settings()->appearance(), QStringLiteral("light"));
        EXPECT_TRUE(focusesOn(sheet, menu));
        EXPECT_TRUE(escapeCloses(settingsSheet));
    }
}

TEST_F(PopupFocusWalkTest, CancellingTheRemovalOfADeviceLeavesTheFocusOnItsButton)
{
    ASSERT_TRUE(signInFromTheMainWindow(QStringLiteral("bo@example.org")));
    ASSERT_TRUE(backendSaw(QStringLiteral("POST /api/auth/link 2")));
    linkAnotherDevice(QStringLiteral("PHONE-1"), QStringLiteral("Bo's Phone"));

    const std::function<void(QQuickWindow *)> closings[] = {
        [&](QQuickWindow *) {
            ASSERT_TRUE(clickInWindow(accountSheet, QStringLiteral("accountAlertCancel")));
        },
        [&](QQuickWindow *sheet) { QTest::keyClick(sheet, Qt::Key_Escape); },
    };
    for (const Opening opening : {Opening::keyboard, Opening::mouse}) {
        for (const auto &close : closings) {
            SCOPED_TRACE(name(opening));
            ASSERT_TRUE(openAccount());
            QQuickWindow *sheet = windowNamed(accountSheet);
            QQuickItem *remove = nullptr;
            ASSERT_TRUE(Wait::until([&] { return (remove = removeButtonOfAnotherDevice()); }));
            ASSERT_TRUE(open(opening, remove));
            ASSERT_TRUE(showsIn(accountSheet, QStringLiteral("accountAlertCancel")));
            close(sheet);
            ASSERT_TRUE(Wait::until([&] {
                return !itemInWindow(accountSheet, QStringLiteral("accountAlertCancel"))
                            ->isVisible();
            }));
            EXPECT_TRUE(focusesOn(sheet, remove));
            EXPECT_TRUE(escapeCloses(accountSheet));
        }
    }
}
