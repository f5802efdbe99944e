#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUrlQuery>
#include <exception>
#include <functional>
#include <optional>

// Where the backend writes its lines: one per request, sign-in code and ended session.
using Console = std::function<void(const QString &line)>;

// One request as the endpoints see it.
struct DevRequest {
    QString method;
    QString path;
    QUrlQuery query;
    QByteArray body;
    std::optional<QByteArray> authorization; // the "Authorization" header, when sent
    QString tail;                            // what follows the path of a prefix route

    // The body as a JSON object; refused with 400 when it is not one.
    QJsonObject json() const;
};

// One answer: a status and a JSON object.
struct DevReply {
    int status = 200;
    QJsonObject body;

    static DevReply ok(QJsonObject body = {{QStringLiteral("ok"), true}});
    static DevReply error(int status, const QString &message);
};

// A refused request, answered as {"error": message}.
class RequestError : public std::exception {
public:
    RequestError(int status, QString message);

    int status() const { return m_status; }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return "request refused"; }

private:
    int m_status;
    QString m_message;
};

// An endpoint: a method and a path, or every path under `path` when `prefix` is set.
struct Route {
    QString method;
    QString path;
    bool prefix = false;
    std::function<DevReply(const DevRequest &)> handler;
};
