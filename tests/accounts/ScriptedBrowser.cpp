/*
 * Plays the system browser for sign-in tests. The opener hands GoogleSignInClient a callback that
 * records each authorization page. Depending on the chosen answer, the callback then fetches the
 * page's redirect_uri with a code, an error, a forged state or only the state, or does nothing.
 */
#include "ScriptedBrowser.h"

#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

GoogleSignInClient::BrowserOpener ScriptedBrowser::opener()
{
    // The callback captures this, so the ScriptedBrowser must outlive any client holding the
    // opener.
    return [this](const QUrl &url) { return open(url); };
}

QString ScriptedBrowser::parameter(const QString &name) const
{
    // Returns an empty string until a page has been opened.
    return opened.isEmpty() ? QString()
                            : QUrlQuery(opened.last()).queryItemValue(name, QUrl::FullyDecoded);
}

QUrl ScriptedBrowser::redirect(const QString &query) const
{
    QUrl url(parameter(QStringLiteral("redirect_uri")));
    // setQuery replaces any query the redirect URI already had.
    url.setQuery(query);
    return url;
}

bool ScriptedBrowser::open(const QUrl &url)
{
    opened << url;
    const QString state = parameter(QStringLiteral("state"));
    QString query;
    switch (answer) {
    case Answer::approve:
        query = QStringLiteral("code=%1&state=%2").arg(code, state);
        break;
    case Answer::deny:
        query = QStringLiteral("error=access_denied&state=%1").arg(state);
        break;
    case Answer::foreignState:
        query = QStringLiteral("code=%1&state=forged").arg(code);
        break;
    case Answer::withoutCode:
        query = QStringLiteral("state=%1").arg(state);
        break;
    case Answer::ignore:
        // With ignore, the sign-in is left waiting with no redirect; with refuseToOpen, the caller
        // is told the page could not be opened.
        return true;
    case Answer::refuseToOpen:
        return false;
    }
    const QUrl target = redirect(query);
    // The redirect is fetched from the event loop, so open returns before the client sees it, as
    // with a real browser. The reply deletes itself when done.
    QTimer::singleShot(0, &m_network, [this, target] {
        QNetworkReply *reply = m_network.get(QNetworkRequest(target));
        QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    });
    return true;
}
