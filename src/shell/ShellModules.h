#pragma once

// Links the static QML modules of every layer into the program that calls it.
void registerShellModules();
