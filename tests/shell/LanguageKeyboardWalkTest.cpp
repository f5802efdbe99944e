// Both language lists of the assembled program worked with the keyboard alone: the first-run
// chooser over the main window and the list pushed in the settings. Each list is one Tab stop
// entered at the marked language; the arrow keys move the focus without choosing; a choice by
// Space or Return marks the row in the chooser and applies the language in the settings, which
// rebuilds the window and closes the sheet.
#include "ApplicationFixture.h"
#include "support/AccessibleTree.h"
#include "support/KeyboardFocus.h"
#include "support/LanguageScope.h"

#include <QTest>

namespace {

using KeyboardFocus::Way;

const QString chooser = QStringLiteral("languageStartupSheet");
const QString settingsSheet = QStringLiteral("settingsSheetWindow");

} // namespace

class LanguageKeyboardWalkTest : public ApplicationFixture {
public:
    // The primer was offered on an earlier run: it stays out of these walks.
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }

    void press(const QString &windowName, Qt::Key key,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QQuickWindow *window = windowNamed(windowName);
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, key, modifiers);
        ASSERT_TRUE(Wait::settled(window));
    }

    // The control named `objectName` of the window named `windowName` has the focus, shows its
    // ring and is what assistive tools were told has it.
    testing::AssertionResult focusedWithRing(const QString &windowName, const QString &objectName)
    {
        QQuickWindow *window = windowNamed(windowName);
        QQuickItem *item = itemInWindow(windowName, objectName);
        if (!window || !item)
            return testing::AssertionFailure() << objectName.toStdString() << " is not shown";
        if (testing::AssertionResult told = KeyboardFocus::cameBackTo(window, item, focusLog);
            !told)
            return told;
        if (!item->property("visualFocus").toBool())
            return testing::AssertionFailure() << objectName.toStdString() << " shows no ring";
        return testing::AssertionSuccess();
    }

    bool marked(const QString &windowName, const QString &row)
    {
        const QQuickItem *item = itemInWindow(windowName, row);
        return item && item->property("selected").toBool();
    }

    // The main window is active again, as the window manager makes the window a sheet stood
    // over once the sheet has gone.
    bool mainWindowActive()
    {
        mainWindow()->requestActivate();
        return Wait::until([&] { return QGuiApplication::focusWindow() == mainWindow(); }) &&
               Wait::settled(mainWindow());
    }

    // Opens the settings and their language page with the keyboard, as a person would.
    bool openLanguagePage()
    {
        if (!KeyboardFocus::work(Way::keyboard, view->find(QStringLiteral("settingsButton")),
                                 *view) ||
            !opens(settingsSheet) ||
            !KeyboardFocus::work(Way::keyboard,
                                 itemInWindow(settingsSheet, QStringLiteral("languageRow")), *view))
            return false;
        return Wait::until([&] {
            QQuickItem *stack = itemInWindow(settingsSheet, QStringLiteral("settingsStack"));
            return stack && stack->property("depth").toInt() == 2 &&
                   !stack->property("busy").toBool();
        });
    }

    // Tab from where the settings left the focus into the language list.
    bool tabIntoTheSettingsList()
    {
        const QQuickItem *list = itemInWindow(settingsSheet, QStringLiteral("languageChoices"));
        for (int tab = 0; list && tab < 3 && !list->hasActiveFocus(); ++tab)
            QTest::keyClick(windowNamed(settingsSheet), Qt::Key_Tab);
        return list && list->hasActiveFocus();
    }

    // Made before the program starts, as a screen reader running at login would be.
    AccessibilityScope accessibility;
    AccessibleFocusLog focusLog;
};

TEST_F(LanguageKeyboardWalkTest, TheFirstRunChooserIsWorkedWithTheKeyboardAlone)
{
    const LanguageScope english(AppLanguage::en);
    ASSERT_TRUE(opens(chooser));
    ASSERT_TRUE(marked(chooser, QStringLiteral("startupRow_en")));
    windowNamed(chooser)->requestActivate();
    ASSERT_TRUE(
        Wait::until([&] { return QGuiApplication::focusWindow() == windowNamed(chooser); }));
    const QString englishTitle = textIn(chooser, QStringLiteral("startupTitle"));

    press(chooser, Qt::Key_Tab);
    EXPECT_TRUE(focusedWithRing(chooser, QStringLiteral("startupRow_en")));
    press(chooser, Qt::Key_Down);
    EXPECT_TRUE(focusedWithRing(chooser, QStringLiteral("startupRow_es")));
    EXPECT_TRUE(marked(chooser, QStringLiteral("startupRow_en")));
    EXPECT_EQ(textIn(chooser, QStringLiteral("startupTitle")), englishTitle);

    // Space marks the focused row, which keeps the focus; the texts follow it.
    press(chooser, Qt::Key_End);
    EXPECT_TRUE(focusedWithRing(chooser, QStringLiteral("startupRow_sv")));
    press(chooser, Qt::Key_Space);
    EXPECT_TRUE(marked(chooser, QStringLiteral("startupRow_sv")));
    EXPECT_FALSE(marked(chooser, QStringLiteral("startupRow_en")));
    EXPECT_TRUE(focusedWithRing(chooser, QStringLiteral("startupRow_sv")));
    EXPECT_EQ(textIn(chooser, QStringLiteral("continueLabel")),
              LocalizationManager::translate(QStringLiteral("Continue"), AppLanguage::sv));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::en);

    // Out and back in, one step each, at the marked row.
    press(chooser, Qt::Key_Up);
    press(chooser, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(focusedWithRing(chooser, QStringLiteral("continueButton")));
    press(chooser, Qt::Key_Tab);
    EXPECT_TRUE(focusedWithRing(chooser, QStringLiteral("startupRow_sv")));

    press(chooser, Qt::Key_Tab);
    EXPECT_TRUE(focusedWithRing(chooser, QStringLiteral("continueButton")));
    QTest::keyClick(windowNamed(chooser), Qt::Key_Return);
    ASSERT_TRUE(closes(chooser));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::sv);
    EXPECT_FALSE(LocalizationManager::shared().needsSelection());
}

TEST_F(LanguageKeyboardWalkTest, TheSettingsListMovesTheFocusOnlyAndAChoiceRebuildsTheWindow)
{
    const LanguageScope english(AppLanguage::en);
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(startedUp());

    // The arrows choose nothing: Escape closes the sheet with the language as it was.
    ASSERT_TRUE(openLanguagePage());
    ASSERT_TRUE(tabIntoTheSettingsList());
    EXPECT_TRUE(focusedWithRing(settingsSheet, QStringLiteral("languageRow_en")));
    press(settingsSheet, Qt::Key_Down);
    press(settingsSheet, Qt::Key_Down);
    EXPECT_TRUE(focusedWithRing(settingsSheet, QStringLiteral("languageRow_de")));
    EXPECT_TRUE(marked(settingsSheet, QStringLiteral("languageRow_en")));
    QTest::keyClick(windowNamed(settingsSheet), Qt::Key_Escape);
    ASSERT_TRUE(closes(settingsSheet));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::en);
    ASSERT_TRUE(mainWindowActive());
    EXPECT_TRUE(KeyboardFocus::cameBackAsOpened(
        mainWindow(), view->find(QStringLiteral("settingsButton")), Way::keyboard, focusLog));

    // Return applies the focused row's language: the window is built anew in it, without the
    // sheet, and its first control takes the focus.
    ASSERT_TRUE(openLanguagePage());
    ASSERT_TRUE(tabIntoTheSettingsList());
    press(settingsSheet, Qt::Key_End);
    press(settingsSheet, Qt::Key_Up);
    EXPECT_TRUE(focusedWithRing(settingsSheet, QStringLiteral("languageRow_fr")));
    QTest::keyClick(windowNamed(settingsSheet), Qt::Key_Return);
    ASSERT_TRUE(closes(settingsSheet));
    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::fr);
    ASSERT_TRUE(startedUp());
    ASSERT_TRUE(mainWindowActive());
    EXPECT_TRUE(KeyboardFocus::cameBackAsOpened(
        mainWindow(), mainWindow()->contentItem()->nextItemInFocusChain(true), Way::keyboard,
        focusLog));
}
