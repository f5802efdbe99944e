#pragma once

#include "core/AccountRecords.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// What the account screen shows of the signed-in user and of each linked device.
namespace AccountRules {

// The backend gives an account without a real e-mail address one that ends with this.
inline const QString syntheticEmailSuffix = QStringLiteral("@users.halvex.invalid");

// The avatar's letters: of the first two words of the display name, else the first
// character of the address, else "?".
QString initials(const std::optional<AuthUserDTO> &user);
// The display name without blanks at its ends, or "Your account".
QString headerName(const std::optional<AuthUserDTO> &user);
// A real address is shown; a synthetic one, or none, gives the offer to add one.
bool showsEmail(const std::optional<AuthUserDTO> &user);
// "Signed in with Google, Email"; none without a user or providers.
std::optional<QString> providersText(const std::optional<AuthUserDTO> &user);

// The symbol of a device's platform.
QString deviceIcon(const std::optional<QString> &platform);
// "Active 2 hr. ago" in the locale's own words, or none when `lastSeen` does not parse.
std::optional<QString> lastActiveText(const std::optional<QString> &lastSeen, const QDateTime &now,
                                      const QLocale &locale);
// The platform and the last activity, "macOS · Active 2 hr. ago", or "Signed in".
QString deviceSubtitle(const DeviceDTO &device, const QDateTime &now, const QLocale &locale);
// The number of devices in the locale's digits.
QString deviceCount(qsizetype count, const QLocale &locale);
// The screen-reader name of a device's remove button.
QString removeButtonName(const DeviceDTO &device);
// The remove alert's message about `device`, or about "This device" when there is none.
QString removalMessage(const std::optional<DeviceDTO> &device);

} // namespace AccountRules
