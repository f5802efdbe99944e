/*
 * Tests the edit-name and add-email sheet models, each bound to the fixture's auth manager through
 * setAuth and driven against a scripted fake backend. A test sets text through the setters, reads
 * the enabled flags, and calls save, send or verify. It then waits with Wait::until for a backend
 * request, an error text or a dismissRequested signal. Held replies keep a request open so the
 * manager's busy state can be observed, and releaseHeld lets it finish. The sheets read the
 * manager's error message and attach state, so the tests check what appear, disappear and cancel
 * clear or reset.
 */
#include "AccountFixture.h"
#include "accounts/AddEmailSheetModel.h"
#include "accounts/EditNameSheetModel.h"
#include "support/LanguageScope.h"

#include <QSignalSpy>

namespace {

// Holds the reply of the next request to `path` until released: the manager stays busy.
void holdNext(FakeBackend &backend, const QString &path)
{
    // The scripted body reports success, so the request succeeds once released; only the held flag
    // keeps the manager busy until then.
    backend.script(u"POST"_qs, path, FakeReply::json({{"ok", true}}).held());
}

} // namespace

class EditNameSheetTest : public AccountTest {
protected:
    // Binding in the constructor lets the sheet read the manager's busy state, current user and
    // error message in every test of this fixture.
    EditNameSheetTest() { sheet.setAuth(auth.get()); }

    EditNameSheetModel sheet;
};

TEST_F(EditNameSheetTest, SaveNeedsTwoCharactersBetweenTheBlanksAndAnIdleManager)
{
    // clang-format off
    const std::vector<std::pair<QString, bool>> cases{
        {u""_qs,         false},
        {u" a "_qs,      false},
        {u"\ta\t"_qs,    false},
        {u"ab"_qs,       true},
        {u"  ab  "_qs,   true},
        {u"a b"_qs,      true},
        {u"a\n"_qs,      true},  // line breaks are not trimmed here
        {u"👩‍💻"_qs,       false},
        {u"👩‍💻👩‍💻"_qs,     true},
        {u"é"_qs,        false},
    };
    // clang-format on
    for (const auto &[name, enabled] : cases) {
        // The table pins the trimming and length rule. Spaces and tabs at both ends are dropped,
        // but a trailing line break is kept, so "a\n" counts two characters. One emoji sequence
        // fails and two pass, so the count goes by visible character, not by UTF-16 unit.
        sheet.setName(name);
        EXPECT_EQ(sheet.saveEnabled(), enabled) << name.toStdString();
    }

    signInByEmail();
    holdNext(backend, profilePath);
    // The update is started on the manager directly, not through the sheet, so the disabled button
    // below must come from the manager's busy state.
    auth->startUpdateDisplayName(u"Ann Lee"_qs);
    // Waiting until the backend holds the request makes sure the manager is actually busy before
    // the flags are read.
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    sheet.setName(u"Ann Lee"_qs);
    EXPECT_TRUE(sheet.busy());
    // "Ann Lee" passes the length rule, so only the busy manager can disable saving here.
    EXPECT_FALSE(sheet.saveEnabled());
    // Releasing lets the pending update finish within the test.
    backend.releaseHeld();
}

TEST_F(EditNameSheetTest, AppearingFillsTheCurrentNameAndClearsTheError)
{
    // Before sign-in there is no current user, so appearing fills an empty name.
    sheet.appear();
    EXPECT_EQ(sheet.name(), QString());

    signInByEmail();
    // A leftover error from an earlier action must be cleared both on the sheet and in the manager
    // when the sheet appears.
    auth->setErrorMessage(u"Old text."_qs);
    sheet.appear();
    EXPECT_EQ(sheet.name(), u"Ann"_qs);
    EXPECT_FALSE(sheet.showsError());
    EXPECT_FALSE(auth->errorMessage().has_value());
}

TEST_F(EditNameSheetTest, ASavedNameClosesTheSheetAndARefusedOneShowsTheManagersText)
{
    signInByEmail();
    QSignalSpy dismiss(&sheet, &AccountSheetModel::dismissRequested);

    // "a\n" passes the sheet's own check because the line break is not trimmed, but the manager
    // refuses it, and the sheet shows the manager's text.
    sheet.setName(u"a\n"_qs);
    sheet.save();
    ASSERT_TRUE(Wait::until([&] { return sheet.showsError(); }));
    EXPECT_EQ(sheet.errorText(), u"Name must be at least 2 characters."_qs);
    // The typed name is left untouched after a refusal so it can be corrected.
    EXPECT_EQ(sheet.name(), u"a\n"_qs);
    EXPECT_EQ(dismiss.count(), 0);

    QJsonObject renamed = userJson();
    renamed[u"displayName"_qs] = u"Ann Lee"_qs;
    // The reply carries the renamed user so the manager's current user can be checked afterwards.
    backend.script(u"POST"_qs, profilePath, userReply(renamed));
    sheet.setName(u"  Ann Lee "_qs);
    sheet.save();
    ASSERT_TRUE(Wait::until([&] { return dismiss.count() == 1; }));
    // The request body holds the trimmed name, so the spaces at both ends are removed before
    // sending.
    EXPECT_EQ(backend.requestsTo(u"POST"_qs, profilePath).last().json(),
              (QJsonObject{{"displayName", "Ann Lee"}}));
    EXPECT_EQ(auth->currentUser()->displayName, u"Ann Lee"_qs);
}

TEST_F(EditNameSheetTest, TextsAreLookedUp)
{
    EXPECT_EQ(sheet.title(), u"Edit Name"_qs);
    EXPECT_EQ(sheet.cancelTitle(), u"Cancel"_qs);
    EXPECT_EQ(sheet.placeholder(), u"Display name"_qs);
    EXPECT_EQ(sheet.saveTitle(), u"Save"_qs);
    EXPECT_EQ(sheet.explanation(),
              u"Your display name is how you appear in the app. Make it yours."_qs);
}

class AddEmailSheetTest : public AccountTest {
protected:
    AddEmailSheetTest()
    {
        sheet.setAuth(auth.get());
        signInByEmail();
    }

    // Scripts a successful attach request, types an address and sends it, then waits for the code
    // step. Because ASSERT in a void helper only returns from the helper, callers run on even if
    // the step is never reached.
    void reachAttachCodeStep(const QString &typed = u"  Bea@Example.ORG "_qs)
    {
        backend.script(u"POST"_qs, attachRequestPath, FakeReply::json({{"ok", true}}));
        sheet.setEmail(typed);
        sheet.send();
        ASSERT_TRUE(Wait::until([&] { return sheet.codeStep(); }));
    }

    AddEmailSheetModel sheet;
};

TEST_F(AddEmailSheetTest, ButtonsFollowTheAtSignTheFourCharacterCodeAndTheManager)
{
    // clang-format off
    const std::vector<std::pair<QString, bool>> emails{
        {u""_qs, false}, {u"ann"_qs, false}, {u"@"_qs, true}, {u"ann@example"_qs, true},
    };
    // The verify button needs four characters after trimming spaces and tabs. Inner spaces count,
    // so "1 23" passes, and letters and longer codes are accepted too. For the address, a single
    // "@" is enough to enable sending.
    const std::vector<std::pair<QString, bool>> codes{
        {u""_qs, false}, {u"123"_qs, false}, {u" 123 "_qs, false}, {u"\t123\t"_qs, false},
        {u"1234"_qs, true}, {u"1 23"_qs, true}, {u"abcd"_qs, true}, {u"12345678"_qs, true},
    };
    // clang-format on
    for (const auto &[email, enabled] : emails) {
        sheet.setEmail(email);
        EXPECT_EQ(sheet.sendEnabled(), enabled) << email.toStdString();
    }
    for (const auto &[code, enabled] : codes) {
        sheet.setCode(code);
        EXPECT_EQ(sheet.verifyEnabled(), enabled) << code.toStdString();
    }

    // The attach request is held so both buttons can be checked while the manager is busy.
    holdNext(backend, attachRequestPath);
    sheet.setEmail(u"bea@example.org"_qs);
    sheet.send();
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    EXPECT_FALSE(sheet.sendEnabled());
    EXPECT_FALSE(sheet.verifyEnabled());
    backend.releaseHeld();
    ASSERT_TRUE(Wait::until([&] { return !auth->isBusy(); }));
    // Verify turns on again with the last code from the table, "12345678", which is still set.
    EXPECT_TRUE(sheet.verifyEnabled());
}

TEST_F(AddEmailSheetTest, TheCodeStepNamesTheAddressAsTheManagerKeepsIt)
{
    EXPECT_FALSE(sheet.codeStep());
    reachAttachCodeStep();
    EXPECT_EQ(backend.requestsTo(u"POST"_qs, attachRequestPath).last().json(),
              (QJsonObject{{"email", "bea@example.org"}}));
    // The explanation names the address the manager keeps, in its normalized form, not the typed
    // text.
    EXPECT_EQ(sheet.codeExplanation(), u"Enter the 6-digit code we sent to bea@example.org."_qs);
    EXPECT_EQ(sheet.codePlaceholder(), u"123456"_qs);
}

TEST_F(AddEmailSheetTest, ARefusedAddressStaysAtTheAddressStepWithTheTypedText)
{
    // "bea@example" passes the sheet's "@" check but is refused before any request reaches the
    // backend, as the empty request list below shows.
    sheet.setEmail(u"bea@example"_qs);
    sheet.send();
    ASSERT_TRUE(Wait::until([&] { return sheet.showsError(); }));
    EXPECT_EQ(sheet.errorText(), u"Enter a valid email address."_qs);
    EXPECT_FALSE(sheet.codeStep());
    EXPECT_EQ(sheet.email(), u"bea@example"_qs);
    EXPECT_TRUE(backend.requestsTo(u"POST"_qs, attachRequestPath).isEmpty());
}

TEST_F(AddEmailSheetTest, AWrongCodeShowsTheTextAndADifferentAddressStartsOver)
{
    reachAttachCodeStep();
    QSignalSpy dismiss(&sheet, &AccountSheetModel::dismissRequested);
    // The 400 reply's message is shown as the error text word for word.
    backend.script(u"POST"_qs, attachVerifyPath, FakeReply::error(400, u"Invalid code."_qs));
    sheet.setCode(u"0000"_qs);
    sheet.verify();
    ASSERT_TRUE(Wait::until([&] { return sheet.showsError(); }));
    EXPECT_EQ(sheet.errorText(), u"Invalid code."_qs);
    EXPECT_TRUE(sheet.codeStep());
    EXPECT_EQ(dismiss.count(), 0);

    // Going back to the address step clears the code and the error but keeps the typed address.
    sheet.useDifferentEmail();
    EXPECT_FALSE(sheet.codeStep());
    EXPECT_FALSE(sheet.showsError());
    EXPECT_EQ(sheet.code(), QString());
    EXPECT_EQ(sheet.email(), u"  Bea@Example.ORG "_qs);
    // With no pending address left, the typed text is inserted as is, with its spaces and
    // capitals.
    EXPECT_EQ(sheet.codeExplanation(), u"Enter the 6-digit code we sent to   Bea@Example.ORG ."_qs)
        << "without a pending address the typed one is named";
}

TEST_F(AddEmailSheetTest, AVerifiedCodeClosesTheSheet)
{
    reachAttachCodeStep();
    QSignalSpy dismiss(&sheet, &AccountSheetModel::dismissRequested);
    backend.script(u"POST"_qs, attachVerifyPath, tokenReply(u"tok-2"_qs));
    // The code is trimmed before sending, and the body pairs it with the normalized pending
    // address.
    sheet.setCode(u" 123456 "_qs);
    sheet.verify();
    ASSERT_TRUE(Wait::until([&] { return dismiss.count() == 1; }));
    EXPECT_EQ(backend.requestsTo(u"POST"_qs, attachVerifyPath).last().json(),
              (QJsonObject{{"email", "bea@example.org"}, {"code", "123456"}}));
    EXPECT_FALSE(sheet.codeStep());
}

TEST_F(AddEmailSheetTest, AppearingClearsTheErrorAndGoingAwayOrCancelResetsTheAttachFlow)
{
    reachAttachCodeStep();
    auth->setErrorMessage(u"Old text."_qs);
    // Appearing clears the old error but leaves the sheet at the code step.
    sheet.appear();
    EXPECT_FALSE(sheet.showsError());
    EXPECT_TRUE(sheet.codeStep()) << "appearing leaves the step alone";

    // Going away resets the manager's attach flow: nothing is awaiting a code and no address is
    // pending.
    sheet.disappear();
    EXPECT_FALSE(auth->attachAwaitingCode());
    EXPECT_FALSE(auth->pendingAttachEmail().has_value());

    reachAttachCodeStep();
    QSignalSpy dismiss(&sheet, &AccountSheetModel::dismissRequested);
    // Cancel both requests dismissal and resets the attach flow.
    sheet.cancel();
    EXPECT_EQ(dismiss.count(), 1);
    EXPECT_FALSE(auth->attachAwaitingCode());
}

TEST_F(EditNameSheetTest, ASaveGoesOnAfterTheSheetIsGone)
{
    signInByEmail();
    QJsonObject renamed = userJson();
    renamed[u"displayName"_qs] = u"Ann Lee"_qs;
    backend.script(u"POST"_qs, profilePath, userReply(renamed).held());
    {
        // This sheet is destroyed while its save request is still held by the backend.
        EditNameSheetModel closing;
        closing.setAuth(auth.get());
        closing.setName(u"Ann Lee"_qs);
        closing.save();
        ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
        closing.cancel();
    }
    // The reply arrives after the sheet is gone, and the manager still applies the new name.
    backend.releaseHeld();
    ASSERT_TRUE(Wait::until([&] { return !auth->isBusy(); }));
    EXPECT_EQ(auth->currentUser()->displayName, u"Ann Lee"_qs);
}

TEST_F(AddEmailSheetTest, TextsFollowTheLanguageButTheCodePlaceholder)
{
    // Switching the language emits textsChanged exactly once, so a view re-reads every text.
    QSignalSpy texts(&sheet, &AccountSheetModel::textsChanged);
    const LanguageScope german(AppLanguage::de);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(sheet.title(), u"E-Mail hinzufügen"_qs);
    EXPECT_EQ(sheet.cancelTitle(), u"Abbrechen"_qs);
    EXPECT_EQ(sheet.emailPlaceholder(), u"du@example.com"_qs);
    // The code placeholder stays "123456" in German, while the other texts are translated.
    EXPECT_EQ(sheet.codePlaceholder(), u"123456"_qs);
    EXPECT_EQ(sheet.emailFieldName(), u"E-Mail"_qs);
    EXPECT_EQ(sheet.codeFieldName(), u"6-stelliger Code"_qs);
}
