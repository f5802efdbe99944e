/*
 * Implements the dev backend fixture's helpers. Connect bodies carry a fresh key. The connect job
 * runs to its end by advancing the manual clock each time a poll sleeps. Verification codes are
 * read back from the console lines the backend printed. E-mail sign-in sends the client's own two
 * requests, verifying with the dev code the first response carries.
 */
#include "DevBackendFixture.h"

#include "platform/X25519KeyPair.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

APIClient::ConnectRequest DevBackendTest::connectBody(const QString &address, bool allowFailover)
{
    // A new key pair is made on each call, and only its public half goes into the body.
    return {address, X25519KeyPair().publicKeyBase64(), allowFailover, installID};
}

TaskProbe<ConnectResponse> DevBackendTest::connect(const APIClient::ConnectRequest &body,
                                                   std::optional<QString> token)
{
    int sleeps = 0;
    // The lambda counts sleeps by reference; tying the connection to this local object drops it
    // when the function returns.
    QObject context;
    QObject::connect(&clock, &ManualClock::sleepStarted, &context, [&sleeps] { ++sleeps; });
    TaskProbe<ConnectResponse> job(client.connect(body, std::move(token)));
    // For the n-th pass, this waits until n sleeps have started or the job ended, then advances
    // 1200ms to wake that sleep. A job that polls twice gets two advances. If the wait gives up,
    // the loop stops and the check below fails.
    for (int n = 1; Wait::until([&] { return sleeps >= n || job.isDone(); }) && !job.isDone(); ++n)
        clock.advance(1200ms);
    EXPECT_TRUE(job.isDone());
    return job;
}

QList<Node> DevBackendTest::nodes()
{
    return Wait::result(client.fetchNodes(false)).nodes;
}

QStringList DevBackendTest::linesStartingWith(const QString &prefix) const
{
    QStringList lines;
    for (const QString &line : console) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

std::optional<QString> DevBackendTest::codeFor(const QString &kind, const QString &email) const
{
    // Matches console lines of the form "<kind> for <email>: <code>".
    const QStringList lines = linesStartingWith(kind + " for "_L1 + email + ": "_L1);
    if (lines.isEmpty())
        return std::nullopt;
    // Only the last such line counts, and its code must be exactly six digits at the line's end.
    const auto match = QRegularExpression(u": (\\d{6})$"_s).match(lines.last());
    return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
}

QString DevBackendTest::signInByEmail(const QString &email)
{
    const auto sent = Wait::result(client.send<EmailRequestResponse>(client.makeRequest(
        "POST", u"/api/auth/email/request"_s, QJsonObject{{"email"_L1, email}})));
    // With no dev code in the response, the verify request carries an empty code.
    const QJsonObject verify{{"email"_L1, email}, {"code"_L1, sent.devCode.value_or(QString())}};
    return Wait::result(client.send<AuthTokenResponse>(
                            client.makeRequest("POST", u"/api/auth/email/verify"_s, verify)))
        .token;
}
