#pragma once

#include "accounts/GoogleSignInClient.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QUrl>

// The system browser as tests see it: records each authorization page it is asked to open and
// answers it the way the test says, by calling the redirect URI the way a browser would.
class ScriptedBrowser {
public:
    enum class Answer { approve, deny, foreignState, withoutCode, ignore, refuseToOpen };

    Answer answer = Answer::approve;
    QString code = QStringLiteral("auth-code-1");
    QList<QUrl> opened;

    GoogleSignInClient::BrowserOpener opener();

    // The last authorization page's query item.
    QString parameter(const QString &name) const;
    // The redirect the browser would follow for `query` (code and state, or an error).
    QUrl redirect(const QString &query) const;

private:
    bool open(const QUrl &url);

    QNetworkAccessManager m_network;
};
