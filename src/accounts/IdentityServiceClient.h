#pragma once

#include "IdentityService.h"
#include "platform/Clock.h"

#include <QNetworkAccessManager>

// The identity service over its REST interface: signs a provider's credential in and keeps
// the user's tokens in memory only, refreshing the ID token when it has expired.
class IdentityServiceClient final : public IdentityService {
public:
    // The domain of the service's own errors.
    static QString errorDomain();

    explicit IdentityServiceClient(QNetworkAccessManager &network, Clock &clock = Clock::system());

    void configure(std::optional<IdentityServiceOptions> options);

    std::optional<IdentityServiceOptions> defaultApp() const override { return m_options; }
    QCoro::Task<IdentityUser> signIn(IdentityCredential credential) override;
    QCoro::Task<QString> idToken(IdentityUser user, bool forceRefresh) override;
    void signOut() override;

    // The client of the application, configured once at start by configureFromResources().
    static IdentityServiceClient &shared();
    static void configureFromResources();

private:
    struct Session {
        IdentityUser user;
        QString idToken;
        QString refreshToken;
        Clock::Duration expiresAt;
    };

    const IdentityServiceOptions &requireOptions() const;
    QCoro::Task<void> refresh(IdentityServiceOptions options);

    QNetworkAccessManager &m_network;
    Clock &m_clock;
    std::optional<IdentityServiceOptions> m_options;
    std::optional<Session> m_session;
    // Raised by every sign-in and sign-out, so a refresh that ran across one is dropped.
    quint64 m_generation = 0;
};
