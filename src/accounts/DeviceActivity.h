#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// When a linked device was last active, as the device rows of the account screen tell it.
namespace DeviceActivity {

// An internet date-time ("2025-03-01T10:15:30Z", "2025-03-01T10:15:30.250+02:00"), with or
// without fractional seconds, in UTC; none for any other text, a bare date included.
std::optional<QDateTime> parseInternetDateTime(const QString &text);

// `moment` relative to `now` in the abbreviated units of `locale` ("2 hr. ago" in English):
// the largest whole unit of seconds, minutes, hours, days, weeks, months and years.
QString relativeTime(const QDateTime &moment, const QDateTime &now, const QLocale &locale);

} // namespace DeviceActivity
