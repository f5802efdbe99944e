#pragma once

#include "AppleAuthorization.h"
#include "AppleSignInCoordinator.h"
#include "GoogleSignIn.h"
#include "IdentityService.h"
#include "core/AccountRecords.h"

#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

// The account manager: the signed-in user's backend session, the sign-in paths (e-mail code,
// Google, Apple), session restore and sign-out, and the account operations. Every published
// field is a property with a change signal; every asynchronous operation is a task, with a
// starter for QML that runs it unowned.
class AuthManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one account manager.")
    Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
    // An AuthUserDTO, or null when there is none.
    Q_PROPERTY(QVariant currentUser READ currentUserValue NOTIFY currentUserChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    // Empty while there is no message; the sheets clear it by writing an empty text.
    Q_PROPERTY(QString errorMessage READ errorMessageText WRITE setErrorMessageText NOTIFY
                   errorMessageChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorMessageChanged)
    Q_PROPERTY(bool awaitingCode READ awaitingCode NOTIFY awaitingCodeChanged)
    Q_PROPERTY(QString pendingEmail READ pendingEmailText NOTIFY pendingEmailChanged)
    Q_PROPERTY(bool attachAwaitingCode READ attachAwaitingCode NOTIFY attachAwaitingCodeChanged)
    Q_PROPERTY(
        QString pendingAttachEmail READ pendingAttachEmailText NOTIFY pendingAttachEmailChanged)
    // DeviceDTO values, in the order the backend sent them.
    Q_PROPERTY(QVariantList devices READ deviceValues NOTIFY devicesChanged)
    Q_PROPERTY(bool devicesAreCurrent READ devicesAreCurrent NOTIFY devicesAreCurrentChanged)

public:
    // The outside services the manager talks to besides the backend.
    struct Services {
        IdentityService *identity = nullptr;
        GoogleSignIn *google = nullptr;
        AppleAuthorizationController *apple = nullptr;
        // The computer's name as shown to people; empty when it has none.
        std::function<QCoro::Task<QString>()> hostName;

        // The application's own clients and the system's host name.
        static Services standard();
    };

    explicit AuthManager(QObject *parent = nullptr);
    explicit AuthManager(Services services, QObject *parent = nullptr);
    ~AuthManager() override;

    bool isAuthenticated() const { return m_isAuthenticated; }
    const std::optional<AuthUserDTO> &currentUser() const { return m_currentUser; }
    bool isBusy() const { return m_isBusy; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    void setErrorMessage(std::optional<QString> message);
    bool awaitingCode() const { return m_awaitingCode; }
    const std::optional<QString> &pendingEmail() const { return m_pendingEmail; }
    bool attachAwaitingCode() const { return m_attachAwaitingCode; }
    const std::optional<QString> &pendingAttachEmail() const { return m_pendingAttachEmail; }
    const QList<DeviceDTO> &devices() const { return m_devices; }
    // Whether `devices` is the list of the session signed in now. A sign-out keeps the list,
    // and a sign-in does not replace it until that account's own list arrives: until then it
    // may be another account's.
    bool devicesAreCurrent() const { return m_devicesAreCurrent; }

    const std::optional<QString> &token() const { return m_token; }
    const std::optional<QUrl> &baseURL() const { return m_baseURL; }
    void setBaseURL(std::optional<QUrl> url) { m_baseURL = std::move(url); }
    const QString &appAccountToken() const { return m_appAccountToken; }
    void setAppAccountToken(QString text) { m_appAccountToken = std::move(text); }
    void setOnSignOut(std::function<void()> hook) { m_onSignOut = std::move(hook); }
    const AppleSignInCoordinator *appleCoordinator() const { return m_appleCoordinator.get(); }

    // E-mail sign-in and the session.
    QCoro::Task<void> sendCode(QString email);
    QCoro::Task<void> verifyCode(QString code);
    Q_INVOKABLE void resetEmailCode();
    void applyAuth(const AuthTokenResponse &reply);
    void restoreSession();
    // restoreSession with the keychain read on a worker thread, so the window does not wait for
    // the Secret Service; a sign-in or sign-out before the read ends wins over it. It takes the
    // read begun ahead, when there is one.
    void startRestoreSession();
    // Begins the keychain read of the next restore now, ahead of the window's first frame; the
    // future ends with it. A restore that finds it ended adopts the session at once.
    QFuture<std::optional<QString>> readSavedSessionAhead();
    Q_INVOKABLE void signOut();
    static QString userMessage(const std::exception &error);

    // Google and Apple.
    QCoro::Task<void> signInWithGoogle();
    Q_INVOKABLE void signInWithApple();
    QCoro::Task<void> completeAppleSignIn(QString identityToken, QString rawNonce,
                                          std::optional<PersonNameComponents> fullName,
                                          std::optional<QString> email);
    QCoro::Task<void> exchangeIdentityToken(IdentityCredential credential,
                                            std::optional<QString> email,
                                            std::optional<QString> fullName);
    static QWindow *presentingWindow();
    static QString randomNonce(int length);
    // Maps each byte to the nonce alphabet, modulo its 65 characters.
    static QString nonceFromBytes(const QByteArray &bytes);
    static QString sha256Hex(const QString &text);

    // Account operations.
    QCoro::Task<void> refreshAccount();
    QCoro::Task<void> loadDevices();
    QCoro::Task<bool> removeDevice(QString deviceToken);
    QCoro::Task<bool> deleteAccount();
    QCoro::Task<bool> updateDisplayName(QString name);
    QCoro::Task<void> requestAttachEmail(QString email);
    QCoro::Task<bool> verifyAttachEmail(QString code);
    Q_INVOKABLE void resetAttachEmail();

    // Starters for QML: each runs its operation in a task that nobody owns or cancels.
    Q_INVOKABLE void startSendCode(const QString &email);
    Q_INVOKABLE void startVerifyCode(const QString &code);
    Q_INVOKABLE void startSignInWithGoogle();
    Q_INVOKABLE void startRefreshAccount();
    // The account screen's refresh: the account, then the devices.
    Q_INVOKABLE void startRefreshAccountAndDevices();
    Q_INVOKABLE void startRemoveDevice(const QString &deviceToken);
    Q_INVOKABLE void startDeleteAccount();
    Q_INVOKABLE void startUpdateDisplayName(const QString &name);
    Q_INVOKABLE void startRequestAttachEmail(const QString &email);
    Q_INVOKABLE void startVerifyAttachEmail(const QString &code);

    // The address trimmed of white space and line breaks and lower-cased; none when it lacks
    // an "@" or a ".".
    static std::optional<QString> normalisedEmail(const QString &typed);

signals:
    void isAuthenticatedChanged();
    void currentUserChanged();
    void isBusyChanged();
    void errorMessageChanged();
    void awaitingCodeChanged();
    void pendingEmailChanged();
    void attachAwaitingCodeChanged();
    void pendingAttachEmailChanged();
    void devicesChanged();
    void devicesAreCurrentChanged();
    // A session began: a sign-in, or a restored session.
    void sessionStarted();
    // A sign-out begins: nothing of the session has changed yet.
    void signingOut();

    // Results of the started operations that have one.
    void removeDeviceFinished(const QString &deviceToken, bool removed);
    void deleteAccountFinished(bool deleted);
    void updateDisplayNameFinished(bool updated);
    void verifyAttachEmailFinished(bool attached);

private:
    enum class CodeStep { emailSignIn, attachEmail };

    void resetCodeStep(CodeStep step);
    bool finishForEndedSession();
    void startBackgroundRefresh();
    void adoptSavedToken(std::optional<QString> saved);
    // The read begun ahead when it still holds; a new one otherwise.
    QFuture<std::optional<QString>> takeSavedSessionRead();
    // The normalised address, or none after publishing the refusal.
    std::optional<QString> checkedEmail(const QString &typed);

    void setAuthenticated(bool value);
    void setCurrentUser(std::optional<AuthUserDTO> user);
    void setBusy(bool value);
    void setAwaitingCode(bool value);
    void setPendingEmail(std::optional<QString> email);
    void setAttachAwaitingCode(bool value);
    void setPendingAttachEmail(std::optional<QString> email);
    void setDevices(QList<DeviceDTO> devices);
    void updateDevicesAreCurrent();

    QVariant currentUserValue() const;
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    void setErrorMessageText(const QString &text);
    bool hasError() const { return m_errorMessage.has_value(); }
    QString pendingEmailText() const { return m_pendingEmail.value_or(QString()); }
    QString pendingAttachEmailText() const { return m_pendingAttachEmail.value_or(QString()); }
    QVariantList deviceValues() const;

    Services m_services;

    bool m_isAuthenticated = false;
    std::optional<AuthUserDTO> m_currentUser;
    bool m_isBusy = false;
    std::optional<QString> m_errorMessage;
    bool m_awaitingCode = false;
    std::optional<QString> m_pendingEmail;
    std::optional<QString> m_token;
    std::optional<QUrl> m_baseURL;
    QString m_appAccountToken;
    std::function<void()> m_onSignOut;
    bool m_attachAwaitingCode = false;
    std::optional<QString> m_pendingAttachEmail;
    std::unique_ptr<AppleSignInCoordinator> m_appleCoordinator;
    QList<DeviceDTO> m_devices;
    // The session token the device list was fetched with.
    std::optional<QString> m_devicesToken;
    bool m_devicesAreCurrent = false;

    // Raised by every sign-in, restore and sign-out: a background refresh that started in an
    // earlier session drops its reply.
    quint64 m_sessionGeneration = 0;
    // The read begun ahead of the next restore, and the session it began in.
    std::optional<QFuture<std::optional<QString>>> m_savedSessionAhead;
    quint64 m_savedSessionAheadGeneration = 0;
    // Counts the profiles the user changed here: a refresh that began before one of them
    // would bring back the profile as it was.
    quint64 m_profileGeneration = 0;
};
