/*
 * Reads server timestamps and phrases them as "how long ago" text for device rows. A timestamp
 * must match one of two fixed patterns, with or without fractional seconds. It is turned into a
 * UTC QDateTime by subtracting its zone offset, and anything else gives none. relativeTime picks
 * one whole unit between two moments and lets ICU word it in the locale's short style. Years and
 * months come from calendar months; shorter units come from elapsed seconds.
 */
#include "DeviceActivity.h"

#include <QRegularExpression>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

namespace {

// The two accepted forms, made once and shared by every row.
const QRegularExpression &withFraction()
{
    // Function-local statics are built on first use and then reused by every call.
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d+)(Z|[+-]\d{2}:\d{2})$)"));
    return form;
}

const QRegularExpression &withoutFraction()
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(Z|[+-]\d{2}:\d{2})$)"));
    return form;
}

// "+05:30" gives 5*3600 + 30*60 = 19800 seconds, "-05:30" gives -19800, and "Z" gives 0.
int offsetSeconds(const QString &zone)
{
    if (zone == u'Z')
        return 0;
    const int seconds = zone.mid(1, 2).toInt() * 3600 + zone.mid(4, 2).toInt() * 60;
    return zone.startsWith(u'-') ? -seconds : seconds;
}

std::optional<QDateTime> dateTime(const QRegularExpressionMatch &match, const QString &fraction,
                                  const QString &zone)
{
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    // Milliseconds come from the first three fraction digits, padded on the right: "25" becomes
    // 250, "123456" becomes 123, and no fraction becomes 0.
    const int milliseconds = fraction.left(3).leftJustified(3, u'0').toInt();
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt(), milliseconds);
    const int offset = offsetSeconds(zone);
    // Out-of-range fields such as February 30 or hour 24 give none. So does an offset of a full
    // day or more, such as "+24:00".
    if (!date.isValid() || !time.isValid() || qAbs(offset) >= 24 * 3600)
        return std::nullopt;
    // The clock time minus its offset is UTC: 10:15:30 at +02:00 becomes 08:15:30 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-offset);
}

struct Span {
    qint64 count;
    URelativeDateTimeUnit unit;
};

// Whole calendar months from `earlier` to `later`.
qint64 wholeMonths(const QDateTime &earlier, const QDateTime &later)
{
    const QDate from = earlier.date();
    const QDate to = later.date();
    qint64 months = (to.year() - from.year()) * 12LL + (to.month() - from.month());
    if (months > 0 && earlier.addMonths(static_cast<int>(months)) > later)
        --months;
    return months;
}

// Values are truncated, not rounded. 27 months gives 2 years. Under a month, 10 days gives 1 week
// and 5400 seconds gives 1 hour.
Span largestUnit(const QDateTime &earlier, const QDateTime &later)
{
    const qint64 months = wholeMonths(earlier, later);
    if (months >= 12)
        return {months / 12, UDAT_REL_UNIT_YEAR};
    if (months >= 1)
        return {months, UDAT_REL_UNIT_MONTH};
    const qint64 seconds = earlier.secsTo(later);
    const qint64 days = seconds / 86400;
    if (days >= 7)
        return {days / 7, UDAT_REL_UNIT_WEEK};
    if (days >= 1)
        return {days, UDAT_REL_UNIT_DAY};
    if (seconds >= 3600)
        return {seconds / 3600, UDAT_REL_UNIT_HOUR};
    if (seconds >= 60)
        return {seconds / 60, UDAT_REL_UNIT_MINUTE};
    return {seconds, UDAT_REL_UNIT_SECOND};
}

} // namespace

namespace DeviceActivity {

std::optional<QDateTime> parseInternetDateTime(const QString &text)
{
    if (const QRegularExpressionMatch match = withFraction().match(text); match.hasMatch())
        return dateTime(match, match.captured(7), match.captured(8));
    if (const QRegularExpressionMatch match = withoutFraction().match(text); match.hasMatch())
        return dateTime(match, QString(), match.captured(7));
    return std::nullopt;
}

QString relativeTime(const QDateTime &moment, const QDateTime &now, const QLocale &locale)
{
    const bool past = moment < now;
    const Span span = past ? largestUnit(moment, now) : largestUnit(now, moment);
    // A negative zero still reads as past: a moment just gone is "0 sec. ago", not "in 0 sec.".
    const double count = static_cast<double>(span.count);
    const double offset = past ? -count : count;

    // ICU calls do nothing when the status already holds a failure. Resetting it lets a bad
    // language tag still reach the formatter, and only a failure during formatting empties the
    // result.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale =
        icu::Locale::forLanguageTag(locale.bcp47Name().toStdString(), status);
    status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_SHORT,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    formatter.formatNumeric(offset, span.unit, text, status);
    if (U_FAILURE(status))
        return {};
    // UnicodeString holds UTF-16 units, the same as QChar, so the buffer is copied as it stands.
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace DeviceActivity
