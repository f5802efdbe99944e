/*
 * Drives the account screen, loaded from a QML resource into a view harness, through its
 * signed-in, guest and sheet states against the fixture's scripted backend, once in light and once
 * in dark appearance. Each test scripts replies, loads the screen with the auth manager and model
 * as initial properties, and waits for items, found by object name, to show. It then clicks, tabs
 * or types, and checks texts, visibility, the requests sent and how often dismissRequested fired.
 * Held replies let a test look at the busy state before releasing them. Screenshots are saved only
 * when a shot path is given, and the destructor fails any test that logged a warning.
 */
#include "AccountFixture.h"
#include "accounts/AccountRules.h"
#include "core/SymbolIcons.h"
#include "support/KeyboardFocus.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"
#include "support/ViewHarness.h"

#include <QAccessible>
#include <QCoroQml>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QJsonArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Every test loads this same screen; the sheets open from inside it.
const QUrl accountView(u"qrc:/Halvex/Accounts/AccountView.qml"_qs);

// Adds each .ttf in the fonts resource folder to the application font database. The sheets' fields
// can then resolve the design face that expectPublicSans checks. It runs in every fixture
// constructor, so the fonts are registered again for each test.
void registerFaces()
{
    const QDir fonts(u":/halvex/fonts"_qs);
    for (const QString &file : fonts.entryList({u"*.ttf"_qs}))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

// A null item counts as not shown. Tests can then ask about rows or sheet items that are already
// gone without crashing.
bool shows(const QQuickItem *item)
{
    return item && item->isVisible();
}

// Sheet items live in their own window, so the click goes to item->window() at the item's centre
// mapped to scene coordinates. For example, a 100×40 item at scene (20, 300) is clicked at (70,
// 320). The assertion returns from this helper before any click is sent to a missing, hidden or
// disabled item.
void clickIn(QQuickItem *item)
{
    ASSERT_TRUE(item && item->isVisible() && item->isEnabled());
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

} // namespace

// The bool parameter is the appearance: true is dark and false is light. The account fixture base
// supplies backend, auth, model and the sign-in helpers used below.
class AccountViewTest : public AccountTest, public testing::WithParamInterface<bool> {
protected:
    AccountViewTest()
    {
        // Registers QCoro's QML types before any QML is loaded, so the screen's imports resolve.
        QCoro::Qml::registerTypes();
        // The Halvex QML modules are found under qrc:/ only once this import path is added.
        engine.addImportPath(u"qrc:/"_qs);
        SymbolIcons::install(engine);
        registerFaces();
        // The appearance is set before any load, so the first frame is already drawn in the tested
        // scheme.
        view.setDark(GetParam());
    }

    // Checked at teardown, so a QML warning logged anywhere in the test fails it. The members are
    // destroyed after this body, so warnings from tearing down the view are not seen.
    ~AccountViewTest() override { expectNoWarnings(); }

    // The window is sized to 460×620. The spy on dismissRequested exists only after a successful
    // load, so tests must check the returned root before reading dismissals.
    QQuickItem *load()
    {
        QQuickItem *root = view.load(accountView,
                                     {{u"auth"_qs, QVariant::fromValue(auth.get())},
                                      {u"model"_qs, QVariant::fromValue(&model())}},
                                     QSize(460, 620));
        if (root)
            dismissals = std::make_unique<QSignalSpy>(root, SIGNAL(dismissRequested()));
        return root;
    }
    // Signed in with the three devices, which the screen fetches as it appears.
    QQuickItem *loadSignedIn()
    {
        // Profile and device replies must be scripted before load(), because the screen sends both
        // requests as it appears.
        signInByEmail();
        backend.script(u"GET"_qs, accountPath, accountReply(u"u-1"_qs));
        backend.script(u"GET"_qs, devicesPath, threeDevicesReply());
        QQuickItem *root = load();
        // Row 2 is the last of the three rows; waiting for it means the device list has arrived. A
        // timeout returns null, which the callers' ASSERT_NE turns into a failure.
        if (!Wait::until([&] { return shows(item(u"accountDevice2"_qs)); }))
            return nullptr;
        // Renders once so that geometry and screenshots reflect a laid-out frame.
        view.render();
        return root;
    }

    QQuickItem *item(const QString &name) const { return view.find<QQuickItem>(name); }
    // Dereferences without a null check, so use it only for items the test expects to exist.
    QString text(const QString &name) const { return item(name)->property("text").toString(); }
    // Device rows are named accountDevice0, accountDevice1 and so on. The child is looked up by
    // name inside the row, and the result is null once the row is gone.
    QQuickItem *inRow(int row, const QString &name) const
    {
        QQuickItem *entry = item(u"accountDevice%1"_qs.arg(row));
        return entry ? entry->findChild<QQuickItem *>(name) : nullptr;
    }
    // The window of an open sheet, or null while it is closed.
    QQuickWindow *sheet(const QString &loader) const
    {
        // The loader's item property holds the sheet's window while it is loaded and is null once
        // unloaded. Tests wait for null to detect that a sheet has closed.
        QObject *found = view.find<QObject>(loader);
        return found ? found->property("item").value<QQuickWindow *>() : nullptr;
    }
    static QQuickItem *inSheet(QQuickWindow *window, const QString &name)
    {
        return window ? window->findChild<QQuickItem *>(name) : nullptr;
    }
    void typeInto(QQuickItem *field, const QString &text) const
    {
        // An assertion here ends only this helper; the calling test carries on.
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(view.type(field, text));
    }

    void shoot(const QString &state) const
    {
        // Builds a name such as "account-signed-in-dark". An empty path from shotPath means no
        // shots are wanted, and nothing is saved.
        const QString path = shotPath(u"account-%1-%2"_qs.arg(state, appearance()));
        if (!path.isEmpty()) {
            EXPECT_TRUE(view.save(path)) << path.toStdString();
        }
    }
    void shootSheet(QQuickWindow *window, const QString &state) const
    {
        const QString path = shotPath(u"account-%1-%2"_qs.arg(state, appearance()));
        if (path.isEmpty() || !window)
            return;
        // Sheets render into their own window, so the frame is taken from that window rather than
        // from the harness.
        EXPECT_TRUE(settledFrame(window).save(path)) << path.toStdString();
    }
    QString appearance() const { return GetParam() ? u"dark"_qs : u"light"_qs; }
    // The sheets' fields type in the design's face, not the desktop's.
    static void expectPublicSans(const QQuickItem *field)
    {
        ASSERT_NE(field, nullptr);
        // QFontInfo reports the face actually resolved. If the family were not registered, a
        // fallback family would show up here and fail the check.
        const QFontInfo face(field->property("font").value<QFont>());
        EXPECT_EQ(face.family().toStdString(), "Public Sans") << field->objectName().toStdString();
        EXPECT_EQ(face.styleName().toStdString(), "Regular");
    }
    void expectNoWarnings() const
    {
        // Joins all collected warnings into the failure message, so one failing test shows every
        // warning at once.
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
    std::unique_ptr<QSignalSpy> dismissals;
};

// threeDevicesReply lists three devices, of which row 0 is this installation.
TEST_P(AccountViewTest, SignedInShowsTheProfileTheDevicesAndTheActions)
{
    ASSERT_NE(loadSignedIn(), nullptr);
    EXPECT_EQ(text(u"accountInitials"_qs), u"A"_qs);
    EXPECT_EQ(text(u"accountName"_qs), u"Ann"_qs);
    EXPECT_TRUE(shows(item(u"accountEmail"_qs)));
    EXPECT_EQ(text(u"accountEmail"_qs), u"ann@example.org"_qs);
    // A real address is on file, so the add-email button stays hidden.
    EXPECT_FALSE(shows(item(u"accountAddEmailButton"_qs)));
    EXPECT_EQ(text(u"accountProviders"_qs), u"Signed in with Email"_qs);
    // The count is formatted with the system locale, so the expectation is built the same way.
    EXPECT_EQ(text(u"accountDeviceCount"_qs), QLocale::system().toString(3));
    EXPECT_FALSE(shows(item(u"accountNoDevices"_qs)));
    EXPECT_FALSE(shows(item(u"accountGuest"_qs)));

    const QStringList labels{u"Ann's Laptop"_qs, u"Ann's iPhone"_qs, u"iPadOS device"_qs};
    // Row 0 is the current device: it gets the badge and no remove button. Every row except the
    // last (row 2) has a divider.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(inRow(row, u"deviceLabel"_qs)->property("text"), labels[row]);
        EXPECT_EQ(shows(inRow(row, u"deviceBadge"_qs)), row == 0);
        EXPECT_EQ(shows(inRow(row, u"deviceRemoveButton"_qs)), row != 0);
        EXPECT_EQ(shows(inRow(row, u"deviceDivider"_qs)), row != 2);
    }
    EXPECT_TRUE(inRow(0, u"deviceSubtitle"_qs)
                    ->property("text")
                    .toString()
                    .startsWith(u"macOS · Active "_qs));
    EXPECT_EQ(inRow(2, u"deviceSubtitle"_qs)->property("text"), u"iPadOS"_qs);
    shoot(u"signed-in"_qs);

    QQuickItem *scroller = item(u"accountScroller"_qs);
    // Scrolls to the end, where contentY = contentHeight − height. For example, content 900 tall
    // in a 560-tall scroller gives contentY 340.
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    shoot(u"signed-in-scrolled"_qs);
}

TEST_P(AccountViewTest, EveryControlIsReachedWithTabAndNamedForScreenReaders)
{
    ASSERT_NE(loadSignedIn(), nullptr);
    QStringList visited;
    // Eight Tab presses, each landing on a control that screen readers see as a named Button. The
    // five names below must all be among those reached.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(view.window(), Qt::Key_Tab);
        QQuickItem *focused = view.window()->activeFocusItem();
        ASSERT_NE(focused, nullptr);
        visited << focused->objectName();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focused);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), QAccessible::Button) << focused->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    }
    for (const QString &name :
         {u"accountNameButton"_qs, u"deviceRemoveButton"_qs, u"accountSignOutButton"_qs,
          u"accountDeleteButton"_qs, u"accountCloseButton"_qs})
        EXPECT_TRUE(visited.contains(name)) << name.toStdString();
    // The remove button's accessible name includes the label of its row, so rows can be told apart
    // by ear.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(inRow(1, u"deviceRemoveButton"_qs))
                  ->text(QAccessible::Name),
              u"Remove Ann's iPhone"_qs);
}

TEST_P(AccountViewTest, RemovingADeviceAsksFirstThenSendsTheRequest)
{
    ASSERT_NE(loadSignedIn(), nullptr);
    // Row 1 is the first row that has a remove button, because row 0 is the current device.
    ASSERT_TRUE(view.click(inRow(1, u"deviceRemoveButton"_qs)));
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountAlertConfirm"_qs)); }));
    EXPECT_EQ(text(u"accountAlertTitle"_qs), u"Remove device?"_qs);
    EXPECT_TRUE(text(u"accountAlertMessage"_qs).startsWith(u"\"Ann's iPhone\""_qs));
    shoot(u"remove-alert"_qs);

    // Escape cancels and sends nothing.
    QTest::keyClick(view.window(), Qt::Key_Escape);
    ASSERT_TRUE(Wait::until([&] { return !shows(item(u"accountAlertConfirm"_qs)); }));
    EXPECT_TRUE(backend.requestsTo(u"POST"_qs, removePath).isEmpty());

    // The removal reply is held, so the busy state can be inspected. The next device list has only
    // two entries, so the third row disappears once the reload lands.
    backend.script(u"POST"_qs, removePath, FakeReply::json({}).held());
    backend.script(
        u"GET"_qs, devicesPath,
        devicesReply(QJsonArray{QJsonObject{{"token", installID}, {"isCurrent", true}},
                                QJsonObject{{"token", tabletToken}, {"isCurrent", false}}}));
    ASSERT_TRUE(view.click(inRow(1, u"deviceRemoveButton"_qs)));
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountAlertConfirm"_qs)); }));
    ASSERT_TRUE(view.click(u"accountAlertConfirm"_qs));
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    // The request body names the removed device by its token, not by its label.
    EXPECT_EQ(backend.requestsTo(u"POST"_qs, removePath).last().json(),
              (QJsonObject{{"appAccountToken", phoneToken}}));
    // Only the row being removed shows a spinner, while the other rows' remove buttons are
    // disabled until the reply comes back.
    EXPECT_TRUE(shows(inRow(1, u"deviceRemoveSpinner"_qs)));
    EXPECT_FALSE(shows(inRow(2, u"deviceRemoveSpinner"_qs)));
    EXPECT_FALSE(inRow(2, u"deviceRemoveButton"_qs)->isEnabled());
    shoot(u"removing"_qs);

    backend.releaseHeld();
    // Row 2 disappears because the reload returned two devices; the buttons are enabled again and
    // the screen stays open.
    ASSERT_TRUE(Wait::until([&] { return item(u"accountDevice2"_qs) == nullptr; }));
    EXPECT_TRUE(inRow(1, u"deviceRemoveButton"_qs)->isEnabled());
    EXPECT_EQ(dismissals->count(), 0);
}

TEST_P(AccountViewTest, SigningOutAsksFirstAndLeavesTheGuestContentOpen)
{
    ASSERT_NE(loadSignedIn(), nullptr);
    ASSERT_TRUE(view.click(u"accountSignOutButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountAlertConfirm"_qs)); }));
    EXPECT_EQ(text(u"accountAlertTitle"_qs), u"Sign out?"_qs);
    // The confirm button of the sign-out alert uses the same tint as Delete Account.
    EXPECT_EQ(item(u"accountAlertConfirm"_qs)->property("tint").value<QColor>(),
              item(u"accountDeleteButton"_qs)->property("tint").value<QColor>())
        << "the destructive button is tinted as danger";
    shoot(u"sign-out-alert"_qs);

    ASSERT_TRUE(view.click(u"accountAlertConfirm"_qs));
    // Signing out has taken effect by the time the click returns; only the screen's switch to
    // guest content needs waiting for.
    EXPECT_FALSE(auth->isAuthenticated());
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountGuest"_qs)); }));
    EXPECT_FALSE(shows(item(u"accountHeader"_qs)));
    EXPECT_FALSE(shows(item(u"accountAlertConfirm"_qs)));
    // Lets queued events run first, so a late dismissRequested would be counted.
    Wait::drain();
    EXPECT_EQ(dismissals->count(), 0);
}

TEST_P(AccountViewTest, DeletingTheAccountClosesTheSheetOnceTheBackendDeletedIt)
{
    ASSERT_NE(loadSignedIn(), nullptr);
    // The deletion reply is held, so the screen can be seen mid-request.
    backend.script(u"DELETE"_qs, accountPath, FakeReply::json({}).held());
    ASSERT_TRUE(view.click(u"accountDeleteButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountAlertConfirm"_qs)); }));
    EXPECT_EQ(text(u"accountAlertTitle"_qs), u"Delete account?"_qs);
    shoot(u"delete-alert"_qs);

    ASSERT_TRUE(view.click(u"accountAlertConfirm"_qs));
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    // While deleting, only the delete button shows busy; sign out stays usable.
    EXPECT_FALSE(item(u"accountDeleteButton"_qs)->isEnabled());
    EXPECT_TRUE(shows(item(u"accountDeleteButtonSpinner"_qs)));
    EXPECT_TRUE(item(u"accountSignOutButton"_qs)->isEnabled());
    shoot(u"deleting"_qs);
    EXPECT_EQ(dismissals->count(), 0);

    backend.releaseHeld();
    // The screen asks to be dismissed only after the backend confirmed the deletion, and exactly
    // once.
    ASSERT_TRUE(Wait::until([&] { return dismissals->count() == 1; }));
    EXPECT_FALSE(auth->isAuthenticated());
}

TEST_P(AccountViewTest, TheCloseButtonAsksTheHostToClose)
{
    // The close button needs no session, so a plain guest load is enough.
    ASSERT_NE(load(), nullptr);
    ASSERT_TRUE(view.click(u"accountCloseButton"_qs));
    // The signal is emitted during the click, so the count is read without waiting.
    EXPECT_EQ(dismissals->count(), 1);
}

TEST_P(AccountViewTest, TheNameSheetSavesANameAndShowsTheManagersError)
{
    ASSERT_NE(loadSignedIn(), nullptr);
    ASSERT_TRUE(view.click(u"accountNameButton"_qs));
    // The sheet is a separate window, modal to the account window and parented to it.
    QQuickWindow *window = sheet(u"editNameSheetLoader"_qs);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->transientParent(), view.window());
    EXPECT_EQ(window->modality(), Qt::WindowModal);
    QQuickItem *input = inSheet(window, u"editNameInput"_qs);
    // The field starts with the current name and has focus, so typing appends at once.
    EXPECT_EQ(input->property("text"), u"Ann"_qs);
    EXPECT_TRUE(input->hasActiveFocus());
    expectPublicSans(input);
    shootSheet(window, u"edit-name"_qs);

    // The first save is answered with a 409, whose server text must appear in the sheet.
    backend.script(u"POST"_qs, profilePath,
                   {FakeReply::error(409, u"That name is taken."_qs), FakeReply::json({}).held()});
    // Typing appends to the prefilled "Ann", which gives "Ann Lee".
    typeInto(input, u" Lee"_qs);
    clickIn(inSheet(window, u"editNameSaveButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return shows(inSheet(window, u"editNameError"_qs)); }));
    EXPECT_EQ(inSheet(window, u"editNameError"_qs)->property("text"), u"That name is taken."_qs);
    // A failed save keeps what the user typed.
    EXPECT_EQ(input->property("text"), u"Ann Lee"_qs);
    shootSheet(window, u"edit-name-error"_qs);

    QJsonObject renamed = userJson();
    renamed[u"displayName"_qs] = u"Ann Lee"_qs;
    // This reply is held so the busy spinner and disabled save button can be checked.
    backend.script(u"POST"_qs, profilePath, userReply(renamed).held());
    clickIn(inSheet(window, u"editNameSaveButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(shows(inSheet(window, u"editNameSaveButtonSpinner"_qs)));
    EXPECT_FALSE(inSheet(window, u"editNameSaveButton"_qs)->isEnabled());
    shootSheet(window, u"edit-name-busy"_qs);

    backend.releaseHeld();
    // The sheet unloads after a successful save, and the header picks up the new name; with two
    // words, the initials become "AL".
    ASSERT_TRUE(Wait::until([&] { return sheet(u"editNameSheetLoader"_qs) == nullptr; }));
    EXPECT_EQ(text(u"accountName"_qs), u"Ann Lee"_qs);
    EXPECT_EQ(text(u"accountInitials"_qs), u"AL"_qs);
}

TEST_P(AccountViewTest, AddingAnEmailTakesTwoStepsAndShowsAWrongCode)
{
    // An address with the synthetic suffix, plus Apple as the only provider, means no real address
    // is on file. The screen then offers "Add email" instead of showing the address.
    QJsonObject synthetic = userJson(u"u-1"_qs, u"x7"_qs + AccountRules::syntheticEmailSuffix);
    synthetic[u"providers"_qs] = QJsonArray{u"apple"_qs};
    signInByEmail();
    backend.script(u"GET"_qs, accountPath, userReply(synthetic));
    backend.script(u"GET"_qs, devicesPath, devicesReply({}));
    ASSERT_NE(load(), nullptr);
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountAddEmailButton"_qs)); }));
    EXPECT_FALSE(shows(item(u"accountEmail"_qs)));
    // An empty device list shows the empty state and hides the count.
    EXPECT_TRUE(Wait::until([&] { return shows(item(u"accountNoDevices"_qs)); }));
    EXPECT_FALSE(shows(item(u"accountDeviceCount"_qs)));
    shoot(u"synthetic-no-devices"_qs);

    ASSERT_TRUE(view.click(u"accountAddEmailButton"_qs));
    QQuickWindow *window = sheet(u"addEmailSheetLoader"_qs);
    ASSERT_NE(window, nullptr);
    // Send stays disabled until an address is typed.
    EXPECT_FALSE(inSheet(window, u"addEmailSendButton"_qs)->isEnabled());
    shootSheet(window, u"add-email"_qs);

    backend.script(u"POST"_qs, attachRequestPath, FakeReply::json({{"ok", true}}));
    // Typed in mixed case; both the explanation and the verify body below show it lowercased.
    typeInto(inSheet(window, u"addEmailInput"_qs), u"Bea@Example.org"_qs);
    clickIn(inSheet(window, u"addEmailSendButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return shows(inSheet(window, u"addEmailCodeStep"_qs)); }));
    EXPECT_FALSE(shows(inSheet(window, u"addEmailStep"_qs)));
    EXPECT_EQ(inSheet(window, u"addEmailCodeExplanation"_qs)->property("text"),
              u"Enter the 6-digit code we sent to bea@example.org."_qs);
    // The sheet moves to the code step with the code field focused, so the code can be typed right
    // away.
    EXPECT_TRUE(inSheet(window, u"addEmailCodeInput"_qs)->hasActiveFocus());
    expectPublicSans(inSheet(window, u"addEmailCodeInput"_qs));
    {
        // "Use a different email" is an accent link: nothing drawn behind its text, below
        // which the backdrop shows as it does under the link. Looked at once the step is laid
        // out and stands still.
        const QImage image = settledFrame(window);
        // The check runs only on a settled frame; if none settles, the failure lists the parts
        // still moving.
        ASSERT_FALSE(image.isNull()) << movingParts(window).join(u", ").toStdString();
        const QQuickItem *link = inSheet(window, u"addEmailDifferentButton"_qs);
        ASSERT_NE(link, nullptr);
        const QRectF box = link->mapRectToScene(link->boundingRect());
        // Samples one pixel just inside the link's bottom edge and one 4 px below it. A lightness
        // gap of 3 or less means the link draws no fill of its own.
        const QColor inside = colourAt(image, QPointF(box.center().x(), box.bottom() - 1));
        const QColor below = colourAt(image, QPointF(box.center().x(), box.bottom() + 4));
        EXPECT_LE(std::abs(inside.lightness() - below.lightness()), 3)
            << inside.name().toStdString() << " over " << below.name().toStdString();
    }
    // KeyboardFocus::crowdedWhenFocused is expected to return an empty string for this window.
    EXPECT_EQ(KeyboardFocus::crowdedWhenFocused(window), "");

    // The first verify fails with a 400 and the second gets a token, so the retry below succeeds
    // without retyping.
    backend.script(
        u"POST"_qs, attachVerifyPath,
        {FakeReply::error(400, u"Invalid or expired code."_qs), tokenReply(u"tok-2"_qs)});
    typeInto(inSheet(window, u"addEmailCodeInput"_qs), u"0000"_qs);
    clickIn(inSheet(window, u"addEmailVerifyButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return shows(inSheet(window, u"addEmailError"_qs)); }));
    EXPECT_EQ(inSheet(window, u"addEmailError"_qs)->property("text"),
              u"Invalid or expired code."_qs);
    EXPECT_TRUE(shows(inSheet(window, u"addEmailCodeStep"_qs)));
    EXPECT_TRUE(inSheet(window, u"addEmailCodeInput"_qs)->hasActiveFocus())
        << "a new code is typed at once";
    shootSheet(window, u"add-email-code-error"_qs);

    // The field still holds "0000" from the failed attempt, and the same code is sent again.
    clickIn(inSheet(window, u"addEmailVerifyButton"_qs));
    ASSERT_TRUE(Wait::until([&] { return sheet(u"addEmailSheetLoader"_qs) == nullptr; }));
    EXPECT_EQ(backend.requestsTo(u"POST"_qs, attachVerifyPath).last().json(),
              (QJsonObject{{"email", "bea@example.org"}, {"code", "0000"}}));
    // A successful verify ends the two-step state in the manager.
    EXPECT_FALSE(auth->attachAwaitingCode());
}

TEST_P(AccountViewTest, ClosingTheEmailSheetAtTheCodeStepStartsOverNextTime)
{
    ASSERT_NE(loadSignedIn(), nullptr);
    backend.script(u"POST"_qs, attachRequestPath, FakeReply::json({{"ok", true}}));
    // The code step is reached through the manager, so the sheet must open straight into it.
    run(auth->requestAttachEmail(u"bea@example.org"_qs));
    ASSERT_TRUE(auth->attachAwaitingCode());

    // Opened from the view-model's side: a real address hides the add button.
    QObject *account = view.find<QObject>(u"accountViewModel"_qs);
    ASSERT_NE(account, nullptr);
    // The button is hidden because a real address is on file, so the sheet is opened through the
    // view model's method.
    QMetaObject::invokeMethod(account, "openAddEmail");
    QQuickWindow *window = sheet(u"addEmailSheetLoader"_qs);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(shows(inSheet(window, u"addEmailCodeStep"_qs)));
    // Focus in the code field counts only once the sheet window itself is the focus window.
    ASSERT_TRUE(Wait::until([&] { return QGuiApplication::focusWindow() == window; }));
    EXPECT_TRUE(inSheet(window, u"addEmailCodeInput"_qs)->hasActiveFocus());
    shootSheet(window, u"add-email-code"_qs);

    // Escape closes the sheet and clears the pending address, so the next open starts at the
    // address step.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(Wait::until([&] { return sheet(u"addEmailSheetLoader"_qs) == nullptr; }));
    EXPECT_FALSE(auth->attachAwaitingCode());
    EXPECT_FALSE(auth->pendingAttachEmail().has_value());
}

TEST_P(AccountViewTest, AGuestIsOfferedTheSignInSheet)
{
    // With no session, the screen shows only the guest content.
    ASSERT_NE(load(), nullptr);
    EXPECT_TRUE(shows(item(u"accountGuest"_qs)));
    EXPECT_FALSE(shows(item(u"accountHeader"_qs)));
    EXPECT_FALSE(shows(item(u"accountDevicesCard"_qs)));
    EXPECT_FALSE(shows(item(u"accountSignOutButton"_qs)));
    EXPECT_EQ(text(u"accountGuestTitle"_qs), u"You're using Halvex VPN as a guest"_qs);
    // The screen refreshes as it loads, but without a session that refresh must send no request.
    EXPECT_TRUE(backend.requests().isEmpty()) << "a guest's refresh sends nothing";
    shoot(u"guest"_qs);

    ASSERT_TRUE(view.click(u"accountSignInButton"_qs));
    QQuickWindow *window = sheet(u"signInSheetLoader"_qs);
    ASSERT_NE(window, nullptr);
    // The sign-in sheet takes the same 460×620 size as the account window.
    EXPECT_EQ(window->size(), QSize(460, 620));
    EXPECT_TRUE(shows(inSheet(window, u"loginCloseButton"_qs)));
    shootSheet(window, u"sign-in-sheet"_qs);

    // The code is verified through the manager, and the sheet must close by itself when the
    // session appears.
    reachCodeStep();
    backend.script(u"POST"_qs, u"/api/auth/email/verify"_qs, tokenReply(u"tok-1"_qs));
    // Scripted before verifying, because the newly signed-in screen fetches the devices.
    backend.script(u"GET"_qs, devicesPath, threeDevicesReply());
    run(auth->verifyCode(u"123456"_qs));
    ASSERT_TRUE(Wait::until([&] { return sheet(u"signInSheetLoader"_qs) == nullptr; }));
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountHeader"_qs)); }));
    EXPECT_FALSE(shows(item(u"accountGuest"_qs)));
    // The new account's own devices are fetched for it.
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountDevice2"_qs)); }));
}

TEST_P(AccountViewTest, TabScrollsTheFocusedControlIntoView)
{
    signInByEmail();
    QJsonArray devices;
    // Twelve devices, with only dev-0 current, make the list much taller than the window.
    for (int i = 0; i < 12; ++i)
        devices.append(QJsonObject{{"token", u"dev-%1"_qs.arg(i)},
                                   {"name", u"Phone %1"_qs.arg(i)},
                                   {"platform", "iOS"},
                                   {"isCurrent", i == 0}});
    backend.script(u"GET"_qs, accountPath, accountReply(u"u-1"_qs));
    backend.script(u"GET"_qs, devicesPath, devicesReply(devices));
    ASSERT_NE(load(), nullptr);
    ASSERT_TRUE(Wait::until([&] { return shows(item(u"accountDevice11"_qs)); }));
    view.render();
    QQuickItem *scroller = item(u"accountScroller"_qs);
    const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();
    // The last two cases start scrolled to the bottom, so the content must be long enough for that
    // to matter.
    ASSERT_GT(bottom, 300) << "the list is longer than the sheet";

    const struct {
        const char *what;
        qreal startY;
        QString target;
        // A row of −1 means the target is found by name at the top level rather than inside a
        // device row.
        int row;
    } cases[] = {
        {"the name button from the bottom", bottom, u"accountNameButton"_qs, -1},
        {"Delete Account from the top", 0, u"accountDeleteButton"_qs, -1},
        {"the last device's remove button from the top", 0, u"deviceRemoveButton"_qs, 11},
        {"the first device's remove button from the bottom", bottom, u"deviceRemoveButton"_qs, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        scroller->setProperty("contentY", c.startY);
        QQuickItem *target = c.row < 0 ? item(c.target) : inRow(c.row, c.target);
        ASSERT_NE(target, nullptr);
        // Tabs up to 40 times until the target has focus. The assertion after the loop then fails
        // if it was never reached.
        for (int step = 0; step < 40 && view.window()->activeFocusItem() != target; ++step)
            QTest::keyClick(view.window(), Qt::Key_Tab);
        ASSERT_EQ(view.window()->activeFocusItem(), target);
        // The target's box in scroller coordinates must lie within 0 to the scroller's height,
        // meaning Tab scrolled it fully into view.
        const QRectF box = target->mapRectToItem(scroller, target->boundingRect());
        EXPECT_GE(box.top(), 0);
        EXPECT_LE(box.bottom(), scroller->height());
    }
    shoot(u"tab-scrolled"_qs);
}

// Runs each test twice, with false named "light" and true named "dark".
INSTANTIATE_TEST_SUITE_P(Appearances, AccountViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
