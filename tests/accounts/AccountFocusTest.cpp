// The account screen alone in a sheet, worked with the keyboard and with the mouse: however one
// of its confirmations or its name sheet closes, the focus is back on the control that opened it
// (or, where a removed device took that control away, on the sheet's first control), assistive
// tools are told so, Tab goes on from there and Escape closes the sheet.
#include "AccountFixture.h"
#include "core/SymbolIcons.h"
#include "support/AccessibleTree.h"
#include "support/KeyboardFocus.h"
#include "support/Settled.h"
#include "support/ViewHarness.h"

#include <QCoroQml>
#include <QFile>
#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

namespace {

using KeyboardFocus::Way;

// The screen in a sheet of its own, as the main window shows it.
constexpr auto sheetSource = R"(
import QtQuick
import Halvex.Accounts
import Halvex.Connection

ModalSheetWindow {
    id: sheet

    required property AuthManager auth
    required property AppModel model

    title: "Account"
    visible: true

    AccountView {
        anchors.fill: parent
        auth: sheet.auth
        model: sheet.model
        onDismissRequested: sheet.close()
    }
}
)";

} // namespace

class AccountFocusTest : public AccountTest {
protected:
    AccountFocusTest()
    {
        QCoro::Qml::registerTypes();
        engine.addImportPath(u"qrc:/"_qs);
        SymbolIcons::install(engine);
    }

    ~AccountFocusTest() override
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    void SetUp() override
    {
        AccountTest::SetUp();
        QFile file(folder.filePath(u"AccountSheet.qml"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sheetSource);
        signInByEmail();
        backend.script(u"GET"_qs, accountPath, accountReply(u"u-1"_qs));
        backend.script(u"GET"_qs, devicesPath, threeDevicesReply());
    }

    // The sheet, made afresh as the main window makes it each time it opens, with the three
    // devices the backend lists: it fetches them as it appears and makes their rows afresh when
    // they differ from the ones it holds, so its rows stand only once it holds those three.
    QQuickWindow *openSheet()
    {
        QQuickWindow *sheet =
            view.loadWindow(QUrl::fromLocalFile(folder.filePath(u"AccountSheet.qml"_qs)),
                            {{u"auth"_qs, QVariant::fromValue(auth.get())},
                             {u"model"_qs, QVariant::fromValue(&model())}});
        if (!sheet || !Wait::until([&] { return auth->devices().size() == 3 && removeButton(); }))
            return nullptr;
        sheet->requestActivate();
        return Wait::settled(sheet) ? sheet : nullptr;
    }

    QQuickItem *item(const QString &name) const { return view.find(name); }

    // The item named `name` in another window of the screen.
    QQuickItem *itemIn(QQuickWindow *window, const QString &name)
    {
        ViewHarness other(engine);
        other.attach(window);
        return other.find(name);
    }

    // The remove button of the first device that has one: the phone.
    QQuickItem *removeButton() const
    {
        const QQuickItem *row = item(u"accountDevice1"_qs);
        auto *button = row ? row->findChild<QQuickItem *>(u"deviceRemoveButton"_qs) : nullptr;
        return button && button->isVisible() && button->isEnabled() ? button : nullptr;
    }

    // The alert stands open with its Cancel focused.
    bool alertOpen() const
    {
        return Wait::until(
            [&] { return view.window()->activeFocusItem() == item(u"accountAlertCancel"_qs); });
    }

    // The focus is on `control` (the sheet's first control when null), with its ring exactly
    // when the keyboard brought it to the opener; Tab goes on, and Escape closes the sheet.
    void expectFocusOn(QQuickItem *control, Way opening)
    {
        QQuickWindow *sheet = view.window();
        sheet->requestActivate();
        QQuickItem *expected = control ? control : sheet->contentItem()->nextItemInFocusChain();
        EXPECT_TRUE(KeyboardFocus::cameBackAsOpened(sheet, expected, opening, focusLog));
        QTest::keyClick(sheet, Qt::Key_Escape);
        EXPECT_TRUE(Wait::until([&] { return !sheet->isVisible(); }));
    }

    AccessibilityScope accessibility;
    AccessibleFocusLog focusLog;
    MessageCollector messages;
    QTemporaryDir folder;
    QQmlEngine engine;
    ViewHarness view{engine};
};

TEST_F(AccountFocusTest, EveryWayAConfirmationClosesGivesTheFocusBackToItsButton)
{
    const struct {
        const char *alert;
        std::function<QQuickItem *()> opener;
    } alerts[] = {
        {"sign out", [&] { return item(u"accountSignOutButton"_qs); }},
        {"delete account", [&] { return item(u"accountDeleteButton"_qs); }},
        {"remove device", [&] { return removeButton(); }},
    };
    const struct {
        const char *name;
        std::function<void()> close;
    } closings[] = {
        {"Cancel by keyboard", [&] { QTest::keyClick(view.window(), Qt::Key_Space); }},
        {"Cancel by mouse", [&] { EXPECT_TRUE(view.click(u"accountAlertCancel"_qs)); }},
        {"Escape", [&] { QTest::keyClick(view.window(), Qt::Key_Escape); }},
    };
    for (const auto &alert : alerts) {
        for (const Way opening : KeyboardFocus::bothWays) {
            for (const auto &closing : closings) {
                SCOPED_TRACE(KeyboardFocus::trace(alert.alert, opening, closing.name));
                ASSERT_NE(openSheet(), nullptr);
                QQuickItem *opener = alert.opener();
                ASSERT_TRUE(KeyboardFocus::work(opening, opener, view));
                ASSERT_TRUE(alertOpen());
                EXPECT_EQ(item(u"accountAlertCancel"_qs)->property("visualFocus").toBool(),
                          opening == Way::keyboard)
                    << "Cancel's focus ring as the alert opens";
                closing.close();
                expectFocusOn(opener, opening);
            }
        }
    }
}

TEST_F(AccountFocusTest, AConfirmationOpenedAgainShowsCancelsRingAsItsOpenerWasWorked)
{
    for (const Way first : KeyboardFocus::bothWays) {
        for (const Way second : KeyboardFocus::bothWays) {
            SCOPED_TRACE(KeyboardFocus::trace("sign out, then delete account", first) + ", then " +
                         KeyboardFocus::by(second));
            ASSERT_NE(openSheet(), nullptr);
            ASSERT_TRUE(KeyboardFocus::work(first, item(u"accountSignOutButton"_qs), view));
            ASSERT_TRUE(alertOpen());
            QTest::keyClick(view.window(), Qt::Key_Escape);
            ASSERT_TRUE(Wait::until([&] {
                return view.window()->activeFocusItem() == item(u"accountSignOutButton"_qs);
            }));
            ASSERT_TRUE(KeyboardFocus::work(second, item(u"accountDeleteButton"_qs), view));
            ASSERT_TRUE(alertOpen());
            EXPECT_EQ(item(u"accountAlertCancel"_qs)->property("visualFocus").toBool(),
                      second == Way::keyboard);
            QTest::keyClick(view.window(), Qt::Key_Escape);
            QTest::keyClick(view.window(), Qt::Key_Escape);
            EXPECT_TRUE(Wait::until([&] { return !view.window()->isVisible(); }));
        }
    }
}

TEST_F(AccountFocusTest, ARemovedDeviceLeavesTheFocusToTheSheetsFirstControl)
{
    backend.script(u"POST"_qs, removePath, FakeReply::json({}));
    for (const Way opening : KeyboardFocus::bothWays) {
        SCOPED_TRACE(KeyboardFocus::trace({}, opening));
        backend.script(u"GET"_qs, devicesPath, threeDevicesReply());
        ASSERT_NE(openSheet(), nullptr);
        ASSERT_TRUE(KeyboardFocus::work(opening, removeButton(), view));
        ASSERT_TRUE(alertOpen());
        backend.script(
            u"GET"_qs, devicesPath,
            devicesReply(QJsonArray{QJsonObject{{"token", installID}, {"isCurrent", true}},
                                    QJsonObject{{"token", tabletToken}, {"isCurrent", false}}}));
        if (opening == Way::keyboard) {
            QTest::keyClick(view.window(), Qt::Key_Tab);
            QTest::keyClick(view.window(), Qt::Key_Space);
        } else {
            ASSERT_TRUE(view.click(u"accountAlertConfirm"_qs));
        }
        ASSERT_TRUE(Wait::until([&] { return item(u"accountDevice2"_qs) == nullptr; }));
        expectFocusOn(nullptr, opening);
    }
}

TEST_F(AccountFocusTest, EveryWayTheNameSheetClosesGivesTheFocusBackToTheName)
{
    const auto nameSheet = [&] {
        const QObject *loader = view.find<QObject>(u"editNameSheetLoader"_qs);
        return loader ? loader->property("item").value<QQuickWindow *>() : nullptr;
    };
    const struct {
        const char *name;
        std::function<void(QQuickWindow *)> close;
    } closings[] = {
        {"Cancel by keyboard",
         [&](QQuickWindow *sheet) {
             ASSERT_TRUE(
                 KeyboardFocus::work(Way::keyboard, itemIn(sheet, u"sheetCancelButton"_qs), view));
         }},
        {"Cancel by mouse",
         [&](QQuickWindow *sheet) {
             ASSERT_TRUE(view.click(itemIn(sheet, u"sheetCancelButton"_qs)));
         }},
        {"Escape", [](QQuickWindow *sheet) { QTest::keyClick(sheet, Qt::Key_Escape); }},
        {"the window's close button", [](QQuickWindow *sheet) { sheet->close(); }},
    };
    for (const Way opening : KeyboardFocus::bothWays) {
        for (const auto &closing : closings) {
            SCOPED_TRACE(KeyboardFocus::trace({}, opening, closing.name));
            ASSERT_NE(openSheet(), nullptr);
            QQuickItem *opener = item(u"accountNameButton"_qs);
            ASSERT_TRUE(KeyboardFocus::work(opening, opener, view));
            ASSERT_TRUE(Wait::until([&] { return nameSheet() && nameSheet()->isExposed(); }));
            closing.close(nameSheet());
            ASSERT_TRUE(Wait::until([&] { return !nameSheet(); }));
            expectFocusOn(opener, opening);
        }
    }
}
