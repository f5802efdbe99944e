#pragma once

#include "AuthManager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the account screen's edit sheets share: the account manager's progress and error
// text, the Cancel button, and the request to be closed.
class AccountSheetModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AuthManager *auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle NOTIFY textsChanged)

public:
    explicit AccountSheetModel(QObject *parent = nullptr);

    AuthManager *auth() const { return m_auth; }
    void setAuth(AuthManager *auth);

    bool busy() const { return m_auth && m_auth->isBusy(); }
    bool showsError() const { return m_auth && m_auth->errorMessage().has_value(); }
    QString errorText() const;
    QString cancelTitle() const;

signals:
    void authChanged();
    void stateChanged();
    void textsChanged();
    void dismissRequested();

protected:
    // The manager's published changes that the sheet's state follows, besides progress and
    // error.
    virtual void watch(AuthManager *auth) { Q_UNUSED(auth) }

    QPointer<AuthManager> m_auth;
};
