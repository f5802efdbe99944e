#pragma once

#include <QString>

// "The Applications folder": the folder the build installs the program into. A program run
// from anywhere else (the build tree, a download folder) is not installed.
namespace ApplicationsFolder {

QString path();

// Whether `filePath` lies inside `folder` (at any depth).
bool contains(const QString &filePath, const QString &folder = path());

// Whether the running program was started from the Applications folder.
bool containsRunningApplication();

} // namespace ApplicationsFolder
