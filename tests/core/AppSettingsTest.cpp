/*
 * Tests AppSettings, which keeps the appearance, color scheme, on-demand flag and protocol filter
 * in a UserDefaults store, together with the API base URL read from bundle info. Each fixture test
 * uses a defaults file in a fresh temporary directory. It rereads that file through a new
 * UserDefaults to see what was actually written. The cases check the first-launch defaults and
 * that assigned values survive a relaunch. They also check that changed fires before the value
 * reaches the store, that repeating a value still writes it without the per-property signal, and
 * that only a text entry supplies the base URL.
 */
#include "core/AppSettings.h"

#include "platform/BundleInfo.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The keys AppSettings stores its values under; the tests read and seed the store directly through
// them.
const QString protocolFilterKey = QStringLiteral("protocolFilter");
const QString onDemandKey = QStringLiteral("onDemandEnabled");
const QString appearanceKey = QStringLiteral("appearance");

class AppSettingsTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("defaults.ini")); }

    QTemporaryDir m_dir;
    // m_dir is declared before m_defaults, so the temporary directory exists when path() is used
    // to build the store.
    UserDefaults m_defaults{path()};
};

TEST_F(AppSettingsTest, FirstLaunchUsesTheDefaultsAndWritesNothing)
{
    const AppSettings settings(m_defaults);

    EXPECT_EQ(settings.appearance(), QStringLiteral("dark"));
    EXPECT_EQ(settings.colorScheme(), AppSettings::ColorScheme::dark);
    EXPECT_FALSE(settings.onDemandEnabled());
    EXPECT_EQ(settings.protocolFilter(), QStringLiteral("wireguard"));

    const UserDefaults reread(path());
    // Reading the defaults alone must leave all three keys absent from the file.
    for (const QString &key : {protocolFilterKey, onDemandKey, appearanceKey})
        EXPECT_FALSE(reread.contains(key)) << key.toStdString();
}

TEST_F(AppSettingsTest, AssignedValuesAreRestoredAtTheNextLaunch)
{
    struct Case {
        QString appearance;
        AppSettings::ColorScheme colorScheme;
        QString protocolFilter;
        bool onDemand;
    };
    // colorScheme follows appearance. light and dark map to their own schemes, while system or any
    // unknown text such as sepia gives none.
    const std::vector<Case> cases{
        {QStringLiteral("light"), AppSettings::ColorScheme::light, QStringLiteral("all"), true},
        {QStringLiteral("system"), AppSettings::ColorScheme::none, QStringLiteral("v2ray"), false},
        {QStringLiteral("dark"), AppSettings::ColorScheme::dark, QStringLiteral("wireguard"), true},
        {QStringLiteral("sepia"), AppSettings::ColorScheme::none, QStringLiteral("ipsec"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.appearance.toStdString());
        {
            AppSettings settings(m_defaults);
            settings.setAppearance(c.appearance);
            settings.setProtocolFilter(c.protocolFilter);
            settings.setOnDemandEnabled(c.onDemand);
        }
        // A new UserDefaults over the same file reads it as the next launch would.
        UserDefaults relaunched(path());
        const AppSettings settings(relaunched);
        EXPECT_EQ(settings.appearance(), c.appearance);
        EXPECT_EQ(settings.colorScheme(), c.colorScheme);
        EXPECT_EQ(settings.protocolFilter(), c.protocolFilter);
        EXPECT_EQ(settings.onDemandEnabled(), c.onDemand);
    }
}

TEST_F(AppSettingsTest, AnAssignmentIsPublishedBeforeItIsWritten)
{
    AppSettings settings(m_defaults);
    QSignalSpy appearanceChanged(&settings, &AppSettings::appearanceChanged);
    std::optional<QString> storedWhenPublished;
    QString valueWhenPublished;
    // The connection is direct, in the same thread, so the handler samples the store and the
    // getter at the moment changed is emitted.
    QObject::connect(&settings, &AppSettings::changed, &settings, [&] {
        storedWhenPublished = m_defaults.string(appearanceKey);
        valueWhenPublished = settings.appearance();
    });

    settings.setAppearance(QStringLiteral("light"));

    EXPECT_EQ(valueWhenPublished, QStringLiteral("light"));
    // At the time of publication the new value is visible through the getter but not yet in the
    // store; it is written only afterwards.
    EXPECT_EQ(storedWhenPublished, std::nullopt);
    EXPECT_EQ(m_defaults.string(appearanceKey), QStringLiteral("light"));
    EXPECT_EQ(appearanceChanged.count(), 1);
}

TEST_F(AppSettingsTest, RepeatingTheCurrentValueStillPublishesAndWrites)
{
    AppSettings settings(m_defaults);
    QSignalSpy changed(&settings, &AppSettings::changed);
    QSignalSpy onDemandChanged(&settings, &AppSettings::onDemandEnabledChanged);
    QSignalSpy protocolChanged(&settings, &AppSettings::protocolFilterChanged);

    settings.setOnDemandEnabled(false);
    settings.setProtocolFilter(QStringLiteral("wireguard"));

    // Setting false writes the key even though false is already the default, so contains turns
    // true.
    EXPECT_TRUE(m_defaults.contains(onDemandKey));
    EXPECT_FALSE(m_defaults.boolValue(onDemandKey));
    EXPECT_EQ(m_defaults.string(protocolFilterKey), QStringLiteral("wireguard"));
    EXPECT_EQ(changed.count(), 2);
    // A repeated value changes nothing a binding could see.
    EXPECT_EQ(onDemandChanged.count(), 0);
    EXPECT_EQ(protocolChanged.count(), 0);

    settings.setOnDemandEnabled(true);
    EXPECT_EQ(onDemandChanged.count(), 1);
    EXPECT_TRUE(m_defaults.boolValue(onDemandKey));
}

TEST_F(AppSettingsTest, TheResetValuesAreStoredUnderTheThreeKeys)
{
    // Non-default values are seeded first, so assigning the defaults back must overwrite them and
    // must not leave the old values in place.
    m_defaults.setString(appearanceKey, QStringLiteral("light"));
    m_defaults.setString(protocolFilterKey, QStringLiteral("v2ray"));
    m_defaults.setBool(onDemandKey, true);
    AppSettings settings(m_defaults);

    settings.setAppearance(QStringLiteral("dark"));
    settings.setProtocolFilter(QStringLiteral("wireguard"));
    settings.setOnDemandEnabled(false);

    const UserDefaults reread(path());
    EXPECT_EQ(reread.string(appearanceKey), QStringLiteral("dark"));
    EXPECT_EQ(reread.string(protocolFilterKey), QStringLiteral("wireguard"));
    EXPECT_TRUE(reread.contains(onDemandKey));
    EXPECT_FALSE(reread.boolValue(onDemandKey));
}

TEST(AppSettings, TheDefaultConstructorUsesTheStandardDefaults)
{
    // Without an explicit store, writes go to UserDefaults::standard().
    AppSettings settings;
    settings.setAppearance(QStringLiteral("system"));
    EXPECT_EQ(UserDefaults::standard().string(appearanceKey), QStringLiteral("system"));
}

TEST(AppSettingsBaseURL, OnlyATextValueIsUsedAndItIsReturnedUnchanged)
{
    const QString fallback = QStringLiteral("http://127.0.0.1:8080");
    struct Case {
        const char *name;
        QJsonObject info;
        QString expected;
    };
    // Only a JSON string is used, and it is returned exactly as stored, including surrounding
    // blanks or empty text. A missing key, a number, null or an object all give the fallback.
    const std::vector<Case> cases{
        {"absent", {}, fallback},
        {"number", {{QStringLiteral("NodixServerURL"), 8080}}, fallback},
        {"null", {{QStringLiteral("NodixServerURL"), QJsonValue::Null}}, fallback},
        {"object", {{QStringLiteral("NodixServerURL"), QJsonObject{}}}, fallback},
        {"text",
         {{QStringLiteral("NodixServerURL"), QStringLiteral("https://api.example.net")}},
         QStringLiteral("https://api.example.net")},
        {"blanks",
         {{QStringLiteral("NodixServerURL"), QStringLiteral(" \thttps://api.example.net/ ")}},
         QStringLiteral(" \thttps://api.example.net/ ")},
        {"empty text", {{QStringLiteral("NodixServerURL"), QString()}}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BundleInfo info(c.info);
        // setMain installs the info globally, so it is reset to nullptr before info goes out of
        // scope at the end of each iteration.
        BundleInfo::setMain(&info);
        EXPECT_EQ(AppSettings::apiBaseURLString(), c.expected);
        BundleInfo::setMain(nullptr);
    }
}

} // namespace
