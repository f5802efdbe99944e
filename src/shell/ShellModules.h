#pragma once

class QQmlEngine;

// Links the static QML modules of every layer into the program that calls it.
void registerShellModules();
// What every engine that shows the views needs: the modules' QML files and the symbol images.
void prepareEngine(QQmlEngine &engine);
// Registers the Public Sans faces the screens use for this process; a missing file is skipped.
// Another face is registered when a view first asks for it.
void registerFonts();
// Registers the fonts and reads what the first text of every thread needs: for a worker at start.
void prepareFonts();
