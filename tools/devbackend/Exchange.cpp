/*
 * Parses request bodies and shapes replies: json() turns unparsable or non-object bodies into a
 * 400 RequestError, which dispatch answers through DevReply::error as {"error": message}.
 */
#include "Exchange.h"

#include <QJsonDocument>
#include <QJsonParseError>

QJsonObject DevRequest::json() const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw RequestError(400, QStringLiteral("Expected a JSON object."));
    return document.object();
}

DevReply DevReply::ok(QJsonObject body)
{
    return {200, std::move(body)};
}

DevReply DevReply::error(int status, const QString &message)
{
    return {status, {{QStringLiteral("error"), message}}};
}

RequestError::RequestError(int status, QString message)
    : m_status(status)
    , m_message(std::move(message))
{
}
