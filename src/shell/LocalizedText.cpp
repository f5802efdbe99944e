#include "LocalizedText.h"

#include "core/LocalizationManager.h"

QString LocalizedText::lookUp(const char *key)
{
    return LocalizationManager::shared().translate(QString::fromUtf8(key));
}

QString LocalizedText::filled(const char *key, const QString &value)
{
    QString text = lookUp(key);
    // Only the placeholder is replaced, never a "%@" that the value itself carries.
    const qsizetype at = text.indexOf(QStringLiteral("%@"));
    if (at >= 0)
        text.replace(at, 2, value);
    return text;
}
