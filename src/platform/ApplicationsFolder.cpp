/*
 * Checks whether a path, or the running executable, lies under the compiled-in install folder.
 */
#include "ApplicationsFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ApplicationsFolder {

QString path()
{
    return QStringLiteral(HALVEX_APPLICATIONS_FOLDER);
}

bool contains(const QString &filePath, const QString &folder)
{
    // The added slash stops folder /a/b from matching /a/bc/x.
    const QString prefix = QDir::cleanPath(folder) + QLatin1Char('/');
    return QDir::cleanPath(filePath).startsWith(prefix);
}

bool containsRunningApplication()
{
    return contains(QCoreApplication::applicationFilePath());
}

} // namespace ApplicationsFolder
