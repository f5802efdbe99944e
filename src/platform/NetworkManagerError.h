#pragma once

#include "Errors.h"

#include <optional>

// NetworkManager's own failures, known by the domain "NetworkManager" and a code that names what
// it could not do. The description is NetworkManager's message, or the whole sentence when it
// does not run. A refusal by polkit or by NetworkManager's permission check is not one of them:
// that is the VPN service's permission error (VPNError::permissionDenied()).
namespace NetworkManagerError {

inline const QString domain = QStringLiteral("NetworkManager");

enum class Code {
    notRunning = 1,
    readFailed = 2,
    saveFailed = 3,
    removeFailed = 4,
    startFailed = 5,
    stopFailed = 6,
};

// Nobody answers for NetworkManager on the bus.
DomainError notRunning();
DomainError make(Code code, const QString &message);

// The English sentence that tells the user of the failure, "%@" standing for NetworkManager's
// message; nothing for an error of another domain.
std::optional<QString> sentence(const DomainError &error);

} // namespace NetworkManagerError
