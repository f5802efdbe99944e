// The settings sheet alone, worked with the keyboard and with the mouse: however one of its menus
// or its language list closes, the focus is back on the control that opened it, assistive tools
// are told so, Tab goes on from there and Escape closes the sheet.
#include "core/AppSettings.h"
#include "platform/UserDefaults.h"
#include "shell/ShellModules.h"
#include "support/AccessibleTree.h"
#include "support/KeyboardFocus.h"
#include "support/Settled.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using KeyboardFocus::Way;

// Members are built top to bottom and destroyed in reverse: the directory before the defaults file
// in it, defaults before settings, and the engine before the harness that takes it, so the harness
// is torn down first.
class SettingsFocusTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Modules, fonts and engine setup must be in place before openSheet loads any QML.
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
    }

    void TearDown() override
    {
        // Any warning collected during the test fails it here, all warnings joined one per line in
        // the message.
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    // The sheet, made afresh as the main window makes it each time it opens.
    QQuickWindow *openSheet()
    {
        // The sheet gets the fixture's settings and mainWindow as transient parent, as the main
        // window hands them over.
        QQuickWindow *sheet =
            view.loadWindow(QUrl(u"qrc:/Halvex/Shell/SettingsSheetWindow.qml"_qs),
                            {{u"settings"_qs, QVariant::fromValue(&settings)},
                             {u"transientParent"_qs, QVariant::fromValue<QWindow *>(&mainWindow)}});
        // loadWindow can give null; every caller asserts on the result before using the sheet.
        if (sheet) {
            // Activated and settled before returning so the key clicks and focus checks that
            // follow reach the sheet.
            sheet->requestActivate();
            Wait::settled(sheet);
        }
        return sheet;
    }

    bool shows(const QString &objectName)
    {
        // Polls until the named item exists and is visible, giving whatever Wait::until reports.
        return Wait::until([&] {
            const QQuickItem *item = view.find(objectName);
            return item && item->isVisible();
        });
    }

    // The page stack stands at `depth` pages, its transition over.
    bool standsAt(int depth)
    {
        const QObject *stack = view.find<QObject>(u"settingsStack"_qs);
        // If the stack isn't found the && short-circuits to false with no wait.
        return stack && Wait::until([&] {
                   // Depth alone is not enough: busy stays true while the push or pop transition
                   // runs.
                   return stack->property("depth").toInt() == depth &&
                          !stack->property("busy").toBool();
               });
    }

    // The opener holds the focus again, shows its ring exactly when the keyboard opened what it
    // opened, Tab goes on from it and Escape still closes the sheet.
    void expectFocusBackOn(QQuickItem *opener, Way opening)
    {
        QQuickWindow *sheet = view.window();
        EXPECT_TRUE(KeyboardFocus::cameBackAsOpened(sheet, opener, opening, focusLog));
        // Escape goes to the sheet after the focus check, then the wait confirms the sheet itself
        // closed; each iteration then opens a new sheet with openSheet.
        QTest::keyClick(sheet, Qt::Key_Escape);
        EXPECT_TRUE(Wait::until([&] { return !sheet->isVisible(); }));
    }

    AccessibilityScope accessibility;
    AccessibleFocusLog focusLog;
    MessageCollector messages;
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.ini"_qs)};
    AppSettings settings{defaults};
    // The window the sheet stands over.
    QQuickWindow mainWindow;
    QQmlEngine engine;
    ViewHarness view{engine};
};

} // namespace

// Each menu, opened each way in bothWays, is closed each of the four ways below, on a fresh sheet
// each time.
TEST_F(SettingsFocusTest, EveryWayAMenuClosesGivesTheFocusBackToIt)
{
    struct Menu {
        const char *name;
        QStringList values;
        // Reads the stored value back through the fixture's settings, captured by reference.
        std::function<QString()> stored;
    };
    const Menu menus[] = {
        {"appearanceMenu",
         {u"system"_qs, u"light"_qs, u"dark"_qs},
         [&] { return settings.appearance(); }},
        {"protocolMenu",
         {u"all"_qs, u"wireguard"_qs, u"v2ray"_qs},
         [&] { return settings.protocolFilter(); }},
    };
    struct Closing {
        const char *name;
        // Closes the open menu; the value it stores, if it chooses one.
        std::function<std::optional<QString>(const Menu &)> close;
    };
    // The first two closings choose a value (index 1 by keyboard, index 2 by mouse); the last two
    // close with no choice and return nullopt.
    const Closing closings[] = {
        {"a choice by keyboard",
         [&](const Menu &menu) -> std::optional<QString> {
             // Home first moves the highlight to item 0 whatever was marked, so Down lands on item
             // 1, e.g. "light" or "wireguard".
             QTest::keyClick(view.window(), Qt::Key_Home);
             QTest::keyClick(view.window(), Qt::Key_Down);
             QTest::keyClick(view.window(), Qt::Key_Return);
             return menu.values.at(1);
         }},
        {"a choice by mouse",
         [&](const Menu &menu) -> std::optional<QString> {
             // Items are found by the name "<menu>Item_<value>", e.g. "appearanceMenuItem_dark".
             EXPECT_TRUE(
                 view.click(QString::fromLatin1(menu.name) + u"Item_"_qs + menu.values.at(2)));
             return menu.values.at(2);
         }},
        {"Escape",
         [&](const Menu &) -> std::optional<QString> {
             QTest::keyClick(view.window(), Qt::Key_Escape);
             return std::nullopt;
         }},
        {"a click outside",
         [&](const Menu &) -> std::optional<QString> {
             // The navigation title lies outside the popup, so clicking it closes the menu with no
             // choice.
             EXPECT_TRUE(view.click(u"navigationTitle"_qs));
             return std::nullopt;
         }},
    };
    for (const Menu &menu : menus) {
        for (const Way opening : KeyboardFocus::bothWays) {
            for (const Closing &closing : closings) {
                SCOPED_TRACE(KeyboardFocus::trace(menu.name, opening, closing.name));
                ASSERT_NE(openSheet(), nullptr);
                QQuickItem *opener = view.find(QString::fromLatin1(menu.name));
                // Read before opening, so a close without a choice can be shown to leave the
                // stored value as it was.
                const QString before = menu.stored();
                ASSERT_TRUE(KeyboardFocus::work(opening, opener, view));
                // The first item showing means the popup is open before the closing runs.
                ASSERT_TRUE(
                    shows(QString::fromLatin1(menu.name) + u"Item_"_qs + menu.values.at(0)));
                const std::optional<QString> chosen = closing.close(menu);
                // With a choice the stored value must be that choice; without one, value_or gives
                // back the earlier value, e.g. Escape on the appearance menu leaves it unchanged.
                EXPECT_EQ(menu.stored(), chosen.value_or(before));
                expectFocusBackOn(opener, opening);
            }
        }
    }
}

// Each row starts with item 1 stored and so marked; the keys and pointer moves then shift the
// highlight, and the closing key decides what is stored.
TEST_F(SettingsFocusTest, AnOpenMenuFollowsTheKeysFromItsMarkedItemHoweverItOpened)
{
    struct Menu {
        const char *name;
        QStringList values;
        std::function<void(const QString &)> store;
        std::function<QString()> stored;
    };
    const Menu menus[] = {
        {"appearanceMenu",
         {u"system"_qs, u"light"_qs, u"dark"_qs},
         [&](const QString &value) { settings.setAppearance(value); },
         [&] { return settings.appearance(); }},
        {"protocolMenu",
         {u"all"_qs, u"wireguard"_qs, u"v2ray"_qs},
         [&](const QString &value) { settings.setProtocolFilter(value); },
         [&] { return settings.protocolFilter(); }},
    };
    // A step is a key, or the pointer resting on an item.
    struct Step {
        // A step with pointAt at 0 or above is a pointer move and its key is ignored; otherwise
        // its key is pressed. The designated initializer {.pointAt = 0} leaves key unknown.
        Qt::Key key = Qt::Key_unknown;
        int pointAt = -1;
    };
    struct Case {
        const char *name;
        std::vector<Step> steps;
        // The item highlighted after the steps, and the key that closes the menu then.
        int highlighted;
        Qt::Key closing;
        // The item stored at the end; the marked one (1) when the menu closes without a choice.
        int stored;
    };
    // Down past the last item and Up past the first both stay put (2 and 0), so there is no wrap;
    // Escape after Down keeps the stored 1; after the pointer rests on item 0, Down moves on from
    // there to 1.
    const Case cases[] = {
        {"Return at once picks the marked item", {}, 1, Qt::Key_Return, 1},
        {"Down", {{Qt::Key_Down}}, 2, Qt::Key_Return, 2},
        {"Down past the last item", {{Qt::Key_Down}, {Qt::Key_Down}}, 2, Qt::Key_Space, 2},
        {"Up", {{Qt::Key_Up}}, 0, Qt::Key_Enter, 0},
        {"Up past the first item", {{Qt::Key_Up}, {Qt::Key_Up}}, 0, Qt::Key_Return, 0},
        {"End", {{Qt::Key_End}}, 2, Qt::Key_Space, 2},
        {"End then Home", {{Qt::Key_End}, {Qt::Key_Home}}, 0, Qt::Key_Return, 0},
        {"Escape after Down", {{Qt::Key_Down}}, 2, Qt::Key_Escape, 1},
        {"the pointer on the first item, then Down",
         {{.pointAt = 0}, {Qt::Key_Down}},
         1,
         Qt::Key_Space,
         1},
        {"Down, then the pointer on the last item",
         {{Qt::Key_Down}, {.pointAt = 2}},
         2,
         Qt::Key_Return,
         2},
    };
    for (const Menu &menu : menus) {
        const auto itemName = [&](int index) {
            return QString::fromLatin1(menu.name) + u"Item_"_qs + menu.values.at(index);
        };
        // The one highlighted item, which has the keyboard focus, or -1.
        const auto highlighted = [&]() {
            // Stays -1 when no item is both highlighted and focused and becomes -2 once a second
            // one is, so a result from 0 to 2 means exactly one.
            int found = -1;
            for (int index = 0; index < menu.values.size(); ++index) {
                const QQuickItem *item = view.find(itemName(index));
                if (item && item->property("highlighted").toBool() && item->hasActiveFocus())
                    found = found == -1 ? index : -2;
            }
            return found;
        };
        for (const Way opening : KeyboardFocus::bothWays) {
            for (const Case &row : cases) {
                SCOPED_TRACE(KeyboardFocus::trace(menu.name, opening, row.name));
                // Storing the middle value means the menu opens with item 1 marked, from which
                // both Up and Down can move.
                menu.store(menu.values.at(1));
                ASSERT_NE(openSheet(), nullptr);
                ASSERT_TRUE(
                    KeyboardFocus::work(opening, view.find(QString::fromLatin1(menu.name)), view));
                ASSERT_TRUE(shows(itemName(1)));
                EXPECT_EQ(highlighted(), 1) << "as the menu opened";
                for (const Step &step : row.steps) {
                    if (step.pointAt >= 0) {
                        const QQuickItem *item = view.find(itemName(step.pointAt));
                        // The pointer goes to the item's centre, mapped into scene coordinates for
                        // the window.
                        QTest::mouseMove(view.window(),
                                         item->mapToScene(item->boundingRect().center()).toPoint());
                    } else {
                        QTest::keyClick(view.window(), step.key);
                    }
                }
                EXPECT_EQ(highlighted(), row.highlighted);
                QTest::keyClick(view.window(), row.closing);
                // Item 1 hiding shows the popup has closed before the stored value is read.
                EXPECT_TRUE(Wait::until([&] { return !view.find(itemName(1))->isVisible(); }));
                EXPECT_EQ(menu.stored(), menu.values.at(row.stored));
                // Escape then closes the sheet itself, since each row opens a new one.
                QTest::keyClick(view.window(), Qt::Key_Escape);
                EXPECT_TRUE(Wait::until([&] { return !view.window()->isVisible(); }));
            }
        }
    }
}

// Each way of opening the language row is paired with each way of pressing Back: the push must
// reach depth 2 and show the list, the pop depth 1, and the focus must return to the row as it was
// opened.
TEST_F(SettingsFocusTest, GoingBackFromTheLanguageListGivesTheFocusBackToItsRow)
{
    for (const Way opening : KeyboardFocus::bothWays) {
        for (const Way back : KeyboardFocus::bothWays) {
            // No menu name here; the trace label is "Back " followed by the way of going back.
            SCOPED_TRACE(KeyboardFocus::trace({}, opening, "Back " + KeyboardFocus::by(back)));
            ASSERT_NE(openSheet(), nullptr);
            QQuickItem *row = view.find(u"languageRow"_qs);
            ASSERT_TRUE(KeyboardFocus::work(opening, row, view));
            ASSERT_TRUE(standsAt(2));
            ASSERT_TRUE(shows(u"languageSettingsView"_qs));
            ASSERT_TRUE(KeyboardFocus::work(back, view.find(u"backButton"_qs), view));
            ASSERT_TRUE(standsAt(1));
            expectFocusBackOn(row, opening);
        }
    }
}
