#pragma once

#include "GoogleSignIn.h"
#include "platform/Clock.h"

#include <QNetworkAccessManager>
#include <functional>
#include <memory>

class GoogleAuthorizationAttempt;

// Google sign-in through the system browser: the OAuth 2.0 authorization-code flow with PKCE
// and a redirect to 127.0.0.1. The user's tokens are kept in memory only.
class GoogleSignInClient final : public GoogleSignIn {
public:
    using BrowserOpener = std::function<bool(const QUrl &)>;

    // A browser left without an answer for this long counts as a cancelled sign-in.
    static constexpr Clock::Duration timeLimit = std::chrono::minutes(5);

    explicit GoogleSignInClient(QNetworkAccessManager &network, Clock &clock = Clock::system(),
                                BrowserOpener openBrowser = systemBrowser());
    ~GoogleSignInClient() override;

    void setConfiguration(GoogleSignInConfiguration configuration) override;
    QCoro::Task<GoogleSignInResult> signIn(QWindow *window) override;
    void signOut() override;
    bool handle(const QUrl &url) override;

    // The signed-in user's tokens; none before a sign-in and after sign-out.
    const std::optional<GoogleSignInResult> &currentUser() const { return m_currentUser; }

    static BrowserOpener systemBrowser();
    static GoogleSignInClient &shared();

private:
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    BrowserOpener m_openBrowser;
    std::optional<GoogleSignInConfiguration> m_configuration;
    std::shared_ptr<GoogleAuthorizationAttempt> m_attempt;
    std::optional<GoogleSignInResult> m_currentUser;
};
