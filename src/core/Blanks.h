#pragma once

#include <QChar>
#include <QString>

// White space within a line: tabs and every kind of space, never a line break.
namespace Blanks {

bool isBlank(QChar character);
// Without the blanks at both ends.
QString trimmed(const QString &text);

} // namespace Blanks
