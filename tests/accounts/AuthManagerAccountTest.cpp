/*
 * Exercises the auth manager's account operations against a scripted backend: profile refresh
 * (preceded by linking this installation), device listing and removal, account deletion, renaming,
 * and attaching an email in two steps. Tests inspect the recorded requests (method, path, query,
 * JSON body, headers) and the fixture's events list of busy, idle and error entries, which shows
 * the order of state changes. Many tests hold a reply, change the session meanwhile (sign-out,
 * another sign-in, a rename, the manager destroyed), then release it, to prove that answers
 * belonging to an earlier session are ignored. The start* variants, which report through signals,
 * and the properties read from QML are checked too.
 */
#include "AuthManagerFixture.h"
#include "core/SessionStore.h"
#include "platform/UserDefaults.h"

#include <QMetaProperty>
#include <QSignalSpy>

namespace {

// Endpoint paths the tests script replies for and count requests to.
const QString linkPath = QStringLiteral("/api/auth/link");
const QString accountPath = QStringLiteral("/api/account");
const QString devicesPath = QStringLiteral("/api/account/devices");
const QString removePath = QStringLiteral("/api/account/devices/remove");
const QString profilePath = QStringLiteral("/api/auth/profile");
const QString attachRequestPath = QStringLiteral("/api/auth/email/attach/request");
const QString attachVerifyPath = QStringLiteral("/api/auth/email/attach/verify");

// Tokens of the manager's device list, in order, so lists can be compared as plain strings.
QStringList deviceTokens(const AuthManager &auth)
{
    QStringList tokens;
    for (const DeviceDTO &device : auth.devices())
        tokens << device.token;
    return tokens;
}

} // namespace

// Runs without signInByEmail. Every operation must return without sending a request or emitting an
// event, and those returning bool give false.
TEST_F(AuthManagerTest, AccountOperationsEndQuietlyWhenSignedOut)
{
    run(auth->refreshAccount());
    run(auth->loadDevices());
    EXPECT_FALSE(run(auth->removeDevice(QStringLiteral("d-1"))));
    EXPECT_FALSE(run(auth->deleteAccount()));
    EXPECT_FALSE(run(auth->updateDisplayName(QStringLiteral("Ann Lee"))));
    run(auth->requestAttachEmail(QStringLiteral("ann@example.org")));
    EXPECT_FALSE(run(auth->verifyAttachEmail(QStringLiteral("1234"))));

    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(AuthManagerTest, RefreshLinksThisInstallationThenReloadsTheProfile)
{
    // Each case sets an installation id and a host name, then expects that many link POSTs and
    // always one profile reload. The counts are taken before each case, because the cases run one
    // after another in the same session.
    const struct {
        QString installID;
        QString hostName;
        int links;
        const char *deviceName;
    } cases[] = {
        {installID, QStringLiteral("Ann's Laptop"), 1, "Ann's Laptop"},
        {installID, QString(), 1, "Mac"},
        {QString(), QStringLiteral("Ann's Laptop"), 0, ""},
    };
    signInByEmail();
    for (const auto &c : cases) {
        auth->setAppAccountToken(c.installID);
        hostName = c.hostName;
        const int links = backend.count(QStringLiteral("POST"), linkPath);
        const int reloads = backend.count(QStringLiteral("GET"), accountPath);
        run(auth->refreshAccount());
        EXPECT_EQ(backend.count(QStringLiteral("POST"), linkPath), links + c.links);
        EXPECT_EQ(backend.count(QStringLiteral("GET"), accountPath), reloads + 1);
        if (c.links) {
            const RecordedRequest link =
                backend.requestsTo(QStringLiteral("POST"), linkPath).last();
            EXPECT_EQ(
                link.json(),
                (QJsonObject{{QStringLiteral("appAccountToken"), installID},
                             {QStringLiteral("platform"), QStringLiteral("macOS")},
                             {QStringLiteral("deviceName"), QString::fromUtf8(c.deviceName)}}));
            EXPECT_EQ(link.header("authorization"), "Bearer tok-1");
        }
    }
}

TEST_F(AuthManagerTest, RejectedLinkStillReloadsTheProfile)
{
    signInByEmail();
    // The link is refused with a 401, but the profile reload must still happen.
    backend.script(QStringLiteral("POST"), linkPath, FakeReply::error(401, QStringLiteral("no")));
    backend.script(QStringLiteral("GET"), accountPath, accountReply(QStringLiteral("u-1")));
    auto renamed = userJson();
    renamed[QStringLiteral("displayName")] = QStringLiteral("Annie");
    backend.script(QStringLiteral("GET"), accountPath,
                   FakeReply::json({{QStringLiteral("user"), renamed}}));

    run(auth->refreshAccount());

    // The renamed profile ends up both in memory and in the session store.
    EXPECT_EQ(auth->currentUser()->displayName, QStringLiteral("Annie"));
    EXPECT_EQ(SessionStore::loadUser()->displayName, QStringLiteral("Annie"));
    // The refused link may report at most one error.
    EXPECT_TRUE(events.filter(QStringLiteral("error:")).size() <= 1);
}

TEST_F(AuthManagerTest, RejectedProfileReloadChangesNothing)
{
    signInByEmail();
    // A 401 on the profile reload is ignored: it neither signs out nor clears the stored token.
    backend.script(QStringLiteral("GET"), accountPath,
                   FakeReply::error(401, QStringLiteral("Token expired")));
    events.clear();

    run(auth->refreshAccount());

    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_EQ(auth->currentUser(), user());
    EXPECT_EQ(SessionStore::loadToken(), QStringLiteral("tok-1"));
}

TEST_F(AuthManagerTest, RefreshReplyFromAnEarlierSessionIsDropped)
{
    const struct {
        const char *what;
        std::function<void()> between;
        std::optional<AuthUserDTO> expected;
    } cases[] = {
        {"sign-out", [this] { auth->signOut(); }, std::nullopt},
        {"another sign-in",
         [this] {
             auth->applyAuth(
                 AuthTokenResponse{QStringLiteral("tok-2"), user(QStringLiteral("u-2"))});
         },
         user(QStringLiteral("u-2"))},
    };
    for (const auto &c : cases) {
        signInByEmail();
        // The stale profile reply is held until the session has changed.
        backend.script(QStringLiteral("GET"), accountPath,
                       accountReply(QStringLiteral("stale")).held());
        const int held = backend.heldCount();
        auto refresh = auth->refreshAccount();
        ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == held + 1; })) << c.what;
        c.between();
        // Any further profile GET gets a 500, so only the held stale reply could carry a user.
        backend.script(QStringLiteral("GET"), accountPath, FakeReply::error(500, QString()));
        backend.releaseHeld();
        run(std::move(refresh));
        Wait::drain();

        // After a sign-out no user remains, and after the second sign-in it is u-2. The stale user
        // is never adopted, in memory or in the cache.
        EXPECT_EQ(auth->currentUser(), c.expected) << c.what;
        const auto cached = SessionStore::loadUser();
        EXPECT_TRUE(!cached || cached->id != QStringLiteral("stale")) << c.what;
    }
}

TEST_F(AuthManagerTest, RefreshStopsAfterTheLinkWhenItsSessionOrManagerIsGone)
{
    const struct {
        const char *what;
        std::function<void()> between;
    } cases[] = {
        {"sign-out", [this] { auth->signOut(); }},
        {"manager gone", [this] { auth.reset(); }}, // last: it ends the manager
    };
    for (const auto &c : cases) {
        signInByEmail();
        // The link reply is held, so the session can end between the link and the profile reload.
        backend.script(QStringLiteral("POST"), linkPath, FakeReply::json({}).held());
        const int held = backend.heldCount();
        const int reloads = backend.count(QStringLiteral("GET"), accountPath);
        auto refresh = auth->refreshAccount();
        ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == held + 1; })) << c.what;

        c.between();
        backend.script(QStringLiteral("POST"), linkPath, FakeReply::json({}));
        backend.releaseHeld();
        run(std::move(refresh));
        Wait::drain();

        // No profile GET followed, because refreshAccount checks before reloading that the session
        // and manager still exist.
        EXPECT_EQ(backend.count(QStringLiteral("GET"), accountPath), reloads) << c.what;
    }
}

TEST_F(AuthManagerTest, DeviceListPutsTheIdentifierIntoTheQueryAsStored)
{
    signInByEmail();
    // The identifier contains '+', which must appear in the query exactly as stored.
    auth->setAppAccountToken(QStringLiteral("6f1c2a3b-ab+cd"));
    backend.script(QStringLiteral("GET"), devicesPath,
                   devicesReply({QStringLiteral("d-2"), QStringLiteral("d-1")}));

    run(auth->loadDevices());

    const RecordedRequest request = backend.requestsTo(QStringLiteral("GET"), devicesPath).last();
    EXPECT_EQ(request.query, QStringLiteral("appAccountToken=6f1c2a3b-ab+cd"));
    EXPECT_EQ(request.header("authorization"), "Bearer tok-1");
    EXPECT_EQ(deviceTokens(*auth), (QStringList{QStringLiteral("d-2"), QStringLiteral("d-1")}));

    backend.script(QStringLiteral("GET"), devicesPath,
                   FakeReply::error(500, QStringLiteral("down")));
    // A 500 on the reload keeps the previous list and emits no event.
    events.clear();
    run(auth->loadDevices());
    EXPECT_EQ(deviceTokens(*auth), (QStringList{QStringLiteral("d-2"), QStringLiteral("d-1")}));
    EXPECT_TRUE(events.isEmpty());

    // Without an identifier the list is not requested at all.
    auth->setAppAccountToken(QString());
    const int lists = backend.count(QStringLiteral("GET"), devicesPath);
    run(auth->loadDevices());
    EXPECT_EQ(backend.count(QStringLiteral("GET"), devicesPath), lists);
}

TEST_F(AuthManagerTest, DeviceReloadFromAnEarlierSessionIsDropped)
{
    const struct {
        const char *what;
        std::function<void()> between;
    } cases[] = {
        {"sign-out", [this] { auth->signOut(); }},
        {"another sign-in",
         [this] {
             auth->applyAuth(
                 AuthTokenResponse{QStringLiteral("tok-2"), user(QStringLiteral("u-2"))});
         }},
    };
    for (const auto &c : cases) {
        signInByEmail();
        // Lists the installation first, so there is a list to protect from the stale reply.
        backend.script(QStringLiteral("GET"), devicesPath, devicesReply({installID}));
        run(auth->loadDevices());
        backend.script(QStringLiteral("GET"), devicesPath,
                       devicesReply({QStringLiteral("stale")}).held());
        const int held = backend.heldCount();
        auto reload = auth->loadDevices();
        ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == held + 1; })) << c.what;

        c.between();
        backend.releaseHeld();
        run(std::move(reload));

        // The held list arrived after the session changed, so it was dropped and the earlier list
        // remains.
        EXPECT_EQ(deviceTokens(*auth), QStringList{installID}) << c.what;
    }
}

TEST_F(AuthManagerTest, RemovingADeviceReturnsTrueAfterTheReload)
{
    signInByEmail();
    backend.script(QStringLiteral("GET"), devicesPath,
                   devicesReply({installID, QStringLiteral("d-2")}));
    run(auth->loadDevices());
    // A 204 with an empty body counts as a successful removal.
    backend.script(QStringLiteral("POST"), removePath,
                   FakeReply::raw(204, QByteArray(), "text/plain"));
    backend.script(QStringLiteral("GET"), devicesPath, devicesReply({installID}));
    events.clear();

    EXPECT_TRUE(run(auth->removeDevice(QStringLiteral("d-2"))));

    EXPECT_EQ(deviceTokens(*auth), QStringList{installID});
    EXPECT_TRUE(events.isEmpty());
    const RecordedRequest removal = backend.requestsTo(QStringLiteral("POST"), removePath).last();
    // The removed device is named by its token in appAccountToken.
    EXPECT_EQ(removal.json(),
              (QJsonObject{{QStringLiteral("appAccountToken"), QStringLiteral("d-2")}}));
    EXPECT_EQ(removal.header("authorization"), "Bearer tok-1");

    backend.script(QStringLiteral("GET"), devicesPath, FakeReply::error(500, QString()));
    // Removal reports true even when the reload after it fails, and the list is left as it was.
    EXPECT_TRUE(run(auth->removeDevice(QStringLiteral("d-3"))));
    EXPECT_EQ(deviceTokens(*auth), QStringList{installID});
}

TEST_F(AuthManagerTest, FailedRemovalShowsTheTextWithoutTouchingBusy)
{
    signInByEmail();
    backend.script(QStringLiteral("POST"), removePath,
                   FakeReply::error(403, QStringLiteral("Not your device")));
    events.clear();

    // A refused removal reports the server's text but emits no busy or idle event, and skips the
    // reload.
    EXPECT_FALSE(run(auth->removeDevice(QStringLiteral("d-9"))));

    EXPECT_EQ(events, QStringList{QStringLiteral("error:Not your device")});
    EXPECT_EQ(backend.count(QStringLiteral("GET"), devicesPath), 0);
}

TEST_F(AuthManagerTest, DeletingTheAccountSignsOutBeforeBusyClears)
{
    signInByEmail();
    auth->setErrorMessage(QStringLiteral("earlier"));
    backend.script(QStringLiteral("DELETE"), accountPath,
                   FakeReply::raw(204, QByteArray(), "text/plain"));
    bool busyAtHook = false;
    bool keychainEmptyAtHook = false;
    // The hook observes the state at the moment of sign-out: the token has already left the store
    // while busy is still set.
    auth->setOnSignOut([&] {
        busyAtHook = auth->isBusy();
        keychainEmptyAtHook = !SessionStore::loadToken().has_value();
    });
    events.clear();

    EXPECT_TRUE(run(auth->deleteAccount()));

    EXPECT_TRUE(busyAtHook);
    EXPECT_TRUE(keychainEmptyAtHook);
    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("idle")}));
    EXPECT_FALSE(auth->isAuthenticated());
    // The cached user is removed from user defaults too.
    EXPECT_FALSE(UserDefaults::standard().contains(QStringLiteral("authUser")));
    const RecordedRequest deletion =
        backend.requestsTo(QStringLiteral("DELETE"), accountPath).last();
    // The DELETE is sent with no body and no content type, only the bearer token.
    EXPECT_TRUE(deletion.body.isEmpty());
    EXPECT_FALSE(deletion.hasHeader("content-type"));
    EXPECT_EQ(deletion.header("authorization"), "Bearer tok-1");
}

TEST_F(AuthManagerTest, FailedDeletionKeepsTheSession)
{
    signInByEmail();
    backend.script(QStringLiteral("DELETE"), accountPath, FakeReply::error(500, QString()));
    events.clear();

    EXPECT_FALSE(run(auth->deleteAccount()));

    // A 500 with an empty message produces the text "Server error 500: ".
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("busy"), QStringLiteral("error:Server error 500: "),
                           QStringLiteral("idle")}));
    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_EQ(SessionStore::loadToken(), QStringLiteral("tok-1"));
}

// A refresh that began before the user renamed the account must not bring the old name back.
TEST_F(AuthManagerTest, RefreshReplyFromBeforeARenameIsDropped)
{
    signInByEmail();
    // This refresh is held until the rename has finished.
    backend.script(QStringLiteral("GET"), accountPath, accountReply(QStringLiteral("u-1")).held());
    auto refresh = auth->refreshAccount();
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));

    auto renamed = userJson();
    renamed[QStringLiteral("displayName")] = QStringLiteral("Ann Lee");
    backend.script(QStringLiteral("POST"), profilePath,
                   FakeReply::json({{QStringLiteral("user"), renamed}}));
    ASSERT_TRUE(run(auth->updateDisplayName(QStringLiteral("Ann Lee"))));
    backend.releaseHeld();
    run(std::move(refresh));
    Wait::drain();

    // The rename came after the refresh was sent, so the refresh's older name must not overwrite
    // it.
    ASSERT_TRUE(auth->currentUser());
    EXPECT_EQ(auth->currentUser()->displayName, QStringLiteral("Ann Lee"));
    EXPECT_EQ(SessionStore::loadUser()->displayName, QStringLiteral("Ann Lee"));
}

TEST_F(AuthManagerTest, DisplayNameNeedsTwoUserPerceivedCharacters)
{
    // The typed name is trimmed before counting; sent is the expected request text, or null when
    // the name is refused locally.
    const struct {
        const char *typed;
        const char *sent; // null: refused
    } cases[] = {
        {" A ", nullptr},
        {" Al \n", "Al"},
        {"\xf0\x9f\x98\x80", nullptr},                                            // one emoji
        {"\xf0\x9f\x98\x80\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80"}, // two emoji
        {"\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", nullptr},
        {"e\xcc\x81", nullptr}, // e with a combining accent
    };
    signInByEmail();
    for (const auto &c : cases) {
        auto renamed = userJson();
        // The reply echoes the expected name, so the stored user can be compared with it.
        renamed[QStringLiteral("displayName")] = QString::fromUtf8(c.sent ? c.sent : "");
        backend.script(QStringLiteral("POST"), profilePath,
                       FakeReply::json({{QStringLiteral("user"), renamed}}));
        events.clear();
        const int sent = backend.count(QStringLiteral("POST"), profilePath);

        const bool updated = run(auth->updateDisplayName(QString::fromUtf8(c.typed)));

        EXPECT_EQ(updated, c.sent != nullptr) << c.typed;
        if (!c.sent) {
            EXPECT_EQ(events,
                      QStringList{QStringLiteral("error:Name must be at least 2 characters.")});
            // A refused name sends nothing and emits only the error, which is cleared so the next
            // case starts clean.
            EXPECT_EQ(backend.count(QStringLiteral("POST"), profilePath), sent);
            auth->setErrorMessage(std::nullopt);
            continue;
        }
        EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("idle")}));
        const RecordedRequest request =
            backend.requestsTo(QStringLiteral("POST"), profilePath).last();
        EXPECT_EQ(request.json(),
                  (QJsonObject{{QStringLiteral("displayName"), QString::fromUtf8(c.sent)}}));
        EXPECT_EQ(auth->currentUser()->displayName, QString::fromUtf8(c.sent));
        EXPECT_EQ(SessionStore::loadUser()->displayName, QString::fromUtf8(c.sent));
    }
}

TEST_F(AuthManagerTest, ShortNameIsRefusedEvenWithoutASession)
{
    // The length check comes before the session check, so even a guest gets the message.
    EXPECT_FALSE(run(auth->updateDisplayName(QStringLiteral("A"))));
    EXPECT_EQ(auth->errorMessage(), QStringLiteral("Name must be at least 2 characters."));
}

TEST_F(AuthManagerTest, FailedNameChangeShowsTheText)
{
    signInByEmail();
    backend.script(QStringLiteral("POST"), profilePath,
                   FakeReply::error(422, QStringLiteral("Name not allowed")));
    events.clear();

    EXPECT_FALSE(run(auth->updateDisplayName(QStringLiteral("Ann Lee"))));

    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("error:Name not allowed"),
                                   QStringLiteral("idle")}));
    // A refused rename leaves the current user unchanged.
    EXPECT_EQ(auth->currentUser(), user());
}

TEST_F(AuthManagerTest, AttachingAnAddressReplacesTheSessionToken)
{
    signInByEmail();
    const int links = backend.count(QStringLiteral("POST"), linkPath);
    backend.script(QStringLiteral("POST"), attachRequestPath,
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    backend.script(QStringLiteral("POST"), attachVerifyPath,
                   tokenReply(QStringLiteral("tok-attached"), QStringLiteral("u-1b")));

    events.clear();
    run(auth->requestAttachEmail(QStringLiteral(" New@Example.org ")));
    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("idle")}));
    EXPECT_TRUE(auth->attachAwaitingCode());
    EXPECT_EQ(auth->pendingAttachEmail(), QStringLiteral("new@example.org"));
    const RecordedRequest request =
        backend.requestsTo(QStringLiteral("POST"), attachRequestPath).last();
    EXPECT_EQ(request.json(),
              (QJsonObject{{QStringLiteral("email"), QStringLiteral("new@example.org")}}));
    EXPECT_EQ(request.header("authorization"), "Bearer tok-1");

    // A blank code is refused locally, before any request.
    EXPECT_FALSE(run(auth->verifyAttachEmail(QStringLiteral("  \t"))));
    events.clear();
    // The code is trimmed as well, so " 4321 " is sent as "4321".
    EXPECT_TRUE(run(auth->verifyAttachEmail(QStringLiteral(" 4321 "))));

    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("idle")}));
    const RecordedRequest verify =
        backend.requestsTo(QStringLiteral("POST"), attachVerifyPath).last();
    EXPECT_EQ(verify.json(),
              (QJsonObject{{QStringLiteral("email"), QStringLiteral("new@example.org")},
                           {QStringLiteral("code"), QStringLiteral("4321")}}));
    EXPECT_EQ(verify.header("authorization"), "Bearer tok-1");
    // The verify reply replaces both the token and the user, in memory and in the store, and ends
    // the pending step.
    EXPECT_EQ(auth->token(), QStringLiteral("tok-attached"));
    EXPECT_EQ(SessionStore::loadToken(), QStringLiteral("tok-attached"));
    EXPECT_EQ(auth->currentUser(), user(QStringLiteral("u-1b")));
    EXPECT_EQ(SessionStore::loadUser(), user(QStringLiteral("u-1b")));
    EXPECT_TRUE(auth->isAuthenticated());
    EXPECT_FALSE(auth->attachAwaitingCode());
    EXPECT_FALSE(auth->pendingAttachEmail().has_value());
    Wait::drain();
    // Adopting the new token does not link this installation again.
    EXPECT_EQ(backend.count(QStringLiteral("POST"), linkPath), links);
}

TEST_F(AuthManagerTest, FailedAttachStepsKeepTheirState)
{
    signInByEmail();
    // An address without a dotted domain is refused locally, with no request sent.
    run(auth->requestAttachEmail(QStringLiteral("new@example")));
    EXPECT_EQ(auth->errorMessage(), QStringLiteral("Enter a valid email address."));
    EXPECT_EQ(backend.count(QStringLiteral("POST"), attachRequestPath), 0);

    backend.script(QStringLiteral("POST"), attachRequestPath,
                   FakeReply::error(409, QStringLiteral("Address in use")));
    events.clear();
    run(auth->requestAttachEmail(QStringLiteral("new@example.org")));
    // error:none is the earlier error being cleared when the request starts; the 409 text follows.
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("busy"), QStringLiteral("error:none"),
                           QStringLiteral("error:Address in use"), QStringLiteral("idle")}));
    EXPECT_FALSE(auth->attachAwaitingCode());
    EXPECT_FALSE(auth->pendingAttachEmail().has_value());

    backend.script(QStringLiteral("POST"), attachRequestPath,
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    backend.script(QStringLiteral("POST"), attachVerifyPath,
                   FakeReply::error(400, QStringLiteral("Wrong code")));
    events.clear();
    run(auth->requestAttachEmail(QStringLiteral("new@example.org")));
    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("error:none"),
                                   QStringLiteral("idle")}));
    events.clear();
    EXPECT_FALSE(run(auth->verifyAttachEmail(QStringLiteral("0000"))));
    EXPECT_EQ(events, (QStringList{QStringLiteral("busy"), QStringLiteral("error:Wrong code"),
                                   QStringLiteral("idle")}));
    EXPECT_EQ(auth->errorMessage(), QStringLiteral("Wrong code"));
    // A wrong code keeps the code step and the old token, so the user can try again.
    EXPECT_TRUE(auth->attachAwaitingCode());
    EXPECT_EQ(auth->token(), QStringLiteral("tok-1"));

    // Resetting clears the pending address, the code step and the error together.
    auth->resetAttachEmail();
    EXPECT_FALSE(auth->attachAwaitingCode());
    EXPECT_FALSE(auth->pendingAttachEmail().has_value());
    EXPECT_FALSE(auth->errorMessage().has_value());
}

TEST_F(AuthManagerTest, SignOutKeepsTheAttachStep)
{
    signInByEmail();
    backend.script(QStringLiteral("POST"), attachRequestPath,
                   FakeReply::json({{QStringLiteral("ok"), true}}));
    run(auth->requestAttachEmail(QStringLiteral("new@example.org")));

    auth->signOut();

    // Signing out leaves the pending attach step in place.
    EXPECT_TRUE(auth->attachAwaitingCode());
    EXPECT_EQ(auth->pendingAttachEmail(), QStringLiteral("new@example.org"));
}

TEST_F(AuthManagerTest, StartersRunTheOperationsAfterTheCallAndReportResults)
{
    signInByEmail();
    backend.script(QStringLiteral("POST"), profilePath,
                   FakeReply::json({{QStringLiteral("user"), userJson()}}));
    std::optional<bool> updated;
    QObject::connect(auth.get(), &AuthManager::updateDisplayNameFinished, auth.get(),
                     [&](bool ok) { updated = ok; });

    // The start variant returns before any work begins, so busy is still false. The result arrives
    // through the signal.
    auth->startUpdateDisplayName(QStringLiteral("Ann Lee"));
    EXPECT_FALSE(auth->isBusy());
    ASSERT_TRUE(Wait::until([&] { return updated.has_value(); }));
    EXPECT_TRUE(*updated);

    std::optional<std::pair<QString, bool>> removed;
    QObject::connect(auth.get(), &AuthManager::removeDeviceFinished, auth.get(),
                     [&](const QString &token, bool ok) { removed = std::pair(token, ok); });
    backend.script(QStringLiteral("POST"), removePath,
                   FakeReply::error(404, QStringLiteral("gone")));
    auth->startRemoveDevice(QStringLiteral("d-2"));
    ASSERT_TRUE(Wait::until([&] { return removed.has_value(); }));
    // The finished signal carries the token, so a caller can tell which removal failed.
    EXPECT_EQ(*removed, std::pair(QStringLiteral("d-2"), false));
}

TEST_F(AuthManagerTest, PublishedPropertiesReadForQML)
{
    signInByEmail();
    backend.script(QStringLiteral("GET"), devicesPath, devicesReply({installID}));
    run(auth->loadDevices());

    const QMetaObject &meta = AuthManager::staticMetaObject;
    // Every property AuthManager declares itself, from propertyOffset on, needs a notify signal so
    // QML bindings update.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        EXPECT_TRUE(meta.property(i).hasNotifySignal()) << meta.property(i).name();

    const QVariant current = auth->property("currentUser");
    // currentUser is exposed as an AuthUserDTO, and devices as a QVariantList of DeviceDTO.
    ASSERT_TRUE(current.canConvert<AuthUserDTO>());
    EXPECT_EQ(current.value<AuthUserDTO>(), user());
    const QVariantList devices = auth->property("devices").toList();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices.first().value<DeviceDTO>().token, installID);
    EXPECT_TRUE(auth->property("isAuthenticated").toBool());
    EXPECT_FALSE(auth->property("hasError").toBool());

    auth->setProperty("errorMessage", QStringLiteral("shown"));
    EXPECT_TRUE(auth->property("hasError").toBool());
    // Writing an empty string through the property clears the error to no value.
    auth->setProperty("errorMessage", QString());
    EXPECT_FALSE(auth->errorMessage().has_value());

    auth->signOut();
    // Without a session, currentUser reads as an invalid QVariant rather than an empty user.
    EXPECT_FALSE(auth->property("currentUser").isValid());
}

TEST_F(AuthManagerTest, ChangesAnsweredAfterSignOutAreNotAdopted)
{
    const struct {
        const char *what;
        QString path;
        FakeReply reply;
        std::function<QCoro::Task<bool>()> start;
    } cases[] = {
        {"attach verification", attachVerifyPath,
         tokenReply(QStringLiteral("tok-late"), QStringLiteral("u-late")),
         [this] { return auth->verifyAttachEmail(QStringLiteral("4321")); }},
        {"display name", profilePath,
         FakeReply::json({{QStringLiteral("user"), userJson(QStringLiteral("u-late"))}}),
         [this] { return auth->updateDisplayName(QStringLiteral("Ann Lee")); }},
    };
    for (const auto &c : cases) {
        signInByEmail();
        // An attach request comes first, so the verify case has a pending address to confirm.
        backend.script(QStringLiteral("POST"), attachRequestPath,
                       FakeReply::json({{QStringLiteral("ok"), true}}));
        run(auth->requestAttachEmail(QStringLiteral("new@example.org")));
        backend.script(QStringLiteral("POST"), c.path, c.reply.held());
        const int held = backend.heldCount();
        auto change = c.start();
        ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == held + 1; })) << c.what;
        // Sign-out happens while the change's reply is held; the late answer must then be refused.
        auth->signOut();
        backend.releaseHeld();

        // The change reports false, ends the busy state, and leaves no user or token in memory or
        // in the store.
        EXPECT_FALSE(run(std::move(change))) << c.what;
        EXPECT_FALSE(auth->isBusy()) << c.what;
        EXPECT_FALSE(auth->isAuthenticated()) << c.what;
        EXPECT_EQ(auth->currentUser(), std::nullopt) << c.what;
        EXPECT_EQ(SessionStore::loadToken(), std::nullopt) << c.what;
        EXPECT_EQ(SessionStore::loadUser(), std::nullopt) << c.what;
    }
}

// A sign-out keeps the device list, so whose list it is has to be told: it is the current one
// only in the session that fetched it, and under the same account's new token.
TEST_F(AuthManagerTest, TheDeviceListIsCurrentOnlyInTheSessionThatFetchedIt)
{
    const QStringList annsDevices{installID, QStringLiteral("ann-phone")};
    const QStringList bosDevices{installID};
    // Builds a step that scripts the given list and then loads it.
    const auto listArrives = [this](const QStringList &devices) {
        return [this, devices] {
            backend.script(QStringLiteral("GET"), devicesPath, devicesReply(devices));
            run(auth->loadDevices());
        };
    };
    // Restores the stored session and drains events, so whatever restoring starts has finished
    // before the checks.
    const auto restore = [this] {
        auth->restoreSession();
        Wait::drain();
    };
    const struct {
        const char *step;
        std::function<void()> run;
        bool current;
        QStringList devices;
    } steps[] = {
        {"Ann signed in", [this] { signInByEmail(); }, false, {}},
        {"Ann's list arrived", listArrives(annsDevices), true, annsDevices},
        {"Ann's session restored again", restore, true, annsDevices},
        {"an address attached under a new token",
         [this] {
             backend.script(QStringLiteral("POST"), attachRequestPath,
                            FakeReply::json({{QStringLiteral("ok"), true}}));
             backend.script(QStringLiteral("POST"), attachVerifyPath,
                            tokenReply(QStringLiteral("tok-1b")));
             run(auth->requestAttachEmail(QStringLiteral("new@example.org")));
             ASSERT_TRUE(run(auth->verifyAttachEmail(QStringLiteral("4321"))));
         },
         true, annsDevices},
        {"signed out", [this] { auth->signOut(); }, false, annsDevices},
        {"Bo signed in", [this] { signInByEmail(QStringLiteral("tok-2"), QStringLiteral("u-2")); },
         false, annsDevices},
        {"Bo's list arrived", listArrives(bosDevices), true, bosDevices},
        {"Cy's saved session restored",
         [&] {
             // A different token is stored before restoring, so the restored session is not the
             // one that fetched Bo's list.
             SessionStore::saveToken(QStringLiteral("tok-3"));
             restore();
         },
         false, bosDevices},
    };
    // The change signal must fire once per flip of devicesAreCurrent and never otherwise. Here it
    // flips at Ann's list, the sign-out, Bo's list and Cy's restore, four times in all.
    QSignalSpy changes(auth.get(), &AuthManager::devicesAreCurrentChanged);
    bool current = false;
    int expectedChanges = 0;
    for (const auto &step : steps) {
        step.run();
        // Counts a change only when this step's expected value differs from the previous one.
        expectedChanges += step.current != current ? 1 : 0;
        current = step.current;
        EXPECT_EQ(auth->devicesAreCurrent(), step.current) << step.step;
        EXPECT_EQ(auth->property("devicesAreCurrent").toBool(), step.current) << step.step;
        EXPECT_EQ(deviceTokens(*auth), step.devices) << step.step;
        EXPECT_EQ(changes.count(), expectedChanges) << step.step;
    }
}
