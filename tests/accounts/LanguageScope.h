#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizationManager.h"

#include <QString>

// Switches the interface language for one scope and back to English after it.
class LanguageScope {
public:
    explicit LanguageScope(const QString &code)
    {
        LocalizationManager::shared().setLanguage(AppLanguage::fromCode(code).value());
    }
    ~LanguageScope() { LocalizationManager::shared().setLanguage(AppLanguage::en); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;
};
