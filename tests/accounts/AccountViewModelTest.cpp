/*
 * Tests the account screen's view model, bound to the fixture's auth manager, together with its
 * device list model. The view model mirrors the manager's signed-in user into header fields and
 * turns the manager's device list into rows served by role. It also runs the confirmation alerts
 * and the single open sheet. Confirmed actions call the manager, and scripted backend replies,
 * some of them held, expose each in-between state. Appearing refreshes the account and then loads
 * the devices, and going away stops that chain. After sign-out the rows are hidden even though the
 * manager keeps its list. A language change must emit the change signals that make a view re-read
 * every text.
 */
#include "accounts/AccountViewModel.h"

#include "AccountFixture.h"
#include "accounts/AccountRules.h"
#include "core/SessionStore.h"
#include "support/LanguageScope.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

using Alert = AccountViewModel::Alert;
using Sheet = AccountViewModel::Sheet;

// Reads one role of one row through the standard model interface, so the tests see the same data a
// view would.
QVariant row(AccountDeviceList &list, int index, AccountDeviceList::Role role)
{
    return list.data(list.index(index), role);
}

} // namespace

class AccountViewModelTest : public AccountTest {
protected:
    // Binding in the constructor makes the view model follow the fixture's manager from the start
    // of every test.
    AccountViewModelTest() { account.setAuth(auth.get()); }

    AccountViewModel account;
};

TEST_F(AccountViewModelTest, TheHeaderFollowsTheSignedInUserLive)
{
    // Signing in emits profileChanged at least twice; only a lower bound is checked, not an exact
    // count.
    QSignalSpy profile(&account, &AccountViewModel::profileChanged);
    EXPECT_FALSE(account.signedIn());
    // With no user, the initials fall back to "?" and the email and provider lines are hidden.
    EXPECT_EQ(account.initials(), u"?"_qs);
    EXPECT_FALSE(account.showsEmail());
    EXPECT_FALSE(account.showsProviders());

    signInByEmail();
    EXPECT_GE(profile.count(), 2);
    EXPECT_TRUE(account.signedIn());
    EXPECT_EQ(account.initials(), u"A"_qs);
    EXPECT_EQ(account.headerName(), u"Ann"_qs);
    EXPECT_TRUE(account.showsEmail());
    EXPECT_EQ(account.email(), u"ann@example.org"_qs);
    EXPECT_EQ(account.providersText(), u"Signed in with Email"_qs);

    // An address ending in the synthetic suffix is hidden from the header. With the display name
    // removed, the header falls back to the generic text, while the initials become "X" from the
    // address's first letter.
    QJsonObject synthetic = userJson(u"u-1"_qs, u"x7"_qs + AccountRules::syntheticEmailSuffix);
    synthetic.remove(u"displayName"_qs);
    synthetic[u"providers"_qs] = QJsonArray{u"apple"_qs};
    backend.script(u"GET"_qs, accountPath, userReply(synthetic));
    // The header follows the refreshed account live, without the screen appearing again.
    run(auth->refreshAccount());
    EXPECT_EQ(account.initials(), u"X"_qs);
    EXPECT_EQ(account.headerName(), u"Your account"_qs);
    EXPECT_FALSE(account.showsEmail());
    EXPECT_EQ(account.email(), QString());
    EXPECT_EQ(account.providersText(), u"Signed in with Apple"_qs);
}

TEST_F(AccountViewModelTest, DeviceRowsKeepTheBackendsOrderWithTheirBadgesButtonsAndDividers)
{
    EXPECT_FALSE(account.hasDevices());
    // Signs in and loads three devices: this install, a phone and a tablet, in the backend's
    // order.
    signInWithDevices();
    AccountDeviceList &list = *account.devices();
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_TRUE(account.hasDevices());
    // The count text is formatted with the system locale, not built as a plain number.
    EXPECT_EQ(account.deviceCount(), QLocale::system().toString(3));

    using R = AccountDeviceList;
    // Row 0 is this install, so it is flagged current and has no remove button; only the last row
    // lacks a divider.
    const QStringList tokens{installID, phoneToken, tabletToken};
    const QStringList labels{u"Ann's Laptop"_qs, u"Ann's iPhone"_qs, u"iPadOS device"_qs};
    const QStringList icons{u"laptopcomputer"_qs, u"iphone"_qs, u"ipad"_qs};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row(list, i, R::tokenRole), tokens[i]);
        EXPECT_EQ(row(list, i, R::labelRole), labels[i]);
        EXPECT_EQ(row(list, i, R::iconRole), icons[i]);
        EXPECT_EQ(row(list, i, R::isCurrentRole), i == 0);
        EXPECT_EQ(row(list, i, R::showsRemoveRole), i != 0);
        EXPECT_EQ(row(list, i, R::showsDividerRole), i != 2);
        EXPECT_EQ(row(list, i, R::removeNameRole), u"Remove "_qs + labels[i]);
        EXPECT_EQ(row(list, i, R::removingRole), false);
        EXPECT_EQ(row(list, i, R::removeEnabledRole), true);
    }
    EXPECT_TRUE(row(list, 0, R::subtitleRole).toString().startsWith(u"macOS · Active "_qs));
    EXPECT_TRUE(row(list, 1, R::subtitleRole).toString().startsWith(u"iOS · Active "_qs));
    // The tablet's subtitle has no "Active" part, only the platform name.
    EXPECT_EQ(row(list, 2, R::subtitleRole), u"iPadOS"_qs);

    // An empty device reply clears every row and turns hasDevices off.
    backend.script(u"GET"_qs, devicesPath, devicesReply({}));
    run(auth->loadDevices());
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(account.hasDevices());
}

TEST_F(AccountViewModelTest, ARowSharingTheLastTokenHasNoDivider)
{
    signInByEmail();
    // The divider rule compares a row's token with the last row's token, not its index. Rows 0 and
    // 2 share "twin", so both lose the divider, while the middle row keeps it.
    const QJsonObject twin{{"token", "twin"}, {"isCurrent", false}};
    backend.script(
        u"GET"_qs, devicesPath,
        devicesReply({twin, QJsonObject{{"token", "other"}, {"isCurrent", false}}, twin}));
    run(auth->loadDevices());
    AccountDeviceList &list = *account.devices();
    EXPECT_EQ(row(list, 0, AccountDeviceList::showsDividerRole), false);
    EXPECT_EQ(row(list, 1, AccountDeviceList::showsDividerRole), true);
    EXPECT_EQ(row(list, 2, AccountDeviceList::showsDividerRole), false);
}

TEST_F(AccountViewModelTest, ComingOnScreenRefreshesTheAccountThenTheDevices)
{
    signInByEmail();
    backend.script(u"GET"_qs, accountPath, accountReply(u"u-1"_qs));
    backend.script(u"GET"_qs, devicesPath, threeDevicesReply());
    const int reloads = backend.count(u"GET"_qs, accountPath);

    // Appearing sends one more account request and then the device request.
    account.appear();
    ASSERT_TRUE(Wait::until([&] { return account.devices()->rowCount() == 3; }));
    EXPECT_EQ(backend.count(u"GET"_qs, accountPath), reloads + 1);
    // The device request comes last, after the account refresh, and its query carries this
    // install's token.
    const RecordedRequest last = backend.requests().last();
    EXPECT_EQ(last.path, devicesPath);
    EXPECT_EQ(last.query, u"appAccountToken="_qs + installID);
}

TEST_F(AccountViewModelTest, GoingAwayBeforeTheAccountArrivesSkipsTheDeviceList)
{
    signInByEmail();
    QJsonObject renamed = userJson();
    renamed[u"displayName"_qs] = u"Bea"_qs;
    // The first account reply is held and renames the user. The second, plain reply serves the
    // extra refresh below.
    backend.script(u"GET"_qs, accountPath, {userReply(renamed).held(), accountReply(u"u-1"_qs)});
    account.appear();
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));

    // The screen goes away while the account request is still pending.
    account.disappear();
    backend.releaseHeld();
    // The late reply still updates the header, but the device load that would normally follow is
    // not started.
    ASSERT_TRUE(Wait::until([&] { return account.headerName() == u"Bea"_qs; }));
    // One more round trip: a device request sent after the account would be in by then.
    run(auth->refreshAccount());
    EXPECT_EQ(backend.count(u"GET"_qs, devicesPath), 0);
}

// Ann's devices stay in the account manager after she signs out; Bo signs in on the same
// computer and must never see them, however his session begins.
TEST_F(AccountViewModelTest, AnotherAccountsDevicesAreNeverShownAfterASignIn)
{
    // Each way says whether the screen was already showing before Bo's session began, and how the
    // session begins.
    const struct {
        const char *way;
        bool shownBefore;
        std::function<void()> begin;
    } ways[] = {
        {"sign-in sheet over the open screen", true,
         [this] { signInByEmail(u"tok-2"_qs, u"u-2"_qs); }},
        {"sign-in screen, then the account screen", false,
         [this] { signInByEmail(u"tok-2"_qs, u"u-2"_qs); }},
        {"session restored under the open screen", true,
         [this] {
             // A saved token plus restoreSession starts Bo's session without the sign-in sheet.
             SessionStore::saveToken(u"tok-2"_qs);
             auth->restoreSession();
         }},
    };
    const QStringList bosDevices{installID, u"bo-watch"_qs};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.way);
        // Each round first shows Ann's three devices, then signs her out.
        signInWithDevices();
        account.appear();
        ASSERT_TRUE(Wait::until([&] { return account.devices()->rowCount() == 3; }));
        account.disappear();
        auth->signOut();
        EXPECT_EQ(auth->devices().size(), 3) << "the manager keeps the list";
        // The rows are empty at once, and the empty-list state is not shown either, although the
        // manager still holds Ann's three devices.
        EXPECT_EQ(account.devices()->rowCount(), 0);
        EXPECT_FALSE(account.showsNoDevices());

        QStringList shown;
        // Records every token at each model reset, so even a brief showing of Ann's devices would
        // be caught.
        const auto note = [&] {
            for (const DeviceDTO &device : account.devices()->devices())
                shown << device.token;
        };
        const QMetaObject::Connection noting =
            QObject::connect(account.devices(), &QAbstractItemModel::modelReset, note);
        backend.script(u"GET"_qs, accountPath, accountReply(u"u-2"_qs));
        // Bo's list is held so the screen can be checked before it arrives.
        backend.script(u"GET"_qs, devicesPath, AuthManagerTest::devicesReply(bosDevices).held());
        const int lists = backend.count(u"GET"_qs, devicesPath);
        if (way.shownBefore)
            account.appear();
        way.begin();
        if (!way.shownBefore)
            account.appear();

        ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
        // Exactly one new device request goes out, and it carries Bo's token.
        EXPECT_EQ(backend.count(u"GET"_qs, devicesPath), lists + 1);
        EXPECT_EQ(backend.requestsTo(u"GET"_qs, devicesPath).last().header("authorization"),
                  "Bearer tok-2");
        EXPECT_TRUE(account.signedIn());
        // While Bo's list is pending, the screen shows neither rows nor the empty-list state.
        EXPECT_EQ(account.devices()->rowCount(), 0);
        EXPECT_FALSE(account.hasDevices());
        EXPECT_FALSE(account.showsNoDevices()) << "Bo's list has not arrived yet";

        backend.releaseHeld();
        ASSERT_TRUE(Wait::until([&] { return account.devices()->rowCount() == 2; }));
        EXPECT_EQ(row(*account.devices(), 1, AccountDeviceList::tokenRole), u"bo-watch"_qs);
        // Ann's phone and tablet never appeared at any reset. This install's token is shared by
        // both accounts, so it is not checked.
        EXPECT_FALSE(shown.contains(phoneToken));
        EXPECT_FALSE(shown.contains(tabletToken));
        // Disconnecting keeps the next round's resets out of this round's record.
        QObject::disconnect(noting);
        account.disappear();
        auth->signOut();
        backend.script(u"GET"_qs, devicesPath, AuthManagerTest::devicesReply(bosDevices));
    }
}

TEST_F(AccountViewModelTest, EachAlertHasItsTitleMessageAndDestructiveButton)
{
    signInWithDevices();
    struct Case {
        std::function<void()> ask;
        Alert alert;
        QString title;
        QString messageStart;
        QString confirm;
    };
    const std::vector<Case> cases{
        {[&] { account.askSignOut(); }, Alert::signOut, u"Sign out?"_qs,
         u"You'll need to sign in again to connect."_qs, u"Sign Out"_qs},
        {[&] { account.askDelete(); }, Alert::deleteAccount, u"Delete account?"_qs,
         u"Your account and all of its devices will be permanently deleted."_qs,
         u"Delete Account"_qs},
        {[&] { account.askRemove(phoneToken); }, Alert::removeDevice, u"Remove device?"_qs,
         u"\"Ann's iPhone\" will be removed from your account's device list."_qs, u"Remove"_qs},
    };
    // Each case opens its alert, checks its texts, then closes it without confirming.
    for (const Case &c : cases) {
        c.ask();
        EXPECT_EQ(account.alert(), c.alert);
        EXPECT_TRUE(account.showsAlert());
        EXPECT_EQ(account.alertTitle(), c.title);
        EXPECT_TRUE(account.alertMessage().startsWith(c.messageStart))
            << account.alertMessage().toStdString();
        EXPECT_EQ(account.alertConfirmTitle(), c.confirm);
        account.closeAlert();
        EXPECT_FALSE(account.showsAlert());
        // Closing the alert also drops the device that was waiting to be removed.
        EXPECT_FALSE(account.confirmRemove().has_value());
    }
    // Because no alert was confirmed, nothing was removed and the user is still signed in.
    EXPECT_TRUE(backend.requestsTo(u"POST"_qs, removePath).isEmpty());
    EXPECT_TRUE(auth->isAuthenticated());
}

TEST_F(AccountViewModelTest, ConfirmedRemovalDisablesEveryRemoveButtonUntilTheManagerReturns)
{
    signInWithDevices();
    // The removal is held. The device reply with two rows serves the reload after the removal.
    backend.script(u"POST"_qs, removePath, FakeReply::json({}).held());
    backend.script(
        u"GET"_qs, devicesPath,
        devicesReply(QJsonArray{
            QJsonObject{{"token", installID}, {"platform", "macOS"}, {"isCurrent", true}},
            QJsonObject{{"token", tabletToken}, {"isCurrent", false}}}));
    AccountDeviceList &list = *account.devices();

    account.askRemove(phoneToken);
    // Confirming closes the alert and marks the device as being removed straight away, before any
    // reply.
    account.confirmAlert();
    EXPECT_FALSE(account.showsAlert());
    EXPECT_FALSE(account.confirmRemove().has_value());
    EXPECT_EQ(account.removingToken(), phoneToken);
    // Only the phone's row shows as removing, but every remove button, the current device's
    // included, is disabled.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row(list, i, AccountDeviceList::removingRole), i == 1);
        EXPECT_EQ(row(list, i, AccountDeviceList::removeEnabledRole), false);
    }
    EXPECT_TRUE(account.deleteEnabled()) << "a removal does not hold up a deletion";

    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    EXPECT_EQ(backend.requestsTo(u"POST"_qs, removePath).last().json(),
              (QJsonObject{{"appAccountToken", phoneToken}}));
    backend.releaseHeld();
    // Once the removal finishes, the list is reloaded to two rows and the buttons are enabled
    // again.
    ASSERT_TRUE(Wait::until([&] { return !account.removingToken().has_value(); }));
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(row(list, 1, AccountDeviceList::removeEnabledRole), true);
}

TEST_F(AccountViewModelTest, AFailedRemovalKeepsTheRowAndEnablesTheButtonsAgain)
{
    signInWithDevices();
    // A failed removal still clears the removing state.
    backend.script(u"POST"_qs, removePath, FakeReply::error(500, u"Try later."_qs));
    account.askRemove(tabletToken);
    account.confirmAlert();
    ASSERT_TRUE(account.removingToken().has_value());
    ASSERT_TRUE(Wait::until([&] { return !account.removingToken().has_value(); }));
    // The tablet row stays, and its button is enabled again.
    EXPECT_EQ(account.devices()->rowCount(), 3);
    EXPECT_EQ(row(*account.devices(), 2, AccountDeviceList::removeEnabledRole), true);
}

TEST_F(AccountViewModelTest, ConfirmedSignOutSignsOutWithoutClosingTheScreen)
{
    signInWithDevices();
    QSignalSpy dismiss(&account, &AccountViewModel::dismissRequested);
    account.askSignOut();
    EXPECT_TRUE(auth->isAuthenticated()) << "asking changes nothing";

    // Sign-out takes effect at once, with no backend reply to wait for.
    account.confirmAlert();
    EXPECT_FALSE(auth->isAuthenticated());
    EXPECT_FALSE(account.signedIn());
    EXPECT_EQ(account.initials(), u"?"_qs);
    // Queued events are processed first, so any late dismissal would be counted.
    Wait::drain();
    EXPECT_EQ(dismiss.count(), 0);
}

TEST_F(AccountViewModelTest, ConfirmedDeletionClosesTheScreenOnlyOnceTheBackendDeleted)
{
    signInWithDevices();
    QSignalSpy dismiss(&account, &AccountViewModel::dismissRequested);
    // Two DELETE replies are used in order: the first fails, the second is held until released.
    backend.script(u"DELETE"_qs, accountPath,
                   {FakeReply::error(500, u"Try later."_qs), FakeReply::json({}).held()});

    account.askDelete();
    account.confirmAlert();
    // Deleting is set at once on confirming.
    EXPECT_TRUE(account.deleting());
    ASSERT_TRUE(Wait::until([&] { return !account.deleting(); }));
    // After the failure the user stays signed in, deleting is possible again and the screen stays
    // open.
    EXPECT_TRUE(account.deleteEnabled());
    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_EQ(dismiss.count(), 0);

    account.askDelete();
    account.confirmAlert();
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(account.deleting());
    EXPECT_FALSE(account.deleteEnabled());
    EXPECT_EQ(dismiss.count(), 0);
    backend.releaseHeld();
    // The screen is dismissed only after the backend deletes the account, and by then the user is
    // signed out.
    ASSERT_TRUE(Wait::until([&] { return dismiss.count() == 1; }));
    EXPECT_FALSE(account.deleting());
    EXPECT_FALSE(auth->isAuthenticated());
}

TEST_F(AccountViewModelTest, OneSheetAtATimeOpensAndCloses)
{
    const std::vector<std::pair<std::function<void()>, Sheet>> cases{
        {[&] { account.openEditName(); }, Sheet::editName},
        {[&] { account.openAddEmail(); }, Sheet::addEmail},
        {[&] { account.openSignIn(); }, Sheet::signIn},
    };
    // Each open sets exactly one sheet, so only its shows flag is true, and closeSheet returns to
    // none.
    for (const auto &[open, sheet] : cases) {
        open();
        EXPECT_EQ(account.sheet(), sheet);
        EXPECT_EQ(account.showsEditName(), sheet == Sheet::editName);
        EXPECT_EQ(account.showsAddEmail(), sheet == Sheet::addEmail);
        EXPECT_EQ(account.showsSignIn(), sheet == Sheet::signIn);
        account.closeSheet();
        EXPECT_EQ(account.sheet(), Sheet::none);
    }
}

TEST_F(AccountViewModelTest, AChangeOfLanguageRenewsEveryText)
{
    signInWithDevices();
    // The removal alert is left open so its texts are renewed too.
    account.askRemove(phoneToken);
    QSignalSpy texts(&account, &AccountViewModel::textsChanged);
    QSignalSpy profile(&account, &AccountViewModel::profileChanged);
    QSignalSpy alert(&account, &AccountViewModel::alertTextsChanged);
    // One dataChanged signal covers every row, because each row's texts change.
    QSignalSpy rows(account.devices(), &QAbstractItemModel::dataChanged);

    const LanguageScope german(AppLanguage::de);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(profile.count(), 1);
    EXPECT_EQ(alert.count(), 1);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(account.signOutTitle(), u"Abmelden"_qs);
    EXPECT_EQ(account.alertTitle(), u"Gerät entfernen?"_qs);
    EXPECT_EQ(account.providersText(), u"Angemeldet mit E-Mail"_qs);
    // The row's remove label is rebuilt in German from the same device label.
    EXPECT_EQ(row(*account.devices(), 1, AccountDeviceList::removeNameRole),
              u"Ann's iPhone entfernen"_qs);
}
