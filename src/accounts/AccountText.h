#pragma once

#include <QString>
#include <QStringList>

// Text helpers of the account screens: the lookup of their English keys and the blank and
// character rules their tests use.
namespace AccountText {

QString lookUp(const QString &key);
// Looks the key up first, then puts `value` in place of its "%@".
QString filled(const QString &key, const QString &value);

// Without the spaces and tabs at both ends; line breaks stay.
QString trimmedBlanks(const QString &text);
// The user-perceived characters (grapheme clusters) of a text, in order.
QStringList characters(const QString &text);

} // namespace AccountText
