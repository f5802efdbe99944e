/*
 * Table checks of SettingsRules, the functions behind the sheet's labels. They cover the label for
 * a stored appearance or protocol value, the menu items with their looked-up titles and a mark on
 * the stored value, the language row text, and the version taken from bundle info. Only exact
 * matches count: any other value gets a fallback label and marks no item.
 */
#include "settings/SettingsRules.h"

#include "platform/BundleInfo.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using SettingsRules::MenuChoice;

TEST(SettingsRulesTest, CurrentValueLabelsComeFromTheNameTables)
{
    struct Case {
        QString value;
        QString appearance;
        QString protocol;
    };
    // Matching is exact and case-sensitive, so "Dark", " dark" and "" are unknown; an unknown
    // appearance reads "Light" and an unknown protocol "Automatic". A value from one table is
    // unknown to the other, so "all" gives "Light".
    const Case cases[] = {
        {u"system"_qs, u"System"_qs, u"Automatic"_qs},
        {u"light"_qs, u"Light"_qs, u"Automatic"_qs},
        {u"dark"_qs, u"Dark"_qs, u"Automatic"_qs},
        {u"all"_qs, u"Light"_qs, u"Automatic"_qs},
        {u"wireguard"_qs, u"Light"_qs, u"WireGuard"_qs},
        {u"v2ray"_qs, u"Light"_qs, u"V2Ray"_qs},
        {u"Dark"_qs, u"Light"_qs, u"Automatic"_qs},
        {u"WireGuard"_qs, u"Light"_qs, u"Automatic"_qs},
        {u""_qs, u"Light"_qs, u"Automatic"_qs},
        {u" dark"_qs, u"Light"_qs, u"Automatic"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        EXPECT_EQ(SettingsRules::appearanceName(c.value), c.appearance);
        EXPECT_EQ(SettingsRules::protocolName(c.value), c.protocol);
    }
}

TEST(SettingsRulesTest, MenuItemsAreLookedUpExceptTheProtocolNamesAndMarkTheStoredValue)
{
    // Titles follow the given language; German keeps "System" as is, and the protocol names
    // WireGuard and V2Ray stay the same even in Portuguese, where only "all" is translated. Only
    // the item equal to the stored value is checked.
    EXPECT_EQ(SettingsRules::appearanceChoices(u"dark"_qs, AppLanguage::en),
              (QList<MenuChoice>{{u"system"_qs, u"System"_qs, false},
                                 {u"light"_qs, u"Light"_qs, false},
                                 {u"dark"_qs, u"Dark"_qs, true}}));
    EXPECT_EQ(SettingsRules::appearanceChoices(u"light"_qs, AppLanguage::de),
              (QList<MenuChoice>{{u"system"_qs, u"System"_qs, false},
                                 {u"light"_qs, u"Hell"_qs, true},
                                 {u"dark"_qs, u"Dunkel"_qs, false}}));
    EXPECT_EQ(SettingsRules::protocolChoices(u"all"_qs, AppLanguage::pt),
              (QList<MenuChoice>{{u"all"_qs, u"Automático"_qs, true},
                                 {u"wireguard"_qs, u"WireGuard"_qs, false},
                                 {u"v2ray"_qs, u"V2Ray"_qs, false}}));
    // In Japanese the v2ray item at index 2 carries the mark.
    EXPECT_EQ(SettingsRules::protocolChoices(u"v2ray"_qs, AppLanguage::ja).at(2).checked, true);
}

TEST(SettingsRulesTest, AValueOutsideTheTableMarksNoItem)
{
    // An unknown value marks no item, although its label falls back to "Light" or "Automatic".
    for (const MenuChoice &choice : SettingsRules::appearanceChoices(u"sepia"_qs, AppLanguage::de))
        EXPECT_FALSE(choice.checked) << choice.value.toStdString();
    for (const MenuChoice &choice : SettingsRules::protocolChoices(u"openvpn"_qs, AppLanguage::en))
        EXPECT_FALSE(choice.checked) << choice.value.toStdString();
}

TEST(SettingsRulesTest, LanguageValueIsFlagTwoSpacesAndNativeName)
{
    EXPECT_EQ(SettingsRules::languageValue(AppLanguage::en), u"🇺🇸  English"_qs);
    EXPECT_EQ(SettingsRules::languageValue(AppLanguage::pt), u"🇵🇹  Português"_qs);
    EXPECT_EQ(SettingsRules::languageValue(AppLanguage::ja), u"🇯🇵  日本語"_qs);
}

TEST(SettingsRulesTest, VersionIsTheBundleTextOrOnePointZero)
{
    struct Case {
        const char *name;
        QJsonObject info;
        QString version;
    };
    const QString key = u"CFBundleShortVersionString"_qs;
    // Only a JSON string counts, returned as is even when empty; a missing key, a number, an array
    // or null all give "1.0".
    const Case cases[] = {
        {"text", {{key, u"2.4.1"_qs}}, u"2.4.1"_qs},
        {"empty text", {{key, u""_qs}}, u""_qs},
        {"absent", {}, u"1.0"_qs},
        {"number", {{key, 2.4}}, u"1.0"_qs},
        {"list", {{key, QJsonArray{u"2.4"_qs}}}, u"1.0"_qs},
        {"null", {{key, QJsonValue::Null}}, u"1.0"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SettingsRules::appVersion(BundleInfo(c.info)), c.version) << c.name;
}
