/*
 * Turns the signed-in user and device records into the strings and flags the account screen shows.
 * Names are trimmed and split into grapheme clusters through AccountText. Fixed phrases pass
 * through LocalizedText, either looked up as they stand or filled at their "%@" marker. The
 * functions keep no state and can be called in any order.
 */
#include "AccountRules.h"

#include "AccountText.h"
#include "DeviceActivity.h"
#include "core/LocalizedText.h"

namespace {

// Empty text gives an empty string. Otherwise it gives the first grapheme cluster, so a letter
// built from several code points stays whole.
QString firstCharacter(const QString &text)
{
    const QStringList characters = AccountText::characters(text);
    return characters.isEmpty() ? QString() : characters.first();
}

// Any other identifier, including one not in lowercase such as "Google", shows as the localized
// "Email".
QString providerName(const QString &provider)
{
    if (provider == u"google")
        return QStringLiteral("Google");
    if (provider == u"apple")
        return QStringLiteral("Apple");
    return LocalizedText::lookUp(QStringLiteral("Email"));
}

} // namespace

namespace AccountRules {

// For example, "  ada  lovelace king" gives "AL". A blank name falls back to the address, and no
// user gives "?".
QString initials(const std::optional<AuthUserDTO> &user)
{
    const QString name =
        AccountText::trimmedBlanks(user ? user->displayName.value_or(QString()) : QString());
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    if (!words.isEmpty()) {
        QString letters = firstCharacter(words.at(0));
        if (words.size() > 1)
            letters += firstCharacter(words.at(1));
        return letters.toUpper();
    }
    // A user with an empty address gets an empty string here, not "?".
    if (user)
        return firstCharacter(user->email).toUpper();
    return QStringLiteral("?");
}

QString headerName(const std::optional<AuthUserDTO> &user)
{
    const QString name =
        AccountText::trimmedBlanks(user ? user->displayName.value_or(QString()) : QString());
    return name.isEmpty() ? LocalizedText::lookUp(QStringLiteral("Your account")) : name;
}

bool showsEmail(const std::optional<AuthUserDTO> &user)
{
    return user && !user->email.endsWith(syntheticEmailSuffix, Qt::CaseSensitive);
}

std::optional<QString> providersText(const std::optional<AuthUserDTO> &user)
{
    if (!user || user->providers.isEmpty())
        return std::nullopt;
    QStringList names;
    // Order and duplicates are kept, so ["apple", "password"] gives "Apple, Email".
    for (const QString &provider : user->providers)
        names << providerName(provider);
    return LocalizedText::filled(QStringLiteral("Signed in with %@"),
                                 names.join(QStringLiteral(", ")));
}

QString deviceIcon(const std::optional<QString> &platform)
{
    // The platform is lowercased first, so "macOS" matches. A missing or unknown platform gets the
    // phone symbol.
    const QString name = platform.value_or(QString()).toLower();
    if (name == u"macos")
        return QStringLiteral("laptopcomputer");
    if (name == u"ipados")
        return QStringLiteral("ipad");
    return QStringLiteral("iphone");
}

std::optional<QString> lastActiveText(const std::optional<QString> &lastSeen, const QDateTime &now,
                                      const QLocale &locale)
{
    if (!lastSeen)
        return std::nullopt;
    const std::optional<QDateTime> moment = DeviceActivity::parseInternetDateTime(*lastSeen);
    if (!moment)
        return std::nullopt;
    return LocalizedText::filled(QStringLiteral("Active %@"),
                                 DeviceActivity::relativeTime(*moment, now, locale));
}

QString deviceSubtitle(const DeviceDTO &device, const QDateTime &now, const QLocale &locale)
{
    QStringList parts;
    if (device.platform && !device.platform->isEmpty())
        parts << *device.platform;
    // With activity, the parts are joined by a middle dot. The activity stands alone when the
    // platform is missing or empty.
    if (const std::optional<QString> active = lastActiveText(device.lastSeen, now, locale)) {
        parts << *active;
        return parts.join(QStringLiteral(" \u00B7 "));
    }
    // Without activity, a non-empty platform stands alone, and with neither the text is "Signed
    // in".
    return parts.isEmpty() ? LocalizedText::lookUp(QStringLiteral("Signed in")) : parts.first();
}

QString deviceCount(qsizetype count, const QLocale &locale)
{
    return locale.toString(static_cast<qlonglong>(count));
}

QString removeButtonName(const DeviceDTO &device)
{
    return LocalizedText::filled(QStringLiteral("Remove %@"), device.displayLabel());
}

QString removalMessage(const std::optional<DeviceDTO> &device)
{
    const QString label =
        device ? device->displayLabel() : LocalizedText::lookUp(QStringLiteral("This device"));
    return LocalizedText::filled(
        QStringLiteral("\"%@\" will be removed from your account's device list. It stays signed "
                       "in until you also sign out on that device."),
        label);
}

} // namespace AccountRules
