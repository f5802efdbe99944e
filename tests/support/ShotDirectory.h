#pragma once

#include <QDir>
#include <QString>

// Where view tests leave their screenshots for review: the directory that HALVEX_SHOT_DIR
// names, or nowhere when it is unset.
inline QString shotPath(const QString &name)
{
    const QString directory = qEnvironmentVariable("HALVEX_SHOT_DIR");
    if (directory.isEmpty() || !QDir().mkpath(directory))
        return {};
    return QDir(directory).filePath(name + QStringLiteral(".png"));
}
