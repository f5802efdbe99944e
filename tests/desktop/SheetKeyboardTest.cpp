#include "DesktopFixture.h"
#include "platform/WaylandActivation.h"
#include "support/KeyboardFocus.h"

#include <QFile>

namespace {

const QString primer = QStringLiteral("vpnPrimeSheet");
const QString question = QStringLiteral("permissionDialog");

// Presses `key` on the desktop's keyboard, where the desktop sends it: to its focused window.
bool press(const QString &key)
{
    QProcess keyboard;
    endWithTestProgram(keyboard);
    keyboard.start(QStringLiteral("wtype"), {QStringLiteral("-k"), key});
    return Wait::until([&] { return keyboard.state() == QProcess::NotRunning; }) &&
           keyboard.exitCode() == 0;
}

// Presses Tab on the desktop's keyboard until `control` of `window` has the focus; false when
// it never gets it.
bool tabTo(QQuickWindow *window, QQuickItem *control)
{
    for (int presses = 0; control && !control->hasActiveFocus() && presses < 40; ++presses) {
        const QQuickItem *before = window->activeFocusItem();
        if (!press(QStringLiteral("Tab")) ||
            !Wait::until([&] { return window->activeFocusItem() != before; }))
            return false;
    }
    return control && control->hasActiveFocus();
}

bool focused(const QJsonObject &node)
{
    return node.value(QStringLiteral("focused")).toBool();
}

// The desktop has done what the program asked of it so far. Qt's Wayland plugin asks for the
// activation of its new focus window once the compositor sends it a token, a moment after the
// focus moved.
void desktopCaughtUp()
{
    if (WaylandActivation *wayland = WaylandActivation::forApplication()) {
        wayland->flushAnsweredRequests();
        wayland->flushAnsweredRequests();
    }
}

} // namespace

class SheetKeyboardTest : public DesktopFixture {
public:
    // On as a guest, with the primer a fresh installation offers closed and the keyboard back in
    // the main window.
    bool enterPastThePrimer()
    {
        if (!enterAsGuest() || !opens(primer))
            return false;
        windowNamed(primer)->close();
        return closes(primer) &&
               Wait::until([&] { return QGuiApplication::focusWindow() == mainWindow(); });
    }
};

// When the window manager gives the focus to the window a sheet blocks (a click on it, Alt+Tab),
// the sheet takes it back, so Escape still closes the sheet. The first sheet opens before the
// program has had any input from the desktop; by the second it has, and Qt then asks the desktop
// itself to activate the blocked window as it gets the focus. sway grants a program's request for
// the focus of a window on the shown workspace only when told to, as other desktops do.
TEST_F(SheetKeyboardTest, ASheetTakesTheKeyboardBackFromTheWindowItBlocks)
{
    ASSERT_TRUE(sway().command(QStringLiteral("focus_on_window_activation smart")));
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(opens(primer));
    windowNamed(primer)->close();
    ASSERT_TRUE(closes(primer));

    for (const WindowSheet &c : windowSheets) {
        SCOPED_TRACE(c.sheet);
        const QString name = QString::fromLatin1(c.sheet);
        QWindow *sheet = openSheet(c);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(swayShows(sheet, focused));
        // Taken away before the program saw the sheet get it, Qt never sees the focus move.
        ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == sheet; }));
        desktopCaughtUp();
        const QJsonObject window = nodeOf(mainWindow());
        ASSERT_TRUE(sway().command(QStringLiteral("[con_id=%1] focus")
                                       .arg(window.value(QStringLiteral("id")).toInteger())))
            << sway().lastError().toStdString();

        EXPECT_TRUE(swayShows(sheet, focused));
        // As a user's key does, the key comes once the program knows its sheet has the keyboard
        // again: Qt on Wayland activates a window only after a round trip to the desktop.
        ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == sheet; }));
        ASSERT_TRUE(press(QStringLiteral("Escape")));
        EXPECT_TRUE(closes(name));
        if (windowNamed(name)) {
            windowNamed(name)->close();
            ASSERT_TRUE(closes(name));
        }
    }
}

// A sheet opened from the keyboard and closed, by Escape or by the program, leaves the keyboard to
// the window it blocked: the focus is back on the button that opened it, with its focus ring, and
// the next key reaches that window, also where the X focus never left it while the sheet showed.
TEST_F(SheetKeyboardTest, AClosedSheetLeavesTheKeyboardToTheWindowItBlocked)
{
    ASSERT_TRUE(enterPastThePrimer());

    for (const WindowSheet &c : windowSheets) {
        SCOPED_TRACE(c.sheet);
        const QString name = QString::fromLatin1(c.sheet);
        QQuickItem *button = view->find(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(tabTo(mainWindow(), button));

        ASSERT_TRUE(press(QStringLiteral("space")));
        ASSERT_TRUE(opens(name));
        QWindow *sheet = windowNamed(name);
        ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == sheet; }));
        ASSERT_TRUE(press(QStringLiteral("Escape")));
        ASSERT_TRUE(closes(name));
        EXPECT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == mainWindow(); }));
        EXPECT_TRUE(swayShows(mainWindow(), focused));
        EXPECT_TRUE(button->hasActiveFocus());
        EXPECT_TRUE(Wait::until([&] { return button->property("visualFocus").toBool(); }));

        ASSERT_TRUE(press(QStringLiteral("space")));
        ASSERT_TRUE(opens(name));
        windowNamed(name)->close();
        ASSERT_TRUE(closes(name));
        ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == mainWindow(); }));
        EXPECT_TRUE(button->hasActiveFocus());
        EXPECT_TRUE(Wait::until([&] { return button->property("visualFocus").toBool(); }));
    }
}

class QuestionKeyboardTest : public SheetKeyboardTest {
public:
    // The question has opened with the keyboard, on its default button and showing its ring.
    testing::AssertionResult questionHasTheKeyboard()
    {
        if (!opens(question))
            return testing::AssertionFailure() << "the question never opened";
        QQuickWindow *dialog = windowNamed(question);
        if (!swayShows(dialog, focused))
            return testing::AssertionFailure() << "the desktop did not focus the question";
        QQuickItem *allow = itemInWindow(question, QStringLiteral("allowButton"));
        if (!Wait::until([&] {
                return QGuiApplication::focusWindow() == dialog && allow->hasActiveFocus();
            }))
            return testing::AssertionFailure()
                   << "the keyboard is in "
                   << KeyboardFocus::describe(QGuiApplication::focusWindow()) << " on "
                   << KeyboardFocus::describe(QGuiApplication::focusObject());
        if (!allow->property("visualFocus").toBool())
            return testing::AssertionFailure() << "\"Allow\" shows no focus ring";
        return testing::AssertionSuccess();
    }
};

// The primer's request brings up the system's question over the primer, which waits for its
// answer: the question takes the keyboard, and Return on its default button allows.
TEST_F(QuestionKeyboardTest, TheQuestionOverThePrimerTakesTheKeyboard)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(opens(primer));
    QQuickWindow *primerWindow = windowNamed(primer);
    ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == primerWindow; }));
    ASSERT_TRUE(tabTo(primerWindow, itemInWindow(primer, QStringLiteral("allowButton"))));
    ASSERT_TRUE(press(QStringLiteral("space")));

    EXPECT_TRUE(questionHasTheKeyboard());
    ASSERT_TRUE(press(QStringLiteral("Return")));
    EXPECT_TRUE(closes(primer));
    EXPECT_FALSE(prompt.isAsking());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("vpn.json"))));
}

// The first connect, started from the keyboard or by a click, asks the system's question: it
// takes the keyboard, and keypad Enter on its default button allows.
TEST_F(QuestionKeyboardTest, TheFirstConnectsQuestionTakesTheKeyboard)
{
    ASSERT_TRUE(enterPastThePrimer());

    for (const KeyboardFocus::Way way : KeyboardFocus::bothWays) {
        SCOPED_TRACE(KeyboardFocus::by(way));
        QQuickItem *power = view->find(QStringLiteral("powerButton"));
        if (way == KeyboardFocus::Way::keyboard) {
            ASSERT_TRUE(tabTo(mainWindow(), power));
            ASSERT_TRUE(press(QStringLiteral("space")));
        } else {
            ASSERT_TRUE(view->click(power));
        }
        EXPECT_TRUE(questionHasTheKeyboard());
        ASSERT_TRUE(press(QStringLiteral("KP_Enter")));
        ASSERT_TRUE(reaches(VPNManager::Status::connected));

        // Disconnected, and with the configuration forgotten, the next connect asks again.
        app->model().toggleConnection();
        ASSERT_TRUE(reaches(VPNManager::Status::disconnected));
        ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("vpn.json"))));
    }
}
