#pragma once

#include "AccountEndpoints.h"
#include "AccountStore.h"
#include "ConnectJobs.h"
#include "ConnectionEndpoints.h"
#include "Exchange.h"
#include "NodeFixture.h"

#include <QHttpServer>
#include <QUrl>
#include <memory>

// A local stand-in for the operator's backend: every endpoint the client calls, with its state
// in memory, on 127.0.0.1. Each request is written to the console as one line: method, path
// and status.
class DevBackend {
public:
    static constexpr quint16 defaultPort = 8080;

    explicit DevBackend(Console console);
    ~DevBackend();

    DevBackend(const DevBackend &) = delete;
    DevBackend &operator=(const DevBackend &) = delete;

    // Listens on 127.0.0.1 at `port`, or at a free port for 0; gives the port, 0 on failure.
    quint16 listen(quint16 port);
    QUrl baseUrl() const;

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    DevReply dispatch(DevRequest &request) const;

    Console m_console;
    NodeFixture m_nodes;
    ConnectJobs m_jobs;
    AccountStore m_accounts;
    ConnectionEndpoints m_connection;
    AccountEndpoints m_account;
    QList<Route> m_routes;
    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
};
