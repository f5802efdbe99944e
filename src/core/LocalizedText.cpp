#include "LocalizedText.h"

#include "LocalizationManager.h"

QString LocalizedText::lookUp(const QString &key)
{
    return LocalizationManager::shared().translate(key);
}

QString LocalizedText::filled(const QString &key, const QString &value)
{
    QString text = lookUp(key);
    // Only the placeholder is replaced, never a "%@" that the value itself carries.
    const qsizetype at = text.indexOf(QStringLiteral("%@"));
    if (at >= 0)
        text.replace(at, 2, value);
    return text;
}
