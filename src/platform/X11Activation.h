#pragma once

#include <QString>
#include <optional>

class QWindow;

// Brings a window forward on X11 the way a launcher expects of a program it started: with the
// launch's startup-notification id, the window carries the launch's time and id, so that the
// window manager's focus-stealing rules weigh the user's launch rather than the program's last
// input; and the launcher's busy feedback ends.
namespace X11Activation {

// The time of the user's action that an id such as "launcher-12-host-prog-0_TIME5678" carries.
std::optional<quint32> launchTime(const QString &startupId);
// Before `window` is shown or activated: the launch's time becomes the program's and the id goes
// on the window, where window managers that follow launches look for it.
void prepare(QWindow *window, const QString &startupId);
// After: tells the launcher that the launch it is waiting for is complete.
void complete(QWindow *window, const QString &startupId);
// The X server's input focus is on `window` itself.
bool hasInputFocus(const QWindow *window);
// Tells Qt again, through the X server, that `window` has the input focus: a focus event as the
// server sends when the focus moves there.
void announceInputFocus(QWindow *window);

} // namespace X11Activation
