/*
 * Finds e-mail addresses with one pattern and uses it in three ways: listing them, wrapping each
 * in an escaped mailto anchor, and checking a mailto link before it is opened.
 */
#include "MailLinks.h"

#include <QRegularExpression>

namespace MailLinks {

namespace {

const QString addressPattern =
    QStringLiteral(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,})");

const QRegularExpression &address()
{
    static const QRegularExpression expression(addressPattern);
    return expression;
}

const QRegularExpression &wholeMailLink()
{
    // Anchored with \A and \z, so the whole link must be mailto: followed by one address, with
    // nothing before or after it.
    static const QRegularExpression expression(QStringLiteral("\\Amailto:(") + addressPattern +
                                               QStringLiteral(")\\z"));
    return expression;
}

} // namespace

QStringList addresses(const QString &text)
{
    QStringList found;
    QRegularExpressionMatchIterator matches = address().globalMatch(text);
    while (matches.hasNext())
        found.append(matches.next().captured());
    return found;
}

QString linkedMarkup(const QString &text)
{
    QString markup;
    qsizetype done = 0;
    QRegularExpressionMatchIterator matches = address().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString shown = match.captured().toHtmlEscaped();
        markup += text.mid(done, match.capturedStart() - done).toHtmlEscaped();
        markup += QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(shown);
        done = match.capturedEnd();
    }
    return markup + text.mid(done).toHtmlEscaped();
}

std::optional<QUrl> mailUrl(const QString &link)
{
    const QRegularExpressionMatch match = wholeMailLink().match(link);
    if (!match.hasMatch())
        return std::nullopt;
    return QUrl(QStringLiteral("mailto:") + match.captured(1));
}

} // namespace MailLinks
