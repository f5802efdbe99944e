#pragma once

#include "accounts/AuthManager.h"
#include "accounts/RootViewServices.h"
#include "connection/AppModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the root view decides: which screen shows, the start-up wiring each time it comes on
// screen, and the sign-in flag a successful sign-in stores.
class RootViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY servicesChanged)
    Q_PROPERTY(AuthManager *auth READ auth WRITE setAuth NOTIFY servicesChanged)
    Q_PROPERTY(bool showMain READ showMain NOTIFY showMainChanged)
public:
    using QObject::QObject;

    AppModel *model() const { return m_model; }
    void setModel(AppModel *model);
    AuthManager *auth() const { return m_auth; }
    void setAuth(AuthManager *auth);

    bool showMain() const;
    static bool showMain(bool isAuthenticated, bool hasEnteredApp);

    // Wires the account manager to the backend and the model, and restores the saved session.
    Q_INVOKABLE void startUp();

signals:
    void servicesChanged();
    void showMainChanged();

private:
    void rewire();
    void onAuthenticatedChange();
    // A sign-out takes the main content away as it begins, before anything it shows changes;
    // the hook, which comes last, lets the screen follow the flags again.
    void onSigningOut();
    void handleSignOut();

    QPointer<AppModel> m_model;
    QPointer<AuthManager> m_auth;
    std::optional<RootViewServices> m_services;
    QMetaObject::Connection m_authenticated;
    QMetaObject::Connection m_entered;
    QMetaObject::Connection m_signingOutStarted;
    bool m_signingOut = false;
};
