#pragma once

#include "core/AppLanguage.h"
#include "core/LocalizationManager.h"

// Switches the interface language for one scope and back to English after it.
class LanguageScope {
public:
    explicit LanguageScope(AppLanguage language)
    {
        LocalizationManager::shared().setLanguage(language);
    }
    ~LanguageScope() { LocalizationManager::shared().setLanguage(AppLanguage::en); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;
};
