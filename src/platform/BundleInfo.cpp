/*
 * Serves the compiled-in Info.json as the main bundle's property list, parsed once on first use
 * unless a test has set an override.
 */
#include "BundleInfo.h"

#include <QFile>
#include <QJsonDocument>

namespace {

const BundleInfo *mainOverride = nullptr;

QJsonObject readInfo()
{
    QFile file(QStringLiteral(":/halvex/Info.json"));
    // A missing resource or unparsable JSON yields an empty object, so every value() is undefined.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

BundleInfo::BundleInfo(QJsonObject values)
    : m_values(std::move(values))
{
}

const BundleInfo &BundleInfo::main()
{
    if (mainOverride)
        return *mainOverride;
    static const BundleInfo info(readInfo());
    return info;
}

void BundleInfo::setMain(const BundleInfo *info)
{
    mainOverride = info;
}
