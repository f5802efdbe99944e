#pragma once

#include "core/AppLanguage.h"
#include "core/CatalogueRecords.h"
#include "core/LocalizationManager.h"

#include <QString>
#include <optional>

// A listed node with the fields the shell shows.
inline Node makeNode(const QString &address, std::optional<QString> country,
                     std::optional<QString> countryCode = {}, std::optional<QString> city = {},
                     const QString &remoteAddr = QStringLiteral("203.0.113.7"))
{
    Node node;
    node.address = address;
    node.remoteAddr = remoteAddr;
    node.country = std::move(country);
    node.countryCode = std::move(countryCode);
    node.city = std::move(city);
    node.online = true;
    return node;
}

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
