#pragma once

#include <QString>

// The views' text lookup: English keys through the shared localization manager.
namespace LocalizedText {

QString lookUp(const QString &key);
// Looks the key up first, then puts `value` in place of its "%@".
QString filled(const QString &key, const QString &value);

} // namespace LocalizedText
