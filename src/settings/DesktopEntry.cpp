/*
 * Builds the Exec value of an autostart entry and reads back the main group of a desktop file.
 * execValue applies three escapes in turn: argument quoting, then doubling of %, then string
 * escapes. A reader that undoes them in reverse order gets the program path back. mainGroup scans
 * line by line and keeps the first value of each key in the [Desktop Entry] group.
 */
#include "DesktopEntry.h"

#include <QList>

namespace DesktopEntry {

namespace {

QString quoted(const QString &argument)
{
    QString text;
    for (const QChar c : argument) {
        // Inside double quotes these four characters are reserved, so each gets a backslash; for
        // example /opt/a$b becomes "/opt/a\$b" with the surrounding quotes.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            text += u'\\';
        text += c;
    }
    return u'"' + text + u'"';
}

QString withFieldCodesEscaped(QString text)
{
    // Doubles every percent sign so it is not read as a field code: 50% becomes 50%%.
    return text.replace(u'%', QStringLiteral("%%"));
}

// The string escapes are undone first when the file is read, so they are applied last.
QString withStringEscapes(const QString &text)
{
    // The backslashes added by quoting are doubled here as well, so \$ is stored as \\$ and reads
    // back as \$ before the quoting is undone.
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            escaped += QStringLiteral("\\\\");
            break;
        case u'\n':
            escaped += QStringLiteral("\\n");
            break;
        case u'\t':
            escaped += QStringLiteral("\\t");
            break;
        case u'\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

QString execValue(const QString &program)
{
    return withStringEscapes(withFieldCodesEscaped(quoted(program)));
}

QHash<QString, QString> mainGroup(const QByteArray &contents)
{
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    const QList<QByteArray> lines = contents.split('\n');
    for (const QByteArray &rawLine : lines) {
        // Each line is trimmed, so indented lines and CRLF endings still parse; blank lines and #
        // comments are skipped.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Any other group header ends the main group, and a later [Desktop Entry] header would
            // start it again.
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Lines without '=' or with '=' first (an empty key) are ignored, as is everything outside
        // the main group.
        if (!inMainGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        // The first occurrence of a key wins, and later duplicates are dropped.
        if (!keys.contains(key))
            keys.insert(key, line.mid(equals + 1).trimmed());
    }
    return keys;
}

} // namespace DesktopEntry
