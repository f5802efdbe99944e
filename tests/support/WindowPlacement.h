#pragma once

#include <QRect>

class QWindow;

// The window manager's side of a window's place on the screen, as far as a test can play it.
namespace WindowPlacement {

// The window manager moved or resized the window, as the user asked it to; the program itself
// asked for nothing.
void moveAsTheWindowManagerDid(QWindow *window, const QRect &geometry);
// A window made anew asks the window manager for its position, instead of being placed as a new
// window wherever the manager sees fit.
bool asksForItsPosition(QWindow *window);

} // namespace WindowPlacement
