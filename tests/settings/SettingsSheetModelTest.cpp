/*
 * Checks SettingsSheetModel bound to an AppSettings over a defaults file in a temporary directory.
 * XDG_CONFIG_HOME points into the same directory, so the login item service's files stay there.
 * The tests cover the order and storage of a preferences reset and what it leaves alone, the
 * switch that shows the login item's real state even after a failed change, label signals on
 * preference and language changes, and the version text.
 */
#include "settings/SettingsSheetModel.h"

#include "support/ScopedEnvironment.h"
#include "core/AppSettings.h"
#include "core/LocalizationManager.h"
#include "platform/BundleInfo.h"
#include "platform/UserDefaults.h"
#include "settings/LoginItemService.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace {

using Snapshot = std::tuple<QString, QString, bool>;

class SettingsSheetModelTest : public ::testing::Test {
protected:
    // Each test starts with the model bound to the fixture's settings.
    void SetUp() override { model.setSettings(&settings); }
    // Language changes go through the shared manager, so English is restored after each test.
    void TearDown() override { LocalizationManager::shared().setLanguage(AppLanguage::en); }

    Snapshot snapshot() const
    {
        return {settings.appearance(), settings.protocolFilter(), settings.onDemandEnabled()};
    }
    // Reads the service's actual status, independent of what the model last reported.
    bool loginItemEnabled() const
    {
        return LoginItemService::mainAppService().status() == LoginItemService::Status::enabled;
    }

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.ini"_qs)};
    // Declared after dir so the path exists; a test can override it with its own
    // ScopedEnvironment.
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", dir.filePath(u"config"_qs).toUtf8()};
    AppSettings settings{defaults};
    SettingsSheetModel model;
};

} // namespace

// Every case records three AppSettings::changed emissions in a fixed order, each snapshot
// resetting one more field: appearance to "dark", then protocol to "wireguard", then on-demand to
// false. The "already reset" case shows the three emissions happen even when the values are
// already the defaults.
TEST_F(SettingsSheetModelTest, ResetAssignsAndStoresAllThreeInOrder)
{
    struct Case {
        const char *name;
        Snapshot before;
    };
    const Case cases[] = {
        {"other values", {u"light"_qs, u"all"_qs, true}},
        {"unknown values", {u"sepia"_qs, u"openvpn"_qs, true}},
        {"already reset", {u"dark"_qs, u"wireguard"_qs, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings.setAppearance(std::get<0>(c.before));
        settings.setProtocolFilter(std::get<1>(c.before));
        settings.setOnDemandEnabled(std::get<2>(c.before));
        // Keys are removed after the setters ran, so the checks below show that reset itself wrote
        // them.
        defaults.remove(u"appearance"_qs);
        defaults.remove(u"protocolFilter"_qs);
        defaults.remove(u"onDemandEnabled"_qs);
        QList<Snapshot> steps;
        // Disconnected after the reset so the next case's setters are not recorded.
        const QMetaObject::Connection recorder =
            QObject::connect(&settings, &AppSettings::changed, [&] { steps.append(snapshot()); });

        model.resetPreferences();

        QObject::disconnect(recorder);
        const auto [appearance, protocol, onDemand] = c.before;
        EXPECT_EQ(steps, (QList<Snapshot>{{u"dark"_qs, protocol, onDemand},
                                          {u"dark"_qs, u"wireguard"_qs, onDemand},
                                          {u"dark"_qs, u"wireguard"_qs, false}}));
        EXPECT_EQ(defaults.string(u"appearance"_qs), u"dark"_qs);
        EXPECT_EQ(defaults.string(u"protocolFilter"_qs), u"wireguard"_qs);
        // Checks the key was written, which the false from boolValue alone would not show.
        EXPECT_TRUE(defaults.contains(u"onDemandEnabled"_qs));
        EXPECT_FALSE(defaults.boolValue(u"onDemandEnabled"_qs));
    }
}

TEST_F(SettingsSheetModelTest, ResetLeavesTheLanguageAndTheLoginItemAlone)
{
    // A non-English language and an enabled login item are set up first; reset must keep both.
    LocalizationManager::shared().setLanguage(AppLanguage::sv);
    model.setLaunchAtLogin(true);
    ASSERT_TRUE(loginItemEnabled());

    model.resetPreferences();

    EXPECT_EQ(LocalizationManager::shared().language(), AppLanguage::sv);
    EXPECT_TRUE(loginItemEnabled());
    EXPECT_TRUE(model.launchAtLogin());
}

// Enabling emits one redraw and one AppSettings::changed. When the entry file is then deleted from
// outside, launchAtLogin reads off; switching off still redraws (count 2) and writes no
// launchAtLogin key to defaults.
TEST_F(SettingsSheetModelTest, LaunchAtLoginShowsTheLoginItemAfterEveryAttempt)
{
    QSignalSpy redraws(&model, &SettingsSheetModel::launchAtLoginChanged);
    QSignalSpy preferencesNotified(&settings, &AppSettings::changed);

    model.setLaunchAtLogin(true);
    EXPECT_TRUE(model.launchAtLogin());
    EXPECT_EQ(redraws.size(), 1);
    EXPECT_EQ(preferencesNotified.size(), 1);

    // Removed elsewhere: switching off calls nothing and shows off.
    QFile::remove(LoginItemService::mainAppService().entryPath());
    EXPECT_FALSE(model.launchAtLogin());
    model.setLaunchAtLogin(false);
    EXPECT_FALSE(model.launchAtLogin());
    EXPECT_EQ(redraws.size(), 2);
    EXPECT_FALSE(defaults.contains(u"launchAtLogin"_qs));
}

TEST_F(SettingsSheetModelTest, AFailedLaunchAtLoginChangeStillRedrawsWithTheRealState)
{
    // A regular file used as XDG_CONFIG_HOME means no directory can be made under it, so enabling
    // the login item fails.
    const QString blocker = dir.filePath(u"blocker"_qs);
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Overrides the fixture's XDG_CONFIG_HOME for the rest of this test.
    const ScopedEnvironment configHome("XDG_CONFIG_HOME", blocker.toUtf8());
    // Local so it counts only the one warning the failed attempt should log.
    MessageCollector messages;
    QSignalSpy redraws(&model, &SettingsSheetModel::launchAtLoginChanged);

    model.setLaunchAtLogin(true);

    // The failure still emits one redraw, and the switch reads the real state, off.
    EXPECT_EQ(redraws.size(), 1);
    EXPECT_FALSE(model.launchAtLogin());
    EXPECT_EQ(messages.warnings().size(), 1);
}

TEST_F(SettingsSheetModelTest, LabelsFollowThePreferencesAndTheLanguage)
{
    // Setting a preference emits only its own signal; a language change re-emits both label
    // signals and languageChanged once.
    QSignalSpy appearance(&model, &SettingsSheetModel::appearanceChanged);
    QSignalSpy protocol(&model, &SettingsSheetModel::protocolFilterChanged);
    QSignalSpy language(&model, &SettingsSheetModel::languageChanged);

    settings.setAppearance(u"system"_qs);
    settings.setProtocolFilter(u"v2ray"_qs);
    EXPECT_EQ(model.appearanceName(), u"System"_qs);
    EXPECT_EQ(model.protocolName(), u"V2Ray"_qs);
    EXPECT_EQ(appearance.size(), 1);
    EXPECT_EQ(protocol.size(), 1);

    LocalizationManager::shared().setLanguage(AppLanguage::de);
    EXPECT_EQ(appearance.size(), 2);
    EXPECT_EQ(protocol.size(), 2);
    EXPECT_EQ(language.size(), 1);
    EXPECT_EQ(model.languageValue(), u"🇩🇪  Deutsch"_qs);
    // The label stays as written; the items are looked up.
    settings.setAppearance(u"dark"_qs);
    EXPECT_EQ(model.appearanceName(), u"Dark"_qs);
    // The dark item at index 2 has the German title and is marked, as the stored value is now
    // "dark".
    const QVariantMap dark = model.appearanceItems().at(2).toMap();
    EXPECT_EQ(dark.value(u"title"_qs).toString(), u"Dunkel"_qs);
    EXPECT_TRUE(dark.value(u"checked"_qs).toBool());
    EXPECT_EQ(model.protocolItems().at(0).toMap().value(u"title"_qs).toString(), u"Automatisch"_qs);
}

TEST_F(SettingsSheetModelTest, VersionTextIsVFollowedByTheVersion)
{
    // setMain takes a pointer to a local, so it is reset to nullptr before the locals go out of
    // scope; info without the key shows the "1.0" fallback as "v1.0".
    const BundleInfo info({{u"CFBundleShortVersionString"_qs, u"3.2"_qs}});
    BundleInfo::setMain(&info);
    EXPECT_EQ(model.versionText(), u"v3.2"_qs);
    const BundleInfo without({});
    BundleInfo::setMain(&without);
    EXPECT_EQ(model.versionText(), u"v1.0"_qs);
    BundleInfo::setMain(nullptr);
}
