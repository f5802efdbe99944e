// Both language lists worked with the keyboard alone, each in the screen that holds it: the list
// is one Tab stop entered at the marked language, the arrow keys and Home and End move the focus
// among its rows without choosing, Space, Return and Enter choose the focused row, and Tab and
// Shift+Tab leave the list in one step. The focused row shows its ring, stays in view and is what
// assistive tools are told has the focus.
#include "core/AppSettings.h"
#include "core/FocusKeeper.h"
#include "core/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "shell/ShellModules.h"
#include "support/AccessibleTree.h"
#include "support/KeyboardFocus.h"
#include "support/ScopedEnvironment.h"
#include "support/Settled.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A list and the screen around it.
struct List {
    const char *name;
    // The row names' prefix.
    QString rowName;
    // The control before and after the list in the Tab chain.
    QString neighbour;
    // A choice applies the language at once, rather than only marking it.
    bool appliesAtOnce;
};

const List lists[] = {
    {"first-run chooser", u"startupRow_"_qs, u"continueButton"_qs, false},
    {"settings", u"languageRow_"_qs, u"backButton"_qs, true},
};

// Another window takes the keyboard and gives it back.
constexpr int awayAndBack = Qt::Key_unknown;

class LanguageListKeysTest : public testing::TestWithParam<List> {
protected:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
    }

    void TearDown() override
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
        LocalizationManager::shared().setLanguage(AppLanguage::en);
    }

    // The list's screen afresh with `marked` the marked language, the focus on the control before
    // the list as Tab left it there.
    bool open(AppLanguage marked)
    {
        LocalizationManager &loc = LocalizationManager::shared();
        loc.setLanguage(AppLanguage::en);
        if (GetParam().appliesAtOnce) {
            loc.setLanguage(marked);
            if (!view.load(QUrl(u"qrc:/Halvex/Settings/SettingsSheet.qml"_qs),
                           {{u"settings"_qs, QVariant::fromValue(&settings)}}, QSize(460, 560)) ||
                !view.click(u"languageRow"_qs) || !Wait::until([&] {
                    const QObject *stack = view.find<QObject>(u"settingsStack"_qs);
                    return stack->property("depth").toInt() == 2 &&
                           !stack->property("busy").toBool();
                }))
                return false;
        } else if (!view.load(QUrl(u"qrc:/Halvex/Settings/LanguageStartupView.qml"_qs),
                              {{u"selected"_qs, QVariant::fromValue(marked)}}, QSize(460, 620))) {
            return false;
        }
        // As every window of the program holds one.
        keeper.setWindow(view.window());
        QQuickWindow *window = view.window();
        window->requestActivate();
        if (!Wait::until([&] { return QGuiApplication::focusWindow() == window; }))
            return false;
        view.find(GetParam().neighbour)->forceActiveFocus(Qt::TabFocusReason);
        return Wait::settled(window);
    }

    void press(int key, Qt::KeyboardModifiers modifiers)
    {
        if (key != awayAndBack) {
            QTest::keyClick(view.window(), Qt::Key(key), modifiers);
            return;
        }
        QWindow other;
        other.resize(100, 100);
        other.show();
        other.requestActivate();
        ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == &other; }));
        other.hide();
        view.window()->requestActivate();
        ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == view.window(); }));
    }

    QQuickItem *row(AppLanguage language) const
    {
        return view.find(GetParam().rowName + language.code());
    }

    QStringList marked() const
    {
        QStringList codes;
        for (const AppLanguage language : AppLanguage::allCases()) {
            if (row(language)->property("selected").toBool())
                codes << language.code();
        }
        return codes;
    }

    // The row lies whole inside the list's scrolling view.
    bool inView(const QQuickItem *item) const
    {
        const QQuickItem *page = item->parentItem();
        while (page && !page->inherits("QQuickFlickable"))
            page = page->parentItem();
        if (!page)
            return false;
        const QRectF box = item->mapRectToItem(page, item->boundingRect());
        return box.top() >= 0 && box.bottom() <= page->height();
    }

    QTemporaryDir dir;
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", dir.filePath(u"config"_qs).toUtf8()};
    UserDefaults defaults{dir.filePath(u"defaults.ini"_qs)};
    AppSettings settings{defaults};
    // Made before the screens, as a screen reader running at login would be.
    AccessibilityScope accessibility;
    AccessibleFocusLog focusLog;
    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
    FocusKeeper keeper;
};

} // namespace

TEST_P(LanguageListKeysTest, TheListIsOneTabStopWhoseKeysMoveTheFocusAndChoose)
{
    using L = AppLanguage;
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers = {};
    };
    const Key tab{Qt::Key_Tab}, backtab{Qt::Key_Backtab, Qt::ShiftModifier}, up{Qt::Key_Up},
        down{Qt::Key_Down}, home{Qt::Key_Home}, end{Qt::Key_End}, space{Qt::Key_Space},
        enter{Qt::Key_Enter, Qt::KeypadModifier}, away{awayAndBack};
    struct Case {
        const char *name;
        std::vector<Key> keys;
        // The row with the focus, none when the list's neighbour has it.
        std::optional<AppLanguage> focused;
        AppLanguage marked = L::pt;
    };
    const Case cases[] = {
        {"Tab enters at the marked row", {tab}, L::pt},
        {"Shift+Tab enters at the marked row", {backtab}, L::pt},
        {"Down moves the focus and chooses nothing", {tab, down}, L::ja},
        {"Up", {tab, up}, L::de},
        {"Home", {backtab, home}, L::en},
        {"Up stops at the first row", {backtab, home, up}, L::en},
        {"End, to a row below the fold", {tab, end}, L::sv},
        {"Down stops at the last row", {tab, end, down}, L::sv},
        {"arrows with Ctrl held are not the list's",
         {tab, {Qt::Key_Down, Qt::ControlModifier}},
         L::pt},
        {"Tab leaves from any row", {tab, down, tab}, std::nullopt},
        {"Shift+Tab leaves from any row", {backtab, up, backtab}, std::nullopt},
        {"Tab comes back at the marked row", {tab, down, down, tab, backtab}, L::pt},
        {"another window meanwhile keeps the row", {tab, down, away}, L::ja},
        {"Space chooses the focused row", {tab, down, space}, L::ja, L::ja},
        {"Return chooses the focused row", {tab, up, {Qt::Key_Return}}, L::de, L::de},
        {"Enter chooses the focused row", {tab, end, enter}, L::sv, L::sv},
        {"Tab comes back at the chosen row", {tab, down, down, space, tab, backtab}, L::ko, L::ko},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(L::pt));
        for (const Key &key : c.keys) {
            press(key.key, key.modifiers);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(Wait::settled(view.window()));
        QQuickItem *expected = c.focused ? row(*c.focused) : view.find(GetParam().neighbour);
        EXPECT_TRUE(KeyboardFocus::cameBackTo(view.window(), expected, focusLog));
        if (c.focused) {
            EXPECT_TRUE(inView(expected));
        }
        EXPECT_TRUE(expected->property("visualFocus").toBool());
        EXPECT_EQ(marked(), QStringList{c.marked.code()});
        EXPECT_EQ(LocalizationManager::shared().language(),
                  GetParam().appliesAtOnce ? c.marked : AppLanguage(L::en));
    }
}

INSTANTIATE_TEST_SUITE_P(BothLists, LanguageListKeysTest, testing::ValuesIn(lists),
                         [](const testing::TestParamInfo<List> &info) {
                             return info.param.appliesAtOnce ? "Settings" : "FirstRun";
                         });
