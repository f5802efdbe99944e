/*
 * Reads the two launch tokens from the environment, unsets each so child processes do not inherit
 * it, and keeps a value only if it passes checked.
 */
#include "ActivationToken.h"

#include <QtGlobal>
#include <algorithm>

namespace {

constexpr qsizetype longestToken = 512;

QString take(const char *variable)
{
    const QString value = qEnvironmentVariable(variable);
    qunsetenv(variable);
    return ActivationToken::checked(value);
}

} // namespace

ActivationToken ActivationToken::takeFromEnvironment()
{
    return {take("XDG_ACTIVATION_TOKEN"), take("DESKTOP_STARTUP_ID")};
}

QString ActivationToken::checked(const QString &value)
{
    const bool printable = std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        // Only the codes 0x21 to 0x7E are allowed. An empty value passes and stays empty.
        return c.unicode() > u' ' && c.unicode() < 0x7f;
    });
    return printable && value.size() <= longestToken ? value : QString();
}
