#pragma once

#include "Errors.h"

// Errors of the VPN configuration service, known by the domain "NEVPNErrorDomain" and a code.
namespace VPNError {

inline const QString domain = QStringLiteral("NEVPNErrorDomain");

enum class Code {
    configurationInvalid = 1,
    configurationDisabled = 2,
    connectionFailed = 3,
    configurationStale = 4,
    configurationReadWriteFailed = 5,
};

DomainError make(Code code, const QString &description);

// The user refused to let the application add a VPN configuration.
DomainError permissionDenied();

} // namespace VPNError
