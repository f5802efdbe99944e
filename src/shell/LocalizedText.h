#pragma once

#include <QString>

// The shell's text lookup: English keys through the shared localization manager.
namespace LocalizedText {

QString lookUp(const char *key);
// Looks the key up first, then puts `value` in place of its "%@".
QString filled(const char *key, const QString &value);

} // namespace LocalizedText
