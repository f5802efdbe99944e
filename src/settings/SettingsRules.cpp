/*
 * Maps stored appearance and protocol-filter values to their labels and menu items through two
 * small tables. It also formats the language row and the version string. Each table row pairs a
 * stored value with its English name and says whether that name is translated.
 */
#include "SettingsRules.h"

#include "core/LocalizationManager.h"
#include "platform/BundleInfo.h"

namespace SettingsRules {

namespace {

struct Named {
    const char *value;
    const char *name;
    // False for the protocol names, which are shown as written in every language.
    bool lookedUp;
};

const Named appearances[] = {
    {"system", "System", true},
    {"light", "Light", true},
    {"dark", "Dark", true},
};

const Named protocols[] = {
    {"all", "Automatic", true},
    {"wireguard", "WireGuard", false},
    {"v2ray", "V2Ray", false},
};

template<std::size_t N>
QString nameOf(const Named (&table)[N], const QString &value, const char *fallback)
{
    for (const Named &entry : table) {
        if (value == QLatin1String(entry.value))
            return QString::fromUtf8(entry.name);
    }
    // A value found in no row gets the caller's fallback name.
    return QString::fromUtf8(fallback);
}

template<std::size_t N>
QList<MenuChoice> choicesOf(const Named (&table)[N], const QString &current, AppLanguage language)
{
    QList<MenuChoice> choices;
    for (const Named &entry : table) {
        const QString name = QString::fromUtf8(entry.name);
        const QString value = QString::fromUtf8(entry.value);
        // checked is true only for the row whose value equals current, so an unknown current value
        // leaves every item unchecked; for example "v2ray" checks the third protocol item.
        choices.append({value,
                        entry.lookedUp ? LocalizationManager::translate(name, language) : name,
                        value == current});
    }
    return choices;
}

} // namespace

QString appearanceName(const QString &appearance)
{
    // Unlike the menu titles, these labels are returned untranslated.
    return nameOf(appearances, appearance, "Light");
}

QString protocolName(const QString &protocolFilter)
{
    return nameOf(protocols, protocolFilter, "Automatic");
}

QList<MenuChoice> appearanceChoices(const QString &appearance, AppLanguage language)
{
    return choicesOf(appearances, appearance, language);
}

QList<MenuChoice> protocolChoices(const QString &protocolFilter, AppLanguage language)
{
    return choicesOf(protocols, protocolFilter, language);
}

QString languageValue(AppLanguage language)
{
    // Flag and native name come from the language itself, so this row reads the same whatever
    // language is shown.
    return language.flag() + QStringLiteral("  ") + language.nativeName();
}

QString appVersion(const BundleInfo &info)
{
    const QJsonValue version = info.value(QStringLiteral("CFBundleShortVersionString"));
    // A missing key or a value that is not a string gives "1.0".
    return version.isString() ? version.toString() : QStringLiteral("1.0");
}

} // namespace SettingsRules
