#pragma once

#include "AccountStore.h"
#include "ConnectJobs.h"
#include "Exchange.h"
#include "NodeFixture.h"

// The wallet, node list, connect and disconnect endpoints.
class ConnectionEndpoints {
public:
    ConnectionEndpoints(const NodeFixture &nodes, ConnectJobs &jobs, AccountStore &accounts,
                        Console console);

    QList<Route> routes();

private:
    DevReply wallet(const DevRequest &request);
    DevReply nodes(const DevRequest &request);
    DevReply startJob(const DevRequest &request);
    DevReply pollJob(const DevRequest &request);
    DevReply connect(const DevRequest &request);
    DevReply disconnect(const DevRequest &request);

    // The node a connect request gets: the one asked for, or with failover allowed the least
    // busy online node of its protocol when it is offline.
    const FixtureNode &chosenNode(const DevRequest &request);
    void reportOpened(const QJsonObject &session);

    const NodeFixture &m_nodes;
    ConnectJobs &m_jobs;
    AccountStore &m_accounts;
    Console m_console;
};
