/*
 * Turns the attached preferences and the current language into the labels, menu items and switch
 * state that the settings sheet shows, and writes the sheet's actions back. Each getter computes
 * its value on demand through SettingsRules and caches nothing, so the signals only tell the view
 * when to read again. The preferences' own change signals and the localization manager's language
 * change are forwarded as this model's signals. With no preferences attached, the getters pass an
 * empty string and reset does nothing.
 */
#include "SettingsSheetModel.h"

#include "LaunchAtLogin.h"
#include "LegalPage.h"
#include "LoginItemService.h"
#include "SettingsRules.h"
#include "core/LocalizationManager.h"
#include "platform/BundleInfo.h"

#include <QVariantMap>

namespace {

// Keeps the rules' order and gives each choice the value, title and checked keys, so QML reads
// every item as a plain object.
QVariantList asItems(const QList<SettingsRules::MenuChoice> &choices)
{
    QVariantList items;
    for (const SettingsRules::MenuChoice &choice : choices) {
        items.append(QVariantMap{{QStringLiteral("value"), choice.value},
                                 {QStringLiteral("title"), choice.title},
                                 {QStringLiteral("checked"), choice.checked}});
    }
    return items;
}

} // namespace

SettingsSheetModel::SettingsSheetModel(QObject *parent)
    : QObject(parent)
{
    // The results are discarded: these calls are made for their effect of building the three pages
    // now.
    LegalPage::privacy();
    LegalPage::terms();
    LegalPage::help();
    const LocalizationManager *loc = &LocalizationManager::shared();
    // One language change re-emits all three signals, since the menu titles and the language value
    // are all localized.
    for (auto signal :
         {&SettingsSheetModel::appearanceChanged, &SettingsSheetModel::protocolFilterChanged,
          &SettingsSheetModel::languageChanged})
        connect(loc, &LocalizationManager::languageChanged, this, signal);
}

void SettingsSheetModel::setSettings(AppSettings *settings)
{
    // The same pointer has nothing to rewire or announce.
    if (settings == m_settings)
        return;
    // Drops every connection from the old preferences to this model, so its later changes no
    // longer reach the sheet.
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (settings) {
        connect(settings, &AppSettings::appearanceChanged, this,
                &SettingsSheetModel::appearanceChanged);
        connect(settings, &AppSettings::protocolFilterChanged, this,
                &SettingsSheetModel::protocolFilterChanged);
        // Any notification of the preferences redraws the sheet, the login item included.
        connect(settings, &AppSettings::changed, this, &SettingsSheetModel::launchAtLoginChanged);
    }
    // Every property may read differently now, even when the new pointer is null, so all of them
    // are announced.
    emit settingsChanged();
    emit appearanceChanged();
    emit protocolFilterChanged();
    emit launchAtLoginChanged();
}

QString SettingsSheetModel::appearanceName() const
{
    // With no preferences attached, SettingsRules is handed an empty string and chooses the name
    // for it.
    return SettingsRules::appearanceName(m_settings ? m_settings->appearance() : QString());
}

QVariantList SettingsSheetModel::appearanceItems() const
{
    return asItems(
        SettingsRules::appearanceChoices(m_settings ? m_settings->appearance() : QString(),
                                         LocalizationManager::shared().language()));
}

QString SettingsSheetModel::protocolName() const
{
    return SettingsRules::protocolName(m_settings ? m_settings->protocolFilter() : QString());
}

QVariantList SettingsSheetModel::protocolItems() const
{
    return asItems(
        SettingsRules::protocolChoices(m_settings ? m_settings->protocolFilter() : QString(),
                                       LocalizationManager::shared().language()));
}

QString SettingsSheetModel::languageValue() const
{
    return SettingsRules::languageValue(LocalizationManager::shared().language());
}

QString SettingsSheetModel::versionText() const
{
    // A bundle version of 1.2 is shown as v1.2.
    return u'v' + SettingsRules::appVersion(BundleInfo::main());
}

bool SettingsSheetModel::launchAtLogin() const
{
    // The service is asked on every read, so a failed attempt to enable shows as off; any status
    // other than enabled reads false.
    return LoginItemService::mainAppService().status() == LoginItemService::Status::enabled;
}

void SettingsSheetModel::setLaunchAtLogin(bool enabled)
{
    // The outcome is not checked here; the switch learns it by reading the status again.
    LaunchAtLogin::setEnabled(enabled);
    // The preferences' change notification makes every observer read the login item again.
    if (m_settings)
        emit m_settings->changed();
    else
        emit launchAtLoginChanged();
}

void SettingsSheetModel::resetPreferences()
{
    // Without preferences there is nothing to reset.
    if (!m_settings)
        return;
    // Each setter's own change signal reaches the view through the connections made in
    // setSettings.
    m_settings->setAppearance(QString::fromUtf8(SettingsRules::resetAppearance));
    m_settings->setProtocolFilter(QString::fromUtf8(SettingsRules::resetProtocolFilter));
    m_settings->setOnDemandEnabled(SettingsRules::resetOnDemandEnabled);
}
