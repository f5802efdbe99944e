#pragma once

#include <functional>

class AuthManager;

// What the main window's root view does for the account manager each time it is shown.
class RootViewServices {
public:
    // `resetForSignOut` is the application model's reset after a sign-out.
    RootViewServices(AuthManager &auth, std::function<void()> resetForSignOut);

    // Wires the account manager (backend base URL, install identifier, sign-out hook) and
    // restores the saved session.
    void startUp();
    // The sign-out hook: resets the application model.
    void handleSignOut() const;

private:
    AuthManager &m_auth;
    std::function<void()> m_resetForSignOut;
};
