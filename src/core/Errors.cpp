/*
 * Builds the backend client's errors: each factory picks the kind, and the constructor derives the
 * shown text from kind, status and message.
 */
#include "Errors.h"

namespace {

QString describe(APIError::Kind kind, int status, const QString &message)
{
    if (kind == APIError::Kind::noWallet)
        return QStringLiteral("Server wallet not configured.");
    return QStringLiteral("Server error ") + QString::number(status) + QStringLiteral(": ") +
           message;
}

} // namespace

// The base Error is built first, so describe still reads `message` before it is moved into
// m_message.
APIError::APIError(Kind kind, int status, QString message)
    : Error(describe(kind, status, message))
    , m_kind(kind)
    , m_status(status)
    , m_message(std::move(message))
{
}

APIError APIError::badResponse(int status, QString message)
{
    return APIError(Kind::badResponse, status, std::move(message));
}

APIError APIError::noWallet()
{
    return APIError(Kind::noWallet, 0, QString());
}
