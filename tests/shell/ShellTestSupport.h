#pragma once

#include "core/AppLanguage.h"
#include "core/CatalogueRecords.h"
#include "core/LocalizationManager.h"
#include "support/LanguageScope.h"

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
