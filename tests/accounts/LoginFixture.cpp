/*
 * Builds and tears down the sign-in test world, and brings the account manager into its
 * code-awaiting and busy states through scripted backend replies. The application model is built
 * lazily on first use. Teardown releases held replies and drains pending work both before and
 * after destroying the model, so queued work runs while the model exists and again after it is
 * gone.
 */
#include "LoginFixture.h"

#include "platform/UserDefaults.h"

namespace {

const QString emailRequest = QStringLiteral("/api/auth/email/request");
const QString emailVerify = QStringLiteral("/api/auth/email/verify");

} // namespace

LoginTest::LoginTest()
{
    // Clears the stored hasEnteredApp flag, so each test starts with the app not yet entered.
    UserDefaults::standard().remove(QStringLiteral("hasEnteredApp"));
}

LoginTest::~LoginTest()
{
    backend.releaseHeld();
    Wait::drain();
    m_model.reset();
    Wait::drain();
}

AppModel &LoginTest::model()
{
    if (!m_model) {
        // The extension manager is made first because the model's services take it by reference.
        m_extensions = std::make_unique<SystemExtensionManager>(m_activator, [] { return true; });
        m_model = std::make_unique<AppModel>(AppModel::Services{
            UserDefaults::standard(), preferences, *m_extensions, pathMonitor, clock});
        Wait::drain();
    }
    return *m_model;
}

void LoginTest::reachCodeStep()
{
    backend.script(QStringLiteral("POST"), emailRequest, FakeReply::json({{"ok", true}}));
    // Uses the address in its typed lower-case form, which is the form the backend is expected to
    // receive.
    run(auth->sendCode(QStringLiteral("ann@example.org")));
    ASSERT_TRUE(auth->awaitingCode());
}

void LoginTest::holdSendRequest()
{
    backend.script(QStringLiteral("POST"), emailRequest, FakeReply::json({{"ok", true}}).held());
    auth->startSendCode(QStringLiteral("ann@example.org"));
    // Waiting until the reply is actually held guarantees the manager is mid-request when isBusy
    // is checked.
    ASSERT_TRUE(Wait::until([this] { return backend.heldCount() == 1; }));
    ASSERT_TRUE(auth->isBusy());
}

void LoginTest::holdVerifyRequest()
{
    backend.script(QStringLiteral("POST"), emailVerify, tokenReply(QStringLiteral("tok-1")).held());
    auth->startVerifyCode(QStringLiteral("123456"));
    ASSERT_TRUE(Wait::until([this] { return backend.heldCount() == 1; }));
    ASSERT_TRUE(auth->isBusy());
}

void LoginTest::releaseRequest()
{
    backend.releaseHeld();
    // Waits on the manager rather than on the backend, so the reply has been fully handled on
    // return.
    ASSERT_TRUE(Wait::until([this] { return !auth->isBusy(); }));
}
