#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// The parts of the freedesktop.org Desktop Entry format that an autostart entry needs.
namespace DesktopEntry {

// One program path as the value of an Exec key: quoted as a whole, with the characters that
// the quoting, the field codes and the string escapes reserve escaped in that order.
QString execValue(const QString &program);

// The keys of the "[Desktop Entry]" group, with their values as written in the file.
QHash<QString, QString> mainGroup(const QByteArray &contents);

} // namespace DesktopEntry
