#pragma once

#include "GoogleSignIn.h"

#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QObject>
#include <exception>
#include <functional>

// The loopback end of the redirect. Unlike its base it reports a token request that fails, or
// whose reply it cannot read, instead of only warning about it.
class LoopbackReplyHandler final : public QOAuthHttpServerReplyHandler {
    Q_OBJECT
public:
    explicit LoopbackReplyHandler(QObject *parent);

signals:
    void tokenRequestFailed(int status, QNetworkReply::NetworkError error, const QByteArray &body);

protected:
    void networkReplyFinished(QNetworkReply *reply) override;
};

// One authorization-code round trip through the system browser, with PKCE (S256) and a state
// check, redirected to a server on 127.0.0.1 that lives as long as the attempt.
class GoogleAuthorizationAttempt final : public QObject {
    Q_OBJECT
public:
    using BrowserOpener = std::function<bool(const QUrl &)>;

    GoogleAuthorizationAttempt(const GoogleSignInConfiguration &configuration,
                               QNetworkAccessManager &network, BrowserOpener openBrowser);

    // Opens the browser on the authorization page; done() follows, possibly at once.
    void start();
    // Ends a running attempt as cancelled by the user.
    void cancel();
    // Takes a redirect handed to the application; false when it does not carry our state.
    bool deliver(const QUrl &redirect);

    bool isDone() const { return m_result || m_error; }
    // The tokens; throws the failure of the attempt.
    GoogleSignInResult result() const;

signals:
    void done();

private:
    void checkCallback(const QVariantMap &values);
    void checkTokens(const QVariantMap &tokens);
    void refuseTokenReply(int status, QNetworkReply::NetworkError error, const QByteArray &body);
    void succeed();
    void fail(std::exception_ptr error);

    QOAuth2AuthorizationCodeFlow m_flow;
    LoopbackReplyHandler *m_handler;
    BrowserOpener m_openBrowser;
    QString m_codeVerifier;
    bool m_callbackSeen = false;
    std::optional<GoogleSignInResult> m_result;
    std::exception_ptr m_error;
};
