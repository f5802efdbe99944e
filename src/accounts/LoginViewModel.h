#pragma once

#include "AuthManager.h"
#include "connection/AppModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The sign-in screen's rules: which step shows, which controls are enabled and how dimmed,
// what every text says, and what each control starts. The step, progress and error come from
// the account manager; the screen itself keeps only the typed address and code. Once the user is
// signed in the screen is on its way out: it keeps the step and progress it showed then, while
// the account manager moves on.
class LoginViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthManager *auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(AppModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(bool asSheet READ asSheet WRITE setAsSheet NOTIFY asSheetChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)

    Q_PROPERTY(bool codeStep READ codeStep NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool sendEnabled READ sendEnabled NOTIFY stateChanged)
    Q_PROPERTY(double sendOpacity READ sendOpacity NOTIFY stateChanged)
    Q_PROPERTY(bool providersEnabled READ providersEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool verifyEnabled READ verifyEnabled NOTIFY stateChanged)
    Q_PROPERTY(double primaryOpacity READ primaryOpacity NOTIFY stateChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool showsGuestLink READ showsGuestLink NOTIFY stateChanged)
    Q_PROPERTY(bool showsCloseButton READ showsCloseButton NOTIFY stateChanged)

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY textsChanged)
    Q_PROPERTY(QString emailPlaceholder READ emailPlaceholder CONSTANT)
    Q_PROPERTY(QString orText READ orText NOTIFY textsChanged)
    Q_PROPERTY(QString googleTitle READ googleTitle CONSTANT)
    Q_PROPERTY(QString appleTitle READ appleTitle CONSTANT)
    Q_PROPERTY(QString codePlaceholder READ codePlaceholder NOTIFY textsChanged)
    Q_PROPERTY(QString verifyTitle READ verifyTitle NOTIFY textsChanged)
    Q_PROPERTY(QString differentEmailText READ differentEmailText NOTIFY textsChanged)
    Q_PROPERTY(QString guestLinkText READ guestLinkText NOTIFY textsChanged)
    Q_PROPERTY(QString termsText READ termsText NOTIFY textsChanged)
    // Names of the controls that show no text, for screen readers.
    Q_PROPERTY(QString emailFieldName READ emailFieldName NOTIFY textsChanged)
    Q_PROPERTY(QString sendButtonName READ sendButtonName NOTIFY textsChanged)
    Q_PROPERTY(QString closeButtonName READ closeButtonName NOTIFY textsChanged)

public:
    explicit LoginViewModel(QObject *parent = nullptr);

    AuthManager *auth() const { return m_auth; }
    void setAuth(AuthManager *auth);
    AppModel *model() const { return m_model; }
    void setModel(AppModel *model);
    bool asSheet() const { return m_asSheet; }
    void setAsSheet(bool asSheet);
    const QString &email() const { return m_email; }
    void setEmail(const QString &email);
    const QString &code() const { return m_code; }
    void setCode(const QString &code);

    bool codeStep() const;
    bool busy() const;
    // A text of spaces is not empty: checking it is the account manager's work.
    bool sendEnabled() const { return !m_email.isEmpty() && !busy(); }
    double sendOpacity() const { return m_email.isEmpty() ? 0.4 : 1.0; }
    bool providersEnabled() const { return !busy(); }
    bool verifyEnabled() const { return !m_code.isEmpty() && !busy(); }
    double primaryOpacity() const { return busy() ? 0.85 : 1.0; }
    // Also for an empty message: the manager holds a text, so the line shows.
    bool showsError() const;
    QString errorText() const;
    bool showsGuestLink() const { return !codeStep() && !m_asSheet; }
    bool showsCloseButton() const { return m_asSheet; }

    QString title() const;
    QString subtitle() const;
    QString emailPlaceholder() const;
    QString orText() const;
    QString googleTitle() const;
    QString appleTitle() const;
    QString codePlaceholder() const;
    QString verifyTitle() const;
    QString differentEmailText() const;
    QString guestLinkText() const;
    QString termsText() const;
    QString emailFieldName() const;
    QString sendButtonName() const;
    QString closeButtonName() const;

    // The send button and Return in the e-mail field: the address as typed, with no test of
    // its own.
    Q_INVOKABLE void send();
    Q_INVOKABLE void verify();
    Q_INVOKABLE void signInWithGoogle();
    Q_INVOKABLE void signInWithApple();
    // Back to the e-mail step: the code is emptied, the address kept.
    Q_INVOKABLE void useDifferentEmail();
    Q_INVOKABLE void continueWithoutAccount();

signals:
    void authChanged();
    void modelChanged();
    void asSheetChanged();
    void emailChanged();
    void codeChanged();
    void stateChanged();
    void textsChanged();
    // The sheet closes: the user signed in while it was open.
    void dismissRequested();
    // A verify ended without signing in: the code field takes the keyboard again, so a new
    // code can be typed at once.
    void codeRejected();

private:
    // What the screen showed when the user signed in.
    struct Shown {
        bool codeStep = false;
        bool busy = false;
    };

    void onSignedInChanged();
    void onBusyChanged();
    // Keeps what shows now while signed in; follows the account manager again otherwise.
    void holdWhileSignedIn();

    QPointer<AuthManager> m_auth;
    QPointer<AppModel> m_model;
    bool m_asSheet = false;
    QString m_email;
    QString m_code;
    // A verify started here has not ended yet.
    bool m_verifying = false;
    std::optional<Shown> m_signedInWith;
};
