/*
 * Decides whether the root view shows the main content. That needs both the model and the account
 * manager, no sign-out in progress, and either a signed-in user or the model's entered-app flag.
 * Setting either collaborator calls rewire, which drops the old connections and services and, once
 * both are set, builds RootViewServices with a sign-out hook and connects three signals. During a
 * sign-out, onSigningOut hides the main content first, and the hook then resets the model and
 * clears the flag.
 */
#include "RootViewController.h"

void RootViewController::setModel(AppModel *model)
{
    if (model == m_model)
        return;
    m_model = model;
    rewire();
}

void RootViewController::setAuth(AuthManager *auth)
{
    if (auth == m_auth)
        return;
    m_auth = auth;
    rewire();
}

bool RootViewController::showMain() const
{
    return !m_signingOut && m_auth && m_model &&
           showMain(m_auth->isAuthenticated(), m_model->hasEnteredApp());
}

bool RootViewController::showMain(bool isAuthenticated, bool hasEnteredApp)
{
    return isAuthenticated || hasEnteredApp;
}

void RootViewController::startUp()
{
    if (m_services)
        m_services->startUp();
}

void RootViewController::rewire()
{
    // The old pair's connections go first, so a replaced model or manager no longer drives this
    // view.
    disconnect(m_authenticated);
    disconnect(m_entered);
    disconnect(m_signingOutStarted);
    // The services are dropped even when only one collaborator is set, so startUp does nothing
    // until both are present.
    m_services.reset();
    if (m_model && m_auth) {
        // The account manager keeps the hook beyond this root view; it holds both weakly, and a
        // sign-out after the model is gone changes nothing.
        m_services.emplace(*m_auth, [self = QPointer(this), model = m_model] {
            if (self)
                self->handleSignOut();
            else if (model)
                model->resetForSignOut();
        });
        m_authenticated = connect(m_auth, &AuthManager::isAuthenticatedChanged, this,
                                  &RootViewController::onAuthenticatedChange);
        m_entered = connect(m_model, &AppModel::hasEnteredAppChanged, this,
                            &RootViewController::showMainChanged);
        m_signingOutStarted =
            connect(m_auth, &AuthManager::signingOut, this, &RootViewController::onSigningOut);
    }
    // Both signals fire on every rewire, since either property may have changed.
    emit servicesChanged();
    emit showMainChanged();
}

void RootViewController::onSigningOut()
{
    m_signingOut = true;
    emit showMainChanged();
}

void RootViewController::handleSignOut()
{
    if (m_model)
        m_model->resetForSignOut();
    m_signingOut = false;
    // A sign-out that leaves the view signed out needs no signal, because onSigningOut already
    // reported false; the signal fires only when the main content comes back.
    if (showMain())
        emit showMainChanged();
}

// Connected only in rewire, while both the model and the manager are set.
void RootViewController::onAuthenticatedChange()
{
    // Signing out clears the model's flag through the hook; only a sign-in stores it.
    if (m_auth->isAuthenticated())
        m_model->setHasEnteredApp(true);
    emit showMainChanged();
}
