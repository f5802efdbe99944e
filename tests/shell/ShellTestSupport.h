#pragma once

#include "core/AppLanguage.h"
#include "core/CatalogueRecords.h"
#include "core/LocalizationManager.h"
#include "support/LanguageScope.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>
#include <memory>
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

// What the main content is handed besides the model when a test loads it on its own: an
// account manager with no signed-in user (the content reads nothing else of it) and a host
// window of the views' own kind. It must outlive the content.
class ContentStandIns {
public:
    explicit ContentStandIns(QQmlEngine &engine)
    {
        QQmlComponent objects(&engine);
        objects.setData("import QtQuick\nQtObject {\n"
                        "    property QtObject auth: QtObject { property var currentUser }\n"
                        "    property Window host: Window { width: 1040; height: 660 }\n}",
                        QUrl());
        m_objects.reset(objects.create());
    }

    QQuickWindow *host() const
    {
        return m_objects ? m_objects->property("host").value<QQuickWindow *>() : nullptr;
    }

    // The content's initial properties over `model`; `settled` once it has faded in.
    QVariantMap properties(QObject *model, bool settled) const
    {
        return {{QStringLiteral("model"), QVariant::fromValue(model)},
                {QStringLiteral("auth"), m_objects->property("auth")},
                {QStringLiteral("host"), m_objects->property("host")},
                {QStringLiteral("settled"), settled}};
    }

private:
    std::unique_ptr<QObject> m_objects;
};
