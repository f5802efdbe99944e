/*
 * Tests for and strips white space within a line: tabs and Unicode space separators, never line
 * breaks.
 */
#include "Blanks.h"

bool Blanks::isBlank(QChar character)
{
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

QString Blanks::trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    // This stops at begin, so an all-blank text yields an empty string.
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(begin, end - begin);
}
