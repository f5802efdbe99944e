#pragma once

#include "core/AppLanguage.h"

#include <QList>
#include <QString>

class BundleInfo;

// What the settings sheet shows for the stored preferences.
namespace SettingsRules {

// One item of a value menu: the stored value, its title and whether it carries the mark.
struct MenuChoice {
    QString value;
    QString title;
    bool checked = false;

    bool operator==(const MenuChoice &) const = default;
};

// The current-value labels, shown as written; "Light" and "Automatic" for unknown values.
QString appearanceName(const QString &appearance);
QString protocolName(const QString &protocolFilter);

// The menus' items, titles looked up in `language`; a value outside the three marks none.
QList<MenuChoice> appearanceChoices(const QString &appearance, AppLanguage language);
QList<MenuChoice> protocolChoices(const QString &protocolFilter, AppLanguage language);

// The language row's value: flag, two spaces, native name.
QString languageValue(AppLanguage language);

// "CFBundleShortVersionString" when it is text, else "1.0".
QString appVersion(const BundleInfo &info);

// The values the reset puts back.
inline constexpr const char *resetAppearance = "dark";
inline constexpr const char *resetProtocolFilter = "wireguard";
inline constexpr bool resetOnDemandEnabled = false;

} // namespace SettingsRules
