/*
 * Supplies the VPN permission dialog's title, message and button labels in the current language.
 * All of them are re-announced through the one textsChanged signal whenever the language or the
 * configuration name changes.
 */
#include "PermissionDialogTexts.h"

#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

PermissionDialogTexts::PermissionDialogTexts(QObject *parent)
    : QObject(parent)
{
    // Every text property names textsChanged as its notify signal, so relaying languageChanged
    // makes bindings reread all of them.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &PermissionDialogTexts::textsChanged);
}

void PermissionDialogTexts::setConfigurationName(const QString &name)
{
    if (name == m_configurationName)
        return;
    m_configurationName = name;
    emit textsChanged();
}

QString PermissionDialogTexts::title() const
{
    // The configuration name goes into the translated title where %@ stands.
    return LocalizedText::filled(QStringLiteral("\"%@\" Would Like to Add VPN Configurations"),
                                 m_configurationName);
}

QString PermissionDialogTexts::message() const
{
    return LocalizedText::lookUp(QStringLiteral(
        "All network activity on this computer may be filtered or monitored when using VPN."));
}

QString PermissionDialogTexts::denyTitle() const
{
    return LocalizedText::lookUp(QStringLiteral("Don't Allow"));
}

QString PermissionDialogTexts::allowTitle() const
{
    return LocalizedText::lookUp(QStringLiteral("Allow"));
}
