// A window with a keeper of its focus: whichever way a popup closes, and whatever becomes of the
// control that opened it, the keyboard focus lands on a control, never on the window itself.
#include "core/PopupFocus.h"
#include "support/AccessibleTree.h"
#include "support/KeyboardFocus.h"
#include "support/Settled.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using KeyboardFocus::Way;

// Buttons that open a menu and an alert, one the alert disables, one it removes, one that hides,
// a part that is no control, and the keeper.
constexpr auto windowSource = R"(
import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

Window {
    id: window

    width: 400
    height: 400

    FocusKeeper {
        window: window
    }

    Column {
        y: 20
        x: 20
        spacing: 8

        Button { objectName: "first"; text: "First" }
        Button { objectName: "menuButton"; text: "Menu"; onClicked: menu.open() }
        Button { objectName: "alertButton"; text: "Alert"; onClicked: alert.open() }
        Button {
            id: disabling
            objectName: "disabling"
            text: "Disabled by the alert"
            onClicked: { alert.confirmed = () => disabling.enabled = false; alert.open() }
        }
        Loader {
            id: removable
            sourceComponent: Button {
                objectName: "removable"
                text: "Removed by the alert"
                onClicked: { alert.confirmed = () => removable.active = false; alert.open() }
            }
        }
        Button { objectName: "hiding"; text: "Hides"; onClicked: visible = false }
        Button { objectName: "last"; text: "Last" }
        Item { objectName: "page"; width: 10; height: 10 }
    }

    Text {
        objectName: "nothing"
        x: 300
        y: 350
        text: "Nothing"
    }

    Popup {
        id: menu
        x: 200
        y: 20
        focus: true
        Column {
            Button { objectName: "firstItem"; text: "One"; focus: true; onClicked: menu.close() }
            Button { objectName: "secondItem"; text: "Two"; onClicked: menu.close() }
        }
    }

    Dialog {
        id: alert
        property var confirmed: () => {}
        objectName: "alert"
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        standardButtons: Dialog.Ok | Dialog.Cancel
        onAccepted: confirmed()
        onClosed: confirmed = () => {}
    }
}
)";

// A window-modal sheet over the window, with a keeper of its own.
constexpr auto sheetSource = R"(
import QtQuick
import QtQuick.Controls.Basic
import Halvex.Core

Window {
    id: sheet

    width: 200
    height: 100
    flags: Qt.Dialog
    modality: Qt.WindowModal

    FocusKeeper {
        window: sheet
    }

    Button { objectName: "sheetButton"; text: "In the sheet"; focus: true }
}
)";

// Each test loads the kept window from a fresh temporary file, activates it and waits until it
// settles; any warning logged meanwhile fails the test at teardown.
class FocusKeeperTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Lets the scene's import of Halvex.Core be resolved from the application's resources.
        engine.addImportPath(u"qrc:/"_qs);
        QFile file(folder.filePath(u"KeptWindow.qml"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(windowSource);
        file.close();
        // Null when the scene fails to load, which stops the test at the next assertion rather
        // than running it with no window.
        window = view.loadWindow(QUrl::fromLocalFile(file.fileName()));
        ASSERT_NE(window, nullptr);
        // The window must hold the application's focus before a test, since the tests read its
        // active focus item and send it keys.
        window->requestActivate();
        ASSERT_TRUE(Wait::settled(window));
    }

    void TearDown() override
    {
        // Every warning the collector caught during the test fails it, printed one per line.
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    // Finds an item by its objectName on every call, so a test gets whatever the scene holds at
    // that moment, such as a button a Loader has just removed.
    QQuickItem *item(const char *name) const { return view.find(QString::fromLatin1(name)); }

    // The alert's button with `text`, once the alert shows.
    QQuickItem *alertButton(const QString &text) const
    {
        // Stays null when no visible button with this text appears while Wait::until polls.
        QQuickItem *found = nullptr;
        Wait::until([&] {
            // The Dialog's standard buttons are made at run time, so every descendant of the alert
            // is searched on each poll; with several matches the last one found wins.
            for (QObject *button : view.find<QObject>(u"alert"_qs)->findChildren<QObject *>()) {
                auto *candidate = qobject_cast<QQuickItem *>(button);
                if (candidate && candidate->isVisible() &&
                    candidate->property("text").toString() == text)
                    found = candidate;
            }
            return found != nullptr;
        });
        return found;
    }

    // The popup, or the part of one, named `name` shows.
    bool popupShows(const char *name)
    {
        // False at once when no object has this name; otherwise waits for its visible property,
        // which a popup sets as it opens.
        const auto *shown = view.find<QObject>(QString::fromLatin1(name));
        return shown && Wait::until([&] { return shown->property("visible").toBool(); });
    }

    // Opens a window-modal sheet over the window, with a keeper of its own, and gives it the
    // focus; null when it did not get it.
    QQuickWindow *openSheet(ViewHarness &sheetView)
    {
        QFile file(folder.filePath(u"Sheet.qml"_qs));
        if (!file.open(QIODevice::WriteOnly) || file.write(sheetSource) < 0)
            return nullptr;
        file.close();
        QQuickWindow *sheet = sheetView.loadWindow(QUrl::fromLocalFile(file.fileName()));
        if (!sheet)
            return nullptr;
        // The transient parent is set before show, so the window-modal sheet blocks this test's
        // window.
        sheet->setTransientParent(window);
        sheet->show();
        sheet->requestActivate();
        // The sheet counts as opened only once it is the application's focus window; otherwise the
        // caller gets null and its assertion fails.
        return Wait::until([&] { return QGuiApplication::focusWindow() == sheet; }) ? sheet
                                                                                    : nullptr;
    }

    AccessibilityScope accessibility;
    AccessibleFocusLog focusLog;
    MessageCollector messages;
    QTemporaryDir folder;
    // Declared before the view, which is given a reference to it: members are built in order and
    // destroyed in reverse, so the engine outlives the view.
    QQmlEngine engine;
    ViewHarness view{engine};
    QQuickWindow *window = nullptr;
};

} // namespace

// Every case runs once for each way in KeyboardFocus::bothWays of working the opener, and the
// focus must return to that opener in the manner it was opened.
TEST_F(FocusKeeperTest, EveryWayAPopupClosesGivesTheFocusBackToItsOpener)
{
    struct Case {
        const char *what;
        const char *opener;
        // The object whose visibility shows the popup has opened: the menu's first item or the
        // alert itself.
        const char *shown;
        std::function<void()> close;
    };
    // Space acts on firstItem, which holds the menu's focus when it opens; the mouse choice clicks
    // secondItem instead, and OK accepts the alert, whose confirmed callback does nothing for
    // alertButton.
    const Case cases[] = {
        {"a menu closed by a choice by keyboard", "menuButton", "firstItem",
         [&] { QTest::keyClick(window, Qt::Key_Space); }},
        {"a menu closed by a choice by mouse", "menuButton", "firstItem",
         [&] { EXPECT_TRUE(view.click(item("secondItem"))); }},
        {"a menu closed by Escape", "menuButton", "firstItem",
         [&] { QTest::keyClick(window, Qt::Key_Escape); }},
        {"a menu closed by a click outside", "menuButton", "firstItem",
         [&] { EXPECT_TRUE(view.click(item("nothing"))); }},
        {"an alert closed by Cancel", "alertButton", "alert",
         [&] { EXPECT_TRUE(view.click(alertButton(u"Cancel"_qs))); }},
        {"an alert closed by OK", "alertButton", "alert",
         [&] { EXPECT_TRUE(view.click(alertButton(u"OK"_qs))); }},
        {"an alert closed by Escape", "alertButton", "alert",
         [&] { QTest::keyClick(window, Qt::Key_Escape); }},
    };
    for (const Case &c : cases) {
        for (const Way opening : KeyboardFocus::bothWays) {
            SCOPED_TRACE(KeyboardFocus::trace(c.what, opening));
            // Looked up again on each run, so the opener is the item the scene holds now.
            QQuickItem *opener = item(c.opener);
            ASSERT_TRUE(KeyboardFocus::work(opening, opener, view));
            ASSERT_TRUE(popupShows(c.shown));
            // Closing takes the case's own route, keys going to the window and clicks going
            // through the view.
            c.close();
            EXPECT_TRUE(KeyboardFocus::cameBackAsOpened(window, opener, opening, focusLog));
        }
    }
}

// OK runs the alert's confirmed callback, which disables the first opener and deactivates the
// Loader holding the second, so neither can take the focus back when the alert closes.
TEST_F(FocusKeeperTest, AnOpenerThatCannotTakeTheFocusBackLeavesItToTheFirstControl)
{
    const char *openers[] = {"disabling", "removable"};
    // disabling runs first; the alert's onClosed resets confirmed, so its callback does not run
    // again when removable opens the alert.
    for (const char *name : openers) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(KeyboardFocus::work(Way::keyboard, item(name), view));
        ASSERT_TRUE(popupShows("alert"));
        ASSERT_TRUE(view.click(alertButton(u"OK"_qs)));
        // The opener was worked by keyboard, so the first control must receive the focus and show
        // its ring as well.
        EXPECT_TRUE(KeyboardFocus::cameBackTo(window, item("first"), focusLog));
        EXPECT_TRUE(item("first")->property("visualFocus").toBool());
    }
}

// Clicking hiding sets its own visible to false while it holds the focus, and the focus must then
// land on the first control.
TEST_F(FocusKeeperTest, AFocusedControlThatHidesLeavesTheFocusToTheFirstControl)
{
    ASSERT_TRUE(KeyboardFocus::work(Way::keyboard, item("hiding"), view));
    EXPECT_FALSE(item("hiding")->isVisible());
    EXPECT_TRUE(KeyboardFocus::cameBackTo(window, item("first"), focusLog));
}

TEST_F(FocusKeeperTest, TheKeeperLeavesAFocusThatWasNeverLost)
{
    // A window that starts with no control focused stays so until a person moves the focus.
    Wait::drain();
    // With no control focused, the window's content item holds the active focus, and the keeper
    // must not move it.
    EXPECT_EQ(window->activeFocusItem(), window->contentItem());

    // A click outside a menu on another control leaves the focus there.
    ASSERT_TRUE(KeyboardFocus::work(Way::mouse, item("menuButton"), view));
    ASSERT_TRUE(popupShows("firstItem"));
    // The click on last lies outside the menu, so the focus stays on last instead of going back to
    // menuButton, the menu's opener.
    ASSERT_TRUE(view.click(item("last")));
    Wait::drain();
    EXPECT_EQ(window->activeFocusItem(), item("last"));

    // A part that takes the focus on purpose keeps it.
    item("page")->forceActiveFocus();
    // page is a plain Item, not a control; given the focus directly, it keeps it.
    Wait::drain();
    EXPECT_EQ(window->activeFocusItem(), item("page"));
}

// The control reached by Tab shows its ring; while the sheet blocks the window, activating the
// window must not toggle that ring, and the ring shows again once the sheet closes.
TEST_F(FocusKeeperTest, AWindowASheetBlocksHandsTheKeyboardToTheSheetAndShowsNoRing)
{
    QQuickItem *control = item("last");
    ASSERT_TRUE(KeyboardFocus::tabTo(window, control));
    ViewHarness sheetView(engine);
    QQuickWindow *sheet = openSheet(sheetView);
    ASSERT_NE(sheet, nullptr);

    // Counts the ring's changes; any toggle while the sheet is open fails the test.
    QSignalSpy ring(control, SIGNAL(visualFocusChanged()));
    QSignalSpy focused(qGuiApp, &QGuiApplication::focusWindowChanged);
    window->requestActivate();
    // The window is focused, and then the sheet again.
    const auto focusedAt = [&](qsizetype index) {
        // The window that the index-th focus change went to, or null when fewer changes have
        // arrived so far.
        return focused.size() > index ? focused.at(index).constFirst().value<QWindow *>() : nullptr;
    };
    // The first change goes to the blocked window and the second back to the sheet, so the wait is
    // for the second.
    EXPECT_TRUE(Wait::until([&] { return focusedAt(1) == sheet; }));
    EXPECT_EQ(focusedAt(0), window);
    EXPECT_EQ(ring.count(), 0);

    sheet->close();
    window->requestActivate();
    // Once the sheet closes, the window can hold the focus again, and the control tabbed to
    // earlier shows its ring.
    ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == window; }));
    EXPECT_TRUE(control->property("visualFocus").toBool());
}

// A sheet opened over another, as a question over a sheet that waits for its answer: whichever
// of the windows they block gets the focus, the newest sheet takes it back, and the older sheet
// never asks for it meanwhile.
TEST_F(FocusKeeperTest, OfTwoSheetsOverAWindowTheNewestTakesTheKeyboardBack)
{
    ViewHarness olderView(engine);
    QQuickWindow *older = openSheet(olderView);
    ASSERT_NE(older, nullptr);
    ViewHarness newerView(engine);
    QQuickWindow *newer = openSheet(newerView);
    ASSERT_NE(newer, nullptr);
    // The names make the recorded moves read as words, and the expected list is built from them.
    window->setObjectName(u"window"_qs);
    older->setObjectName(u"older sheet"_qs);
    newer->setObjectName(u"newer sheet"_qs);

    // Each blocked window is activated in turn, and each time the newer sheet must take the focus
    // back.
    for (QQuickWindow *activated : {static_cast<QQuickWindow *>(window), older}) {
        SCOPED_TRACE(activated->objectName().toStdString());
        QSignalSpy focused(qGuiApp, &QGuiApplication::focusWindowChanged);
        activated->requestActivate();
        // Waits for at least one move and for the newer sheet to hold the focus.
        EXPECT_TRUE(Wait::until(
            [&] { return !focused.isEmpty() && QGuiApplication::focusWindow() == newer; }));
        // Lets any later moves arrive, so a focus request from the older sheet would show in the
        // list.
        Wait::drain();
        QStringList moves;
        for (const QList<QVariant> &move : focused) {
            const auto *to = move.constFirst().value<QWindow *>();
            // A move to no window is recorded as nothing.
            moves.append(to ? to->objectName() : u"nothing"_qs);
        }
        // Exactly two moves: to the activated window, then to the newer sheet, for example "older
        // sheet, newer sheet".
        EXPECT_EQ(moves.join(u", "_qs).toStdString(),
                  (activated->objectName() + u", "_qs + newer->objectName()).toStdString());
    }
}

// reasonGiven returns Qt::TabFocusReason only when the opener's visualFocus is true, and
// Qt::PopupFocusReason when it is false, when it is unset and when there is no opener.
TEST(PopupFocusRule, APopupsControlShowsItsRingWhenTheKeyboardBroughtTheFocusToTheOpener)
{
    struct Case {
        const char *opener;
        QVariant visualFocus;
        Qt::FocusReason reason;
    };
    const Case cases[] = {
        {"ringed by the keyboard", true, Qt::TabFocusReason},
        {"focused by a click", false, Qt::PopupFocusReason},
        {"no control", QVariant(), Qt::PopupFocusReason},
    };
    EXPECT_EQ(PopupFocus::reasonGiven(nullptr), Qt::PopupFocusReason);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.opener);
        // visualFocus is set as a dynamic property only when the case gives a value, so in the
        // last case the item has none.
        QQuickItem opener;
        if (c.visualFocus.isValid())
            opener.setProperty("visualFocus", c.visualFocus);
        EXPECT_EQ(PopupFocus::reasonGiven(&opener), c.reason);
    }
}
