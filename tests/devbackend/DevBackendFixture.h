#pragma once

#include "DevBackend.h"
#include "core/APIClient.h"
#include "support/ManualClock.h"
#include "support/TaskProbe.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

// A dev backend on a free port of 127.0.0.1, its console caught line by line, and the real
// backend client on a manual clock, so the connect job's polls need no waiting.
class DevBackendTest : public ::testing::Test {
protected:
    static inline const QString installID = QStringLiteral("6F1C2A3B-0000-4000-8000-00000000ABCD");

    void SetUp() override { ASSERT_NE(port, 0); }

    // A connect body for `address` with a fresh public key.
    static APIClient::ConnectRequest connectBody(const QString &address, bool allowFailover);
    // Runs APIClient::connect, letting each poll's wait pass, until it ends.
    TaskProbe<ConnectResponse> connect(const APIClient::ConnectRequest &body,
                                       std::optional<QString> token = std::nullopt);
    QList<Node> nodes();

    // Console lines that start with `prefix`.
    QStringList linesStartingWith(const QString &prefix) const;
    // The last code the console showed for `email` on a line starting with `kind`.
    std::optional<QString> codeFor(const QString &kind, const QString &email) const;
    // Signs in through the e-mail code with requests of the client; gives the session token.
    QString signInByEmail(const QString &email);

    QStringList console;
    DevBackend backend{[this](const QString &line) { console << line; }};
    quint16 port = backend.listen(0);
    ManualClock clock;
    APIClient client{backend.baseUrl(), clock};
};
