#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

// E-mail addresses in a paragraph of our own texts, made clickable without trusting the text
// as markup: everything else is escaped, and only a plain address becomes a link.
namespace MailLinks {

// The plain addresses in a text, in order.
QStringList addresses(const QString &text);
// Styled text: the escaped paragraph with each address as a "mailto:" link.
QString linkedMarkup(const QString &text);
// The mail URL of a link that names exactly one plain address; none for anything else.
std::optional<QUrl> mailUrl(const QString &link);

} // namespace MailLinks
