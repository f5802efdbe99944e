/*
 * Checks the sign-in screen's view model against the account manager. A parameterised table of
 * states drives the step, enabling, opacity, error and guest-link properties. Further tests cover
 * texts and language switching, send and verify, the codeRejected, stateChanged and
 * dismissRequested signals, the different-email action, the provider buttons and continuing
 * without an account. Each test first brings the manager into a state through the fixture, then
 * attaches a fresh LoginViewModel with setAuth and reads its properties.
 */
#include "accounts/LoginViewModel.h"

#include "LoginFixture.h"
#include "core/LocalizationManager.h"
#include "platform/UserDefaults.h"

#include <QSignalSpy>

namespace {

enum class Step { email, code };

// One row of the state table. The inputs come first (step, busy, error, typed texts, sheet), then
// the expected enabling, opacities and guest link.
struct RuleCase {
    const char *name;
    Step step;
    bool busy;
    std::optional<QString> error;
    QString email;
    QString code;
    bool asSheet;

    bool sendEnabled;
    double sendOpacity;
    bool providersEnabled;
    bool verifyEnabled;
    double primaryOpacity;
    bool showsGuestLink;
};

// Lets GoogleTest print a failing parameter by its name instead of by its raw bytes.
void PrintTo(const RuleCase &c, std::ostream *out)
{
    *out << c.name;
}

const QString typed = QStringLiteral("ann@example.org");
// The table treats whitespace as typed text: spaces enable send, and spaces as a code enable
// verify.
const QString spaces = QStringLiteral("   ");
const QString sixDigits = QStringLiteral("123456");

// clang-format off
const std::vector<RuleCase> ruleCases{
    // name                              step         busy   error         email   code       sheet  send   opac  prov   verify prim  guest
    {"empty address dims send",          Step::email, false, {},           {},     {},        false, false, 0.4,  true,  false, 1.0,  true},
    {"typed address enables send",       Step::email, false, {},           typed,  {},        false, true,  1.0,  true,  false, 1.0,  true},
    {"spaces are not empty",             Step::email, false, {},           spaces, {},        false, true,  1.0,  true,  false, 1.0,  true},
    {"busy disables send and providers", Step::email, true,  {},           typed,  {},        false, false, 1.0,  false, false, 0.85, true},
    {"busy with no address",             Step::email, true,  {},           {},     {},        false, false, 0.4,  false, false, 0.85, true},
    {"as a sheet: no guest link",        Step::email, false, {},           typed,  {},        true,  true,  1.0,  true,  false, 1.0,  false},
    {"code step without a code",         Step::code,  false, {},           typed,  {},        false, true,  1.0,  true,  false, 1.0,  false},
    {"typed code enables verify",        Step::code,  false, {},           typed,  sixDigits, false, true,  1.0,  true,  true,  1.0,  false},
    {"a code of spaces enables verify",  Step::code,  false, {},           typed,  spaces,    false, true,  1.0,  true,  true,  1.0,  false},
    {"busy verifying",                   Step::code,  true,  {},           typed,  sixDigits, false, false, 1.0,  false, false, 0.85, false},
    {"code step in a sheet",             Step::code,  false, {},           typed,  sixDigits, true,  true,  1.0,  true,  true,  1.0,  false},
    {"an error keeps everything usable", Step::email, false, u"Nope."_qs,  typed,  {},        false, true,  1.0,  true,  false, 1.0,  true},
    {"an empty error text still shows",  Step::code,  false, QString(""),  typed,  {},        false, true,  1.0,  true,  false, 1.0,  false},
};
// clang-format on

class LoginRules : public LoginTest, public testing::WithParamInterface<RuleCase> {};

} // namespace

TEST_P(LoginRules, StepEnablingDimmingAndLinesFollowTheManagerAndTheTypedTexts)
{
    const RuleCase &c = GetParam();
    // Order matters: the manager reaches the code step and then goes busy before the view model
    // attaches, so setAuth must pick up the current state. Busy at the code step holds a verify;
    // otherwise it holds a send.
    if (c.step == Step::code)
        reachCodeStep();
    if (c.busy)
        c.step == Step::code ? holdVerifyRequest() : holdSendRequest();
    // An empty optional means no error. An empty string still counts as a shown error, as the last
    // row checks.
    auth->setErrorMessage(c.error);

    LoginViewModel login;
    login.setAuth(auth.get());
    login.setAsSheet(c.asSheet);
    login.setEmail(c.email);
    login.setCode(c.code);

    EXPECT_EQ(login.codeStep(), c.step == Step::code);
    EXPECT_EQ(login.busy(), c.busy);
    EXPECT_EQ(login.sendEnabled(), c.sendEnabled);
    // Example: in "busy with no address", the empty address gives send an opacity of 0.4, and
    // being busy gives the primary opacity 0.85.
    EXPECT_DOUBLE_EQ(login.sendOpacity(), c.sendOpacity);
    EXPECT_EQ(login.providersEnabled(), c.providersEnabled);
    EXPECT_EQ(login.verifyEnabled(), c.verifyEnabled);
    EXPECT_DOUBLE_EQ(login.primaryOpacity(), c.primaryOpacity);
    EXPECT_EQ(login.showsError(), c.error.has_value());
    EXPECT_EQ(login.errorText(), c.error.value_or(QString()));
    EXPECT_EQ(login.showsGuestLink(), c.showsGuestLink);
    // The close button follows asSheet alone, while the guest link needs both the email step and a
    // window.
    EXPECT_EQ(login.showsCloseButton(), c.asSheet);
}

INSTANTIATE_TEST_SUITE_P(States, LoginRules, testing::ValuesIn(ruleCases));

TEST_F(LoginTest, TextsFollowTheStepAndTheLanguageExceptTheFixedNames)
{
    LocalizationManager &localization = LocalizationManager::shared();
    const AppLanguage english = localization.language();
    LoginViewModel login;
    login.setAuth(auth.get());
    // The spy counts textsChanged, which must fire when the step changes and exactly once when the
    // language changes.
    QSignalSpy texts(&login, &LoginViewModel::textsChanged);

    EXPECT_EQ(login.subtitle(), u"Secure your connection in one tap"_qs);
    EXPECT_EQ(login.title(), u"Halvex VPN"_qs);
    EXPECT_EQ(login.orText(), u"or"_qs);
    EXPECT_EQ(login.codePlaceholder(), u"6-digit code"_qs);
    EXPECT_EQ(login.verifyTitle(), u"Verify & Sign In"_qs);
    EXPECT_EQ(login.differentEmailText(), u"Use a different email"_qs);
    EXPECT_EQ(login.guestLinkText(), u"Continue without account"_qs);
    EXPECT_EQ(login.termsText(), u"By continuing you agree to our Terms & Privacy Policy."_qs);
    // Only the domain part of the email placeholder is pinned.
    EXPECT_TRUE(login.emailPlaceholder().endsWith(u"@example.com"_qs));

    reachCodeStep();
    EXPECT_EQ(login.subtitle(), u"Enter the code we emailed you"_qs);
    EXPECT_GE(texts.count(), 1);

    const AppLanguage german = AppLanguage::fromCode(u"de"_qs).value();
    texts.clear();
    localization.setLanguage(german);
    EXPECT_EQ(texts.count(), 1);
    const QString key = u"Enter the code we emailed you"_qs;
    // The German subtitle must equal the translation of its English key and differ from that key,
    // while the brand and provider names stay fixed.
    EXPECT_EQ(login.subtitle(), LocalizationManager::translate(key, german));
    EXPECT_NE(login.subtitle(), key);
    EXPECT_EQ(login.title(), u"Halvex VPN"_qs);
    EXPECT_EQ(login.googleTitle(), u"Google"_qs);
    EXPECT_EQ(login.appleTitle(), u"Apple"_qs);
    // Restores the language read at the start, so later tests are unaffected.
    localization.setLanguage(english);
}

TEST_F(LoginTest, SendPassesTheAddressAsTypedEvenWhenEmpty)
{
    LoginViewModel login;
    login.setAuth(auth.get());

    // An empty address still goes to the manager, which rejects it with its own text and sends no
    // request.
    login.send();
    ASSERT_TRUE(Wait::until([&] { return login.showsError(); }));
    EXPECT_EQ(login.errorText(), u"Enter a valid email address."_qs);
    EXPECT_TRUE(backend.requests().isEmpty());

    backend.script(u"POST"_qs, u"/api/auth/email/request"_qs, FakeReply::json({{"ok", true}}));
    // A padded, mixed-case address reaches the backend trimmed and lower-cased.
    login.setEmail(u"  Ann@Example.org "_qs);
    login.send();
    ASSERT_TRUE(Wait::until([&] { return login.codeStep(); }));
    EXPECT_FALSE(login.showsError());
    EXPECT_EQ(backend.requests().last().json().value(u"email").toString(), u"ann@example.org"_qs);
}

TEST_F(LoginTest, VerifySignsInWithTheTypedCode)
{
    reachCodeStep();
    backend.script(u"POST"_qs, u"/api/auth/email/verify"_qs, tokenReply(u"tok-1"_qs));
    LoginViewModel login;
    login.setAuth(auth.get());
    // The padded code reaches the backend as the six digits without spaces.
    login.setCode(u" 123456 "_qs);

    login.verify();
    ASSERT_TRUE(Wait::until([&] { return auth->isAuthenticated(); }));
    EXPECT_EQ(
        backend.requestsTo(u"POST"_qs, u"/api/auth/email/verify"_qs).last().json().value(u"code"),
        u"123456"_qs);
    EXPECT_FALSE(auth->awaitingCode());
}

// Signed in, the screen is on its way out: it keeps showing the step and the progress it
// showed, whatever the account manager does meanwhile, until the user signs out.
TEST_F(LoginTest, SignedInTheScreenKeepsWhatItShowedUntilSignedOut)
{
    reachCodeStep();
    backend.script(u"POST"_qs, u"/api/auth/email/verify"_qs, tokenReply(u"tok-1"_qs));
    LoginViewModel login;
    login.setAuth(auth.get());
    const QString subtitle = login.subtitle();
    login.setCode(u"123456"_qs);
    QSignalSpy stateChanges(&login, &LoginViewModel::stateChanged);

    login.verify();
    // Waiting until the manager is no longer busy ensures the verify has fully ended, yet this
    // screen still reports the code step and busy.
    ASSERT_TRUE(Wait::until([&] { return auth->isAuthenticated() && !auth->isBusy(); }));
    EXPECT_FALSE(auth->awaitingCode());
    EXPECT_TRUE(login.codeStep());
    EXPECT_TRUE(login.busy());
    EXPECT_FALSE(login.showsGuestLink());
    EXPECT_EQ(login.subtitle(), subtitle);

    // A screen made for a signed-in user shows the account manager's step as it is then.
    LoginViewModel later;
    later.setAuth(auth.get());
    EXPECT_FALSE(later.codeStep());
    EXPECT_FALSE(later.busy());

    stateChanges.clear();
    // Sign-out releases the frozen screen: it returns to the email step and shows the guest link
    // again.
    auth->signOut();
    EXPECT_FALSE(login.codeStep());
    EXPECT_FALSE(login.busy());
    EXPECT_TRUE(login.showsGuestLink());
    EXPECT_GE(stateChanges.size(), 1);
}

TEST_F(LoginTest, OnlyAVerifyThatEndsWithoutSigningInHandsTheKeyboardBackToTheCode)
{
    reachCodeStep();
    LoginViewModel login;
    login.setAuth(auth.get());
    // codeRejected must fire for the failed verify only. It stays silent when an unrelated send
    // ends and when a later verify succeeds.
    QSignalSpy rejected(&login, &LoginViewModel::codeRejected);
    login.setCode(u"000000"_qs);

    backend.script(u"POST"_qs, u"/api/auth/email/verify"_qs,
                   FakeReply::error(400, u"Invalid or expired code."_qs));
    login.verify();
    // Both conditions are awaited, so the signal count is read after the failed verify has
    // finished.
    ASSERT_TRUE(Wait::until([&] { return login.showsError() && !login.busy(); }));
    EXPECT_EQ(rejected.size(), 1);

    // A request the screen's verify did not start says nothing when it ends.
    holdSendRequest();
    releaseRequest();
    ASSERT_TRUE(Wait::until([&] { return !login.busy(); }));
    EXPECT_EQ(rejected.size(), 1);

    backend.script(u"POST"_qs, u"/api/auth/email/verify"_qs, tokenReply(u"tok-1"_qs));
    login.setCode(u"123456"_qs);
    login.verify();
    ASSERT_TRUE(Wait::until([&] { return auth->isAuthenticated() && !auth->isBusy(); }));
    EXPECT_EQ(rejected.size(), 1);
}

TEST_F(LoginTest, UsingADifferentEmailEmptiesTheCodeKeepsTheAddressAndClearsTheError)
{
    reachCodeStep();
    LoginViewModel login;
    login.setAuth(auth.get());
    login.setEmail(typed);
    login.setCode(u"999"_qs);
    auth->setErrorMessage(u"Invalid code."_qs);

    // Returns the manager to the email step, empties the code and clears the error, while the
    // typed address stays.
    login.useDifferentEmail();

    EXPECT_TRUE(login.code().isEmpty());
    EXPECT_EQ(login.email(), typed);
    EXPECT_FALSE(login.codeStep());
    EXPECT_FALSE(login.showsError());
}

TEST_F(LoginTest, TheProviderButtonsStartTheirSignIns)
{
    // With the browser set to ignore, the Google flow stops once its page opens.
    browser.answer = ScriptedBrowser::Answer::ignore;
    const QWindow window; // the sign-in pages open over the application's window
    LoginViewModel login;
    login.setAuth(auth.get());

    login.signInWithApple();
    // The Apple request is counted at once, but the Google page opens asynchronously, hence the
    // wait.
    EXPECT_EQ(apple.requests.size(), 1);
    login.signInWithGoogle();
    EXPECT_TRUE(Wait::until([&] { return browser.opened.size() == 1; }));
}

TEST_F(LoginTest, GoingOnWithoutAnAccountEntersTheAppAndLeavesTheManagerAlone)
{
    LoginViewModel login;
    login.setAuth(auth.get());
    login.setModel(&model());
    ASSERT_FALSE(model().hasEnteredApp());

    // Entering as a guest marks both the model and the stored flag as entered, without signing in
    // or contacting the backend.
    login.continueWithoutAccount();

    EXPECT_TRUE(model().hasEnteredApp());
    EXPECT_TRUE(UserDefaults::standard().boolValue(u"hasEnteredApp"_qs));
    EXPECT_FALSE(auth->isAuthenticated());
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(LoginTest, OnlyTheSheetAsksToCloseAndOnlyWhenSignedIn)
{
    for (const bool asSheet : {false, true}) {
        SCOPED_TRACE(asSheet ? "sheet" : "window");
        LoginViewModel login;
        login.setAuth(auth.get());
        login.setAsSheet(asSheet);
        QSignalSpy dismiss(&login, &LoginViewModel::dismissRequested);

        // Signing in makes a sheet emit dismissRequested once and a window emit nothing. Signing
        // out afterwards adds no further signal.
        signInByEmail();
        EXPECT_EQ(dismiss.count(), asSheet ? 1 : 0);
        auth->signOut();
        Wait::drain();
        EXPECT_EQ(dismiss.count(), asSheet ? 1 : 0);
    }
}
