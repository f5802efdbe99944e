/*
 * Connects the account manager to the backend base URL, the stored install token and a sign-out
 * hook that runs the given reset, then starts restoring the saved session.
 */
#include "RootViewServices.h"

#include "AuthManager.h"
#include "core/APIClient.h"
#include "core/AppSettings.h"
#include "core/SessionStore.h"

RootViewServices::RootViewServices(AuthManager &auth, std::function<void()> resetForSignOut)
    : m_auth(auth)
    , m_resetForSignOut(std::move(resetForSignOut))
{
}

void RootViewServices::startUp()
{
    const auto client = APIClient::fromBaseURLText(AppSettings::apiBaseURLString());
    // A base URL text that yields no client is passed on as no URL at all.
    m_auth.setBaseURL(client ? std::optional(client->baseURL()) : std::nullopt);
    m_auth.setAppAccountToken(SessionStore::appAccountTokenText());
    // The hook holds its own copy: the account manager outlives any one root view.
    m_auth.setOnSignOut([services = *this] { services.handleSignOut(); });
    m_auth.startRestoreSession();
}

void RootViewServices::handleSignOut() const
{
    if (m_resetForSignOut)
        m_resetForSignOut();
}
