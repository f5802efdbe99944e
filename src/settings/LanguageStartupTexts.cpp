/*
 * Holds one language and looks up the chooser's three fixed English texts in it on every read. The
 * single languageChanged signal refreshes all three text properties.
 */
#include "LanguageStartupTexts.h"

#include "core/LocalizationManager.h"

LanguageStartupTexts::LanguageStartupTexts(QObject *parent)
    : QObject(parent)
{
}

void LanguageStartupTexts::setLanguage(AppLanguage language)
{
    // Setting the same language emits nothing, so the bound texts are not read again.
    if (language == m_language)
        return;
    m_language = language;
    emit languageChanged();
}

QString LanguageStartupTexts::title() const
{
    return LocalizationManager::translate(QStringLiteral("Choose Your Language"), m_language);
}

QString LanguageStartupTexts::subtitle() const
{
    return LocalizationManager::translate(
        QStringLiteral("You can change this anytime in Settings."), m_language);
}

QString LanguageStartupTexts::continueLabel() const
{
    return LocalizationManager::translate(QStringLiteral("Continue"), m_language);
}
