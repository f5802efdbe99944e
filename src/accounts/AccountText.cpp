/*
 * Text helpers for the account screens: trimming only spaces and tabs, and splitting text into
 * grapheme clusters with QTextBoundaryFinder.
 */
#include "AccountText.h"

#include <QTextBoundaryFinder>

namespace {

bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t';
}

} // namespace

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
    // Each boundary past the start closes one cluster. toNextBoundary returns -1 at the end, which
    // stops the loop, so empty text yields no items.
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        result << text.mid(start, next - start);
        start = next;
    }
    return result;
}
