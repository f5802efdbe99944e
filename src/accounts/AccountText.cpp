#include "AccountText.h"

#include "core/LocalizationManager.h"

#include <QTextBoundaryFinder>

namespace {

bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t';
}

} // namespace

QString AccountText::lookUp(const QString &key)
{
    return LocalizationManager::shared().translate(key);
}

QString AccountText::filled(const QString &key, const QString &value)
{
    QString text = lookUp(key);
    // Only the placeholder is replaced, never a "%@" that the value itself carries.
    const qsizetype at = text.indexOf(QStringLiteral("%@"));
    if (at >= 0)
        text.replace(at, 2, value);
    return text;
}

QString AccountText::trimmedBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QStringList AccountText::characters(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        result << text.mid(start, next - start);
        start = next;
    }
    return result;
}
