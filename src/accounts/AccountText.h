#pragma once

#include <QString>
#include <QStringList>

// Text rules of the account screens: blanks and user-perceived characters.
namespace AccountText {

// Without the spaces and tabs at both ends; line breaks stay.
QString trimmedBlanks(const QString &text);
// The user-perceived characters (grapheme clusters) of a text, in order.
QStringList characters(const QString &text);

} // namespace AccountText
