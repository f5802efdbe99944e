/*
 * Builds the program's error types. Each keeps its description plus a UTF-8 copy that what()
 * returns. Transport errors fold Qt's network errors into a smaller set of codes, each with a
 * fixed message. localizedDescription() prefers an Error's own text over any other exception's
 * what().
 */
#include "Errors.h"

Error::Error(QString description)
    : m_description(std::move(description))
    , m_utf8(m_description.toUtf8())
{
}

QString localizedDescription(const std::exception &error)
{
    // Goes through the virtual, so a subclass override is used; other exceptions fall back to
    // what(), read as UTF-8.
    if (const auto *known = dynamic_cast<const Error *>(&error))
        return known->localizedDescription();
    return QString::fromUtf8(error.what());
}

URLError::URLError(Code code)
    : Error(describe(code))
    , m_code(code)
{
}

URLError::Code URLError::codeFor(QNetworkReply::NetworkError error)
{
    // Several Qt errors share one code, e.g. both TimeoutError and ProxyTimeoutError give
    // timedOut; any error not listed here, such as an HTTP status error, gives unknown.
    switch (error) {
    case QNetworkReply::OperationCanceledError:
        return Code::cancelled;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return Code::timedOut;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyNotFoundError:
        return Code::cannotFindHost;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return Code::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        return Code::networkConnectionLost;
    case QNetworkReply::NetworkSessionFailedError:
        return Code::notConnectedToInternet;
    case QNetworkReply::SslHandshakeFailedError:
    // Redirect failures are reported as secure-connection failures.
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return Code::secureConnectionFailed;
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return Code::badURL;
    case QNetworkReply::ProtocolFailure:
        return Code::badServerResponse;
    default:
        return Code::unknown;
    }
}

QString URLError::describe(Code code)
{
    switch (code) {
    case Code::cancelled:
        return QStringLiteral("cancelled");
    case Code::badURL:
        return QStringLiteral("unsupported URL");
    case Code::timedOut:
        return QStringLiteral("The request timed out.");
    case Code::cannotFindHost:
    // dnsLookupFailed is never produced by codeFor but shares the host-not-found text.
    case Code::dnsLookupFailed:
        return QStringLiteral("A server with the specified hostname could not be found.");
    case Code::cannotConnectToHost:
        return QStringLiteral("Could not connect to the server.");
    case Code::networkConnectionLost:
        return QStringLiteral("The network connection was lost.");
    case Code::notConnectedToInternet:
        return QStringLiteral("The Internet connection appears to be offline.");
    case Code::secureConnectionFailed:
        return QStringLiteral(
            "An SSL error has occurred and a secure connection to the server cannot be made.");
    case Code::badServerResponse:
        return QStringLiteral("The server returned a response that could not be read.");
    case Code::dataLengthExceedsMaximum:
        return QStringLiteral("The server's reply is larger than the app accepts.");
    case Code::unknown:
        // unknown breaks out to the fallback after the switch, which also catches any value
        // outside the enum.
        break;
    }
    return QStringLiteral("An unknown error occurred.");
}

// Every decoding error shows the same user text; the key path and reason stay readable separately.
DecodingError::DecodingError(QString keyPath, QString reason)
    : Error(QStringLiteral("The data couldn’t be read because it isn’t in the correct format."))
    , m_keyPath(std::move(keyPath))
    , m_reason(std::move(reason))
{
}

CancellationError::CancellationError()
    : Error(QStringLiteral("The operation was cancelled."))
{
}

DomainError::DomainError(QString domain, int code, QString description)
    : Error(std::move(description))
    , m_domain(std::move(domain))
    , m_code(code)
{
}
