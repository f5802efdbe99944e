/*
 * Builds DomainError values in the VPN domain from a Code and a description.
 */
#include "VPNError.h"

namespace VPNError {

DomainError make(Code code, const QString &description)
{
    return DomainError(domain, static_cast<int>(code), description);
}

DomainError permissionDenied()
{
    return make(Code::configurationReadWriteFailed, QStringLiteral("permission denied"));
}

} // namespace VPNError
