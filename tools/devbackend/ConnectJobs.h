#pragma once

#include "NodeFixture.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

// The connect jobs and the sessions they open. A job is done at its second poll; the session
// it opens gets WireGuard parameters that lead nowhere: documentation addresses only, and
// allowed ranges that route no real traffic into the tunnel.
class ConnectJobs {
public:
    static constexpr int pollsUntilDone = 2;

    // Starts a job that opens a session on `node`; gives the job id.
    QString start(const FixtureNode &node);
    // The status reply of one poll, with the connect result once done; none for an unknown job.
    std::optional<QJsonObject> poll(const QString &jobId);

    // Opens a session on `node`: {"sessionId", "nodeAddress", "wgConfig"}.
    QJsonObject openSession(const FixtureNode &node);
    // The address of the node the session ran on; none when there is no such session.
    std::optional<QString> endSession(const QString &sessionId);

private:
    struct Job {
        FixtureNode node;
        int polls = 0;
    };

    QJsonObject wgConfig(const FixtureNode &node);

    QHash<QString, Job> m_jobs;
    QHash<QString, QString> m_sessions; // session id -> node address
    int m_sessionCount = 0;
};
