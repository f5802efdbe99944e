/*
 * Tests the Google and Apple sign-in paths of the account manager against the fixture's fakes.
 * Google tests run signInWithGoogle to its end and then check the busy and error events, the
 * browser parameters, the form sent to the identity service and the body posted to the backend
 * exchange. Apple tests drive the scripted controller: signInWithApple records a request and a
 * coordinator, and the test then calls that coordinator's completion methods by hand. Some cases
 * build their own AuthManager from other services to reach failures or absent parts that the
 * fixture doesn't set up.
 */
#include "AuthManagerFixture.h"
#include "core/SessionStore.h"

#include <QGuiApplication>
#include <QUrlQuery>

namespace {

// The backend endpoint that takes the identity service's ID token and answers with the app's own
// token and user.
const QString exchangePath = QStringLiteral("/api/auth/firebase");

// Sorting gives a fixed order, so the result can be compared with the alphabetically written
// expected lists.
QStringList keys(const QJsonObject &object)
{
    QStringList names = object.keys();
    names.sort();
    return names;
}

} // namespace

class AuthManagerProvidersTest : public AuthManagerTest {
protected:
    // By default the identity sign-in succeeds with "firebase-id-token", Google hands back both
    // tokens, and the exchange answers with token "tok-g"; cases re-script any step they need to
    // fail.
    AuthManagerProvidersTest()
    {
        identity.scriptSignIn(QStringLiteral("firebase-id-token"));
        identity.scriptGoogleTokens(QStringLiteral("google-id"), QStringLiteral("google-access"));
        backend.script(QStringLiteral("POST"), exchangePath, tokenReply(QStringLiteral("tok-g")));
    }

    // The fake service records the sign-in call as JSON whose postBody field is a URL-encoded
    // form, so it is parsed as a query to read id_token, access_token or nonce from the latest
    // call.
    QUrlQuery identityPostBody() const
    {
        return QUrlQuery(
            identity.server.requestsTo(QStringLiteral("POST"), FakeIdentityService::signInPath)
                .last()
                .json()
                .value(QStringLiteral("postBody"))
                .toString());
    }
    QJsonObject exchangeBody() const
    {
        // Takes the latest exchange body; callers use it only after at least one exchange request
        // was made.
        return backend.requestsTo(QStringLiteral("POST"), exchangePath).last().json();
    }

    // Being a member, this top-level window exists for every test in this class, giving the Google
    // flow a window to present from.
    QWindow window;
};

TEST_F(AuthManagerProvidersTest, GoogleSignInExchangesTheIdentityTokenAndSignsIn)
{
    // A prior message lets the expected "error:none" prove that the flow clears it when it starts.
    auth->setErrorMessage(QStringLiteral("earlier"));
    events.clear();

    run(auth->signInWithGoogle());

    // Success sets no new message, so only the clearing comes between busy and idle.
    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("error:none"),
                                   QStringLiteral("idle")}));
    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_EQ(auth->token(), QStringLiteral("tok-g"));
    EXPECT_EQ(SessionStore::loadToken(), QStringLiteral("tok-g"));
    EXPECT_EQ(browser.parameter(QStringLiteral("client_id")),
              QStringLiteral("client-1.apps.example"));
    EXPECT_EQ(identityPostBody().queryItemValue(QStringLiteral("id_token")),
              QStringLiteral("google-id"));
    EXPECT_EQ(identityPostBody().queryItemValue(QStringLiteral("access_token")),
              QStringLiteral("google-access"));

    const RecordedRequest exchange =
        backend.requestsTo(QStringLiteral("POST"), exchangePath).last();
    // The exchange carries no authorization header; its body holds only the identity-service token
    // and the installation's appAccountToken.
    EXPECT_FALSE(exchange.hasHeader("authorization"));
    EXPECT_EQ(exchange.json(),
              (QJsonObject{{QStringLiteral("idToken"), QStringLiteral("firebase-id-token")},
                           {QStringLiteral("appAccountToken"), installID}}));

    // With an empty app account token the field is left out entirely, leaving idToken as the only
    // key.
    auth->setAppAccountToken(QString());
    run(auth->signInWithGoogle());
    EXPECT_EQ(keys(exchangeBody()), QStringList{QStringLiteral("idToken")});

    // Signing out of the manager also signs out the Google client, so it has no current user
    // afterwards.
    auth->signOut();
    EXPECT_FALSE(google.currentUser().has_value());
}

TEST_F(AuthManagerProvidersTest, GoogleWithoutConfigurationShowsTheTextAndStaysIdle)
{
    // An app with an empty client ID and no app at all must give the same text, with no busy or
    // idle events and no browser opened.
    const struct {
        std::optional<QString> clientID; // none: no app at all
    } cases[] = {{QString()}, {std::nullopt}};
    for (const auto &c : cases) {
        if (c.clientID) {
            IdentityServiceOptions options = *identityClient.defaultApp();
            options.clientID = *c.clientID;
            identityClient.configure(options);
        } else {
            identityClient.configure(std::nullopt);
        }
        events.clear();
        run(auth->signInWithGoogle());
        EXPECT_EQ(events,
                  QStringList{QStringLiteral("error:Google sign-in isn't configured yet.")});
        // Clearing the message lets the next case's events start from nothing.
        auth->setErrorMessage(std::nullopt);
    }
    EXPECT_TRUE(browser.opened.isEmpty());
}

// Without the fixture no QWindow exists; with nothing to present from, signInWithGoogle returns
// without going busy, setting an error or opening the browser.
TEST(AuthManagerGoogle, WithoutAWindowNothingHappens)
{
    ASSERT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
    QNetworkAccessManager network;
    IdentityServiceClient identity(network);
    IdentityServiceOptions options;
    options.clientID = QStringLiteral("client-1");
    identity.configure(options);
    ScriptedBrowser browser;
    GoogleSignInClient google(network, Clock::system(), browser.opener());
    // Only the identity and Google services are given; the Apple controller is null and the
    // host-name function is empty.
    AuthManager auth(AuthManager::Services{&identity, &google, nullptr, {}});

    Wait::result(auth.signInWithGoogle());

    EXPECT_FALSE(auth.isBusy());
    EXPECT_FALSE(auth.errorMessage().has_value());
    EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(AuthManagerProvidersTest, GoogleOutcomesAndTheirTexts)
{
    // Each case fails at a different step: the browser denies, Google returns an empty ID token,
    // the identity service refuses, or the backend refuses; only the denial shows no text.
    const struct {
        ScriptedBrowser::Answer answer;
        QString googleIDToken;
        std::optional<FakeReply> identityRefusal;
        std::optional<FakeReply> exchangeRefusal;
        std::optional<QString> text; // none: a cancellation, which shows nothing
    } cases[] = {
        {ScriptedBrowser::Answer::deny, QStringLiteral("google-id"), {}, {}, std::nullopt},
        {ScriptedBrowser::Answer::approve,
         QString(),
         {},
         {},
         QStringLiteral("Google sign-in failed. Please try again.")},
        {ScriptedBrowser::Answer::approve,
         QStringLiteral("google-id"),
         FakeIdentityService::serviceError(400, QStringLiteral("USER_DISABLED")),
         {},
         QStringLiteral("The user account has been disabled by an administrator.")},
        {ScriptedBrowser::Answer::approve,
         QStringLiteral("google-id"),
         {},
         FakeReply::error(401, QStringLiteral("Invalid identity token")),
         QStringLiteral("Invalid identity token")},
    };
    for (const auto &c : cases) {
        browser.answer = c.answer;
        // Every step is scripted anew in each case, with a success reply wherever the case has no
        // refusal, so every case runs up to its own failing step.
        identity.scriptGoogleTokens(c.googleIDToken, QStringLiteral("google-access"));
        identity.server.script(QStringLiteral("POST"), FakeIdentityService::signInPath,
                               c.identityRefusal.value_or(FakeReply::json(
                                   {{QStringLiteral("localId"), QStringLiteral("uid-1")},
                                    {QStringLiteral("idToken"), QStringLiteral("firebase-id")},
                                    {QStringLiteral("refreshToken"), QStringLiteral("r")},
                                    {QStringLiteral("expiresIn"), QStringLiteral("3600")}})));
        backend.script(QStringLiteral("POST"), exchangePath,
                       c.exchangeRefusal.value_or(tokenReply(QStringLiteral("tok-g"))));
        auth->setErrorMessage(QStringLiteral("earlier"));
        events.clear();

        run(auth->signInWithGoogle());

        QStringList expected{QStringLiteral("busy"), QStringLiteral("error:none")};
        if (c.text)
            expected << QStringLiteral("error:") + *c.text;
        expected << QStringLiteral("idle");
        // The expected text, or "cancelled", names the failing case in the failure output.
        EXPECT_EQ(events, expected) << c.text.value_or(QStringLiteral("cancelled")).toStdString();
        EXPECT_FALSE(auth->isAuthenticated());
    }
}

// With no base URL the identity sign-in still happens exactly once, and only then does the
// exchange fail with its text, before any backend request is made.
TEST_F(AuthManagerProvidersTest, ExchangeWithoutBaseURLFailsAfterTheIdentitySignIn)
{
    auth->setBaseURL(std::nullopt);

    run(auth->signInWithGoogle());

    EXPECT_EQ(auth->errorMessage(), QStringLiteral("Server wallet not configured."));
    EXPECT_FALSE(auth->isBusy());
    EXPECT_EQ(identity.server.count(QStringLiteral("POST"), FakeIdentityService::signInPath), 1);
    EXPECT_TRUE(backend.requests().isEmpty());
}

// The two cases order the steps: with a good token refresh the missing base URL is reported, but a
// failed refresh reports its own text first, so the token fetch comes before the base URL check.
TEST_F(AuthManagerProvidersTest, MissingBaseURLIsReportedOnlyAfterTheIDTokenFetch)
{
    const struct {
        FakeReply refresh;
        const char *text;
    } cases[] = {
        {FakeReply::json({{QStringLiteral("id_token"), QStringLiteral("fresh")},
                          {QStringLiteral("refresh_token"), QStringLiteral("r")},
                          {QStringLiteral("expires_in"), QStringLiteral("3600")}}),
         "Server wallet not configured."},
        {FakeIdentityService::serviceError(400, QStringLiteral("TOKEN_EXPIRED")),
         "The user's credential is no longer valid. The user must sign in again."},
    };
    auth->setBaseURL(std::nullopt);
    for (const auto &c : cases) {
        // An ID token about to expire makes the fetch a request of its own.
        identity.scriptSignIn(QStringLiteral("firebase-id-token"), QStringLiteral("uid-1"), 0);
        identity.server.script(QStringLiteral("POST"), FakeIdentityService::refreshPath, c.refresh);
        const int fetches =
            identity.server.count(QStringLiteral("POST"), FakeIdentityService::refreshPath);

        run(auth->signInWithGoogle());

        // Each case adds exactly one refresh request, counted against the total taken before the
        // call.
        EXPECT_EQ(identity.server.count(QStringLiteral("POST"), FakeIdentityService::refreshPath),
                  fetches + 1);
        EXPECT_EQ(auth->errorMessage(), QString::fromUtf8(c.text));
        EXPECT_FALSE(auth->isBusy());
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

// Silence needs both the Google client's domain and its canceled code: the same code in another
// domain, or another code in that domain, shows the error's text.
TEST_F(AuthManagerProvidersTest, OnlyTheGoogleClientsCancellationIsSilentAlsoFromTheExchange)
{
    // The identity service stands in for any step of the exchange that fails.
    class FailingIdentityService final : public IdentityService {
    public:
        // defaultApp comes from the fixture's configured client, so the Google flow reaches
        // signIn, which then throws the given error.
        FailingIdentityService(const IdentityService &configured, std::exception_ptr error)
            : m_configured(configured)
            , m_error(std::move(error))
        {
        }
        std::optional<IdentityServiceOptions> defaultApp() const override
        {
            return m_configured.defaultApp();
        }
        QCoro::Task<IdentityUser> signIn(IdentityCredential) override
        {
            std::rethrow_exception(m_error);
        }
        // These two members do nothing, since no flow gets past signIn.
        QCoro::Task<QString> idToken(IdentityUser, bool) override { co_return QString(); }
        void signOut() override {}

    private:
        const IdentityService &m_configured;
        std::exception_ptr m_error;
    };
    const struct {
        DomainError error;
        std::optional<QString> text; // none: silent
    } cases[] = {
        {GoogleSignInError(GoogleSignInError::canceled, QStringLiteral("Cancelled")), std::nullopt},
        {GoogleSignInError(GoogleSignInError::unknown, QStringLiteral("Google text")),
         QStringLiteral("Google text")},
        {DomainError(QStringLiteral("other.domain"), GoogleSignInError::canceled,
                     QStringLiteral("Other text")),
         QStringLiteral("Other text")},
    };
    for (const auto &c : cases) {
        // A fresh manager per case, with its own event list, keeps cases from sharing busy or
        // error state.
        FailingIdentityService failing(identityClient, std::make_exception_ptr(c.error));
        AuthManager manager(AuthManager::Services{&failing, &google, &apple, {}});
        manager.setBaseURL(backend.baseUrl());
        manager.setErrorMessage(QStringLiteral("earlier"));
        QStringList seen;
        QObject::connect(&manager, &AuthManager::isBusyChanged, &manager, [&] {
            seen << (manager.isBusy() ? QStringLiteral("busy") : QStringLiteral("idle"));
        });
        QObject::connect(&manager, &AuthManager::errorMessageChanged, &manager, [&] {
            seen << QStringLiteral("error:") + manager.errorMessage().value_or("none");
        });

        run(manager.signInWithGoogle());

        QStringList expected{QStringLiteral("busy"), QStringLiteral("error:none")};
        if (c.text)
            expected << QStringLiteral("error:") + *c.text;
        expected << QStringLiteral("idle");
        EXPECT_EQ(seen, expected) << c.error.domain().toStdString();
    }
    // No case gets as far as the backend exchange.
    EXPECT_TRUE(backend.requests().isEmpty());
}

// signInWithApple only sends the request; it doesn't go busy. The request asks for full name then
// e-mail and carries sha256Hex of the coordinator's 32-character raw nonce.
TEST_F(AuthManagerProvidersTest, SignInWithAppleAsksForNameAndEmailWithTheHashedNonce)
{
    auth->signInWithApple();

    ASSERT_EQ(apple.requests.size(), 1);
    const AppleIDRequest &request = apple.requests.first();
    EXPECT_EQ(request.requestedScopes,
              (QList<AppleIDRequest::Scope>{AppleIDRequest::Scope::fullName,
                                            AppleIDRequest::Scope::email}));
    ASSERT_NE(auth->appleCoordinator(), nullptr);
    const QString rawNonce = auth->appleCoordinator()->rawNonce();
    EXPECT_EQ(rawNonce.size(), 32);
    EXPECT_EQ(request.nonce, AuthManager::sha256Hex(rawNonce));
    EXPECT_EQ(apple.delegates.first().data(), auth->appleCoordinator());
    EXPECT_TRUE(events.isEmpty());

    // A second call replaces the coordinator: the first delegate's QPointer is now null, so the
    // old one was destroyed, and a different raw nonce is drawn.
    auth->signInWithApple();
    EXPECT_TRUE(apple.delegates.first().isNull());
    EXPECT_NE(auth->appleCoordinator()->rawNonce(), rawNonce);
    EXPECT_EQ(apple.requests.last().nonce,
              AuthManager::sha256Hex(auth->appleCoordinator()->rawNonce()));
}

TEST_F(AuthManagerProvidersTest, AppleCredentialIsExchangedWithItsRawNonceNameAndEmail)
{
    // Each case lists the body keys in sorted order and the expected fullName text. Given "Ann"
    // and family "Lee" give "Ann Lee" and send both name and e-mail. Only the first and last name
    // components, plus an empty e-mail, give neither field. No name and no e-mail give only the
    // two required keys.
    const struct {
        std::optional<PersonNameComponents> name;
        std::optional<QString> email;
        QStringList keys;
        const char *fullName;
    } cases[] = {
        {PersonNameComponents{{}, QStringLiteral("Ann"), {}, QStringLiteral("Lee"), {}, {}},
         QStringLiteral("ann@privaterelay.example"),
         {QStringLiteral("appAccountToken"), QStringLiteral("email"), QStringLiteral("fullName"),
          QStringLiteral("idToken")},
         "Ann Lee"},
        {PersonNameComponents{QStringLiteral("Dr."), {}, {}, {}, {}, QStringLiteral("Annie")},
         QString(),
         {QStringLiteral("appAccountToken"), QStringLiteral("idToken")},
         ""},
        {std::nullopt,
         std::nullopt,
         {QStringLiteral("appAccountToken"), QStringLiteral("idToken")},
         ""},
    };
    for (const auto &c : cases) {
        // Each case starts a new request, so the nonce checked belongs to this credential.
        auth->signInWithApple();
        const QString rawNonce = auth->appleCoordinator()->rawNonce();
        events.clear();
        AppleIDCredential credential{QByteArray("apple-identity-token"), c.name, c.email};
        apple.delegates.last()->didCompleteWithAuthorization(AppleAuthorization{credential});
        // The exchange runs after the delegate call returns, so the test waits for both busy and
        // idle.
        ASSERT_TRUE(Wait::until([&] { return events.size() == 2; }));

        EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("idle")}));
        // The identity service receives the raw nonce, while the Apple request carried only its
        // hash.
        EXPECT_EQ(identityPostBody().queryItemValue(QStringLiteral("nonce")), rawNonce);
        EXPECT_EQ(identityPostBody().queryItemValue(QStringLiteral("id_token")),
                  QStringLiteral("apple-identity-token"));
        EXPECT_EQ(keys(exchangeBody()), c.keys);
        // An empty expected name skips the value check, since its first character is the
        // terminator.
        if (*c.fullName) {
            EXPECT_EQ(exchangeBody().value(QStringLiteral("fullName")).toString(),
                      QString::fromUtf8(c.fullName));
        }
        EXPECT_TRUE(auth->isAuthenticated());
    }
    // The coordinator of the latest request stays, through success and sign-out alike.
    const AppleSignInCoordinator *latest = auth->appleCoordinator();
    ASSERT_NE(latest, nullptr);
    auth->signOut();
    EXPECT_EQ(auth->appleCoordinator(), latest);
}

// An identity-service refusal stops the flow before the exchange and shows its mapped text between
// busy and idle.
TEST_F(AuthManagerProvidersTest, FailedAppleExchangeShowsItsText)
{
    identity.server.script(
        QStringLiteral("POST"), FakeIdentityService::signInPath,
        FakeIdentityService::serviceError(400, QStringLiteral("INVALID_IDP_RESPONSE")));
    auth->signInWithApple();
    events.clear();

    apple.delegates.last()->didCompleteWithAuthorization(
        AppleAuthorization{AppleIDCredential{QByteArray("apple-identity-token"), {}, {}}});
    ASSERT_TRUE(Wait::until([&] { return events.size() == 3; }));

    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"),
                                   QStringLiteral("error:The supplied auth credential is "
                                                  "malformed or has expired."),
                                   QStringLiteral("idle")}));
    EXPECT_TRUE(backend.requests().isEmpty());
    EXPECT_FALSE(auth->isAuthenticated());
}

TEST_F(AuthManagerProvidersTest, AppleOutcomesThatLeaveEverythingAlone)
{
    // None of these authorizations, nor the cancellation below, may change busy or error state or
    // send anything to the identity service.
    const AppleAuthorization ignored[] = {
        AppleAuthorization{std::nullopt},
        AppleAuthorization{AppleIDCredential{std::nullopt, std::nullopt, std::nullopt}},
        AppleAuthorization{AppleIDCredential{QByteArray("\xff\xfe"), std::nullopt, std::nullopt}},
    };
    auth->signInWithApple();
    for (const auto &authorization : ignored)
        apple.delegates.last()->didCompleteWithAuthorization(authorization);
    apple.delegates.last()->didCompleteWithError(
        AppleAuthorizationError(AppleAuthorizationError::canceled, QStringLiteral("closed")));
    Wait::drain();

    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(identity.server.requests().isEmpty());
    EXPECT_FALSE(auth->isAuthenticated());
}

// The credential arrives, then the manager is destroyed before the event loop runs the exchange;
// the coordinator goes with the manager, and nothing is sent anywhere.
TEST_F(AuthManagerProvidersTest, AppleCredentialAfterTheManagerIsGoneDoesNothing)
{
    auth->signInWithApple();
    apple.delegates.last()->didCompleteWithAuthorization(
        AppleAuthorization{AppleIDCredential{QByteArray("apple-identity-token"), {}, {}}});
    auth.reset();
    Wait::drain();

    EXPECT_TRUE(apple.delegates.last().isNull());
    EXPECT_TRUE(identity.server.requests().isEmpty());
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AuthManagerProvidersTest, ExchangeStopsAfterTheIdentitySignInWhenTheManagerIsGone)
{
    // An ID token about to expire makes its fetch a request of its own.
    identity.server.script(
        QStringLiteral("POST"), FakeIdentityService::signInPath,
        FakeReply::json({{QStringLiteral("localId"), QStringLiteral("uid-1")},
                         {QStringLiteral("idToken"), QStringLiteral("firebase-id")},
                         {QStringLiteral("refreshToken"), QStringLiteral("r")},
                         {QStringLiteral("expiresIn"), QStringLiteral("0")}})
            .held());
    // The held reply pauses the flow inside the identity sign-in, so the manager can be destroyed
    // while it waits.
    auto signIn = auth->signInWithGoogle();
    ASSERT_TRUE(Wait::until([&] { return identity.server.heldCount() == 1; }));

    auth.reset();
    identity.server.releaseHeld();
    run(std::move(signIn));

    // No token refresh and no exchange follow the released reply, so the flow notices the manager
    // is gone right after the identity sign-in.
    EXPECT_EQ(identity.server.count(QStringLiteral("POST"), FakeIdentityService::refreshPath), 0);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AuthManagerProvidersTest, TheStandInControllerReportsFailureWhichIsIgnored)
{
    // unavailable() supplies a controller that reports failure to the coordinator; the manager
    // ignores it, keeps the coordinator and emits no change.
    AuthManager::Services services{
        &identityClient, &google, &AppleAuthorizationController::unavailable(), {}};
    AuthManager manager(services);
    bool changed = false;
    QObject::connect(&manager, &AuthManager::isBusyChanged, &manager, [&] { changed = true; });
    QObject::connect(&manager, &AuthManager::errorMessageChanged, &manager,
                     [&] { changed = true; });

    manager.signInWithApple();
    Wait::drain();

    EXPECT_FALSE(changed);
    EXPECT_NE(manager.appleCoordinator(), nullptr);
    EXPECT_TRUE(identity.server.requests().isEmpty());
}

// With no top-level window, presentationAnchor creates one and returns the same one on every call;
// once a QWindow exists, it returns AuthManager::presentingWindow() instead.
TEST(AppleSignInCoordinator, PresentationAnchorFallsBackToAnEmptyWindow)
{
    AppleSignInCoordinator coordinator(QStringLiteral("n"), {});
    QWindow *anchor = coordinator.presentationAnchor();
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(coordinator.presentationAnchor(), anchor);

    QWindow window;
    EXPECT_EQ(coordinator.presentationAnchor(), AuthManager::presentingWindow());
}

// formatted joins given, middle and family names with single spaces and skips missing parts; a
// blank given name alone, or no components at all, gives empty text.
TEST(PersonNameComponents, FormatsGivenMiddleAndFamilyName)
{
    const struct {
        PersonNameComponents name;
        const char *text;
    } cases[] = {
        {{{}, QStringLiteral("Ann"), {}, QStringLiteral("Lee"), {}, {}}, "Ann Lee"},
        {{{}, QStringLiteral("Ann"), QStringLiteral("Q"), QStringLiteral("Lee"), {}, {}},
         "Ann Q Lee"},
        {{{}, {}, {}, QStringLiteral("Lee"), {}, {}}, "Lee"},
        {{{}, QStringLiteral(" "), {}, QString(), {}, {}}, ""},
        {{}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.name.formatted(), QString::fromUtf8(c.text));
}
