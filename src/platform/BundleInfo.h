#pragma once

#include <QJsonObject>
#include <QJsonValue>

// The application bundle's information property list, compiled in from resources/Info.json.
// Values keep their JSON type, so a number under a text key is seen as a number.
class BundleInfo {
public:
    explicit BundleInfo(QJsonObject values);

    QJsonValue value(const QString &key) const { return m_values.value(key); }

    static const BundleInfo &main();
    // Replaces the main bundle's property list (tests only).
    static void setMain(const BundleInfo *info);

private:
    QJsonObject m_values;
};
