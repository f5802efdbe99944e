/*
 * Builds the NetworkManager domain's DomainErrors and turns their codes back into user sentences.
 * notRunning() carries its full sentence as the description, while make() carries NetworkManager's
 * own message; sentence() gives the template for codes 1 to 6, with "%@" left for the caller to
 * fill.
 */
#include "NetworkManagerError.h"

namespace NetworkManagerError {

namespace {

QString sentenceFor(Code code)
{
    switch (code) {
    case Code::notRunning:
        return QStringLiteral("NetworkManager is not running. Halvex VPN needs NetworkManager "
                              "with WireGuard support to connect.");
    case Code::readFailed:
        return QStringLiteral("NetworkManager could not read the VPN configuration: %@");
    case Code::saveFailed:
        return QStringLiteral("NetworkManager could not save the VPN configuration: %@");
    case Code::removeFailed:
        return QStringLiteral("NetworkManager could not remove the VPN configuration: %@");
    case Code::startFailed:
        return QStringLiteral("NetworkManager could not start the tunnel: %@");
    case Code::stopFailed:
        // stopFailed breaks out to the return below, which also serves any value outside the enum.
        break;
    }
    return QStringLiteral("NetworkManager could not stop the tunnel: %@");
}

} // namespace

DomainError notRunning()
{
    return DomainError(domain, static_cast<int>(Code::notRunning), sentenceFor(Code::notRunning));
}

DomainError make(Code code, const QString &message)
{
    return DomainError(domain, static_cast<int>(code), message);
}

std::optional<QString> sentence(const DomainError &error)
{
    // Codes outside notRunning..stopFailed are rejected here, so no stray integer reaches
    // sentenceFor; e.g. code 7 in this domain gives nothing.
    if (error.domain() != domain || error.code() < static_cast<int>(Code::notRunning) ||
        error.code() > static_cast<int>(Code::stopFailed))
        return std::nullopt;
    return sentenceFor(static_cast<Code>(error.code()));
}

} // namespace NetworkManagerError
