#pragma once

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

class AccessibleFocusLog;
class QObject;
class QQuickItem;
class QQuickWindow;
class ViewHarness;

// Where a window's keyboard focus stands, as the window and as assistive tools tell it, where Tab
// goes from there and whether the focus rings on the way show whole.
namespace KeyboardFocus {

// How a person works a control: Tab (and the arrow keys in a list) onto it and Space, or a click.
enum class Way { keyboard, mouse };
inline constexpr Way bothWays[] = {Way::keyboard, Way::mouse};

// "by keyboard" or "by mouse", for test traces.
std::string by(Way way);

// "<what>, opened by keyboard, closed by <closing>", for test traces; an empty `what` or
// `closing` is left out.
std::string trace(std::string_view what, Way opening, std::string_view closing = {});

// Works `control` that way; false when the keyboard never reaches it or it cannot be clicked.
bool work(Way way, QQuickItem *control, const ViewHarness &view);

// Presses Tab in `window` until `item` has the focus, at least once; false when Tab never gets
// there.
bool tabTo(QQuickWindow *window, QQuickItem *item);

// As a person reaches `item`: Tab onto it, or, for a row of a list that is one Tab stop, Tab into
// the list and Down or Up on to the row; false when the keys never get there.
bool reach(QQuickWindow *window, QQuickItem *item);

// The object that assistive tools are told has the focus in `window`, or null.
QObject *accessibleFocus(QQuickWindow *window);

// `window` comes to give its focus to `item`, the window tells assistive tools that `item` has
// it, and the last object `log` was told took the focus is `item`.
testing::AssertionResult cameBackTo(QQuickWindow *window, QQuickItem *item,
                                    const AccessibleFocusLog &log);

// cameBackTo, and then the control shows its focus ring exactly when the keyboard had opened
// what it opened (a text field shows its focus whenever it has it), and Tab goes on from it.
testing::AssertionResult cameBackAsOpened(QQuickWindow *window, QQuickItem *control, Way way,
                                          const AccessibleFocusLog &log);

// Tab in `window` moves the focus on from where it stands to the next control of the chain (or
// into it, where it hands the focus on to a part).
testing::AssertionResult tabGoesOn(QQuickWindow *window);

// Class and objectName, for test messages.
std::string describe(const QObject *object);

// Activates `window` and presses Tab once round its chain, which may grow on the way (a list
// taking in more rows), waiting after each key until the window stands still; `visit` gets each
// item that takes the focus. A chain that never comes back is cut off. Empty when it went round,
// else why it stopped.
std::string tabOnceRound(QQuickWindow *window, const std::function<void(QQuickItem *)> &visit);

// Goes once round the Tab chain of `window` and names each control whose drawing (its focus ring
// among it) does not show whole: cut off by the window's edge or by a view that clips it. One
// line each, empty when every one shows whole. The window stands still at every stop.
std::string cutOffWhenFocused(QQuickWindow *window);

// Goes once round the Tab chain of `window` and names each control at which the window does not
// show exactly one focus ring, or shows one whose outer line stands out less than 3:1 from what
// surrounds the control or whose inner line less than 3:1 from the control's fill. One line
// each, empty when every ring can be seen.
std::string unseenWhenFocused(QQuickWindow *window);

// Goes once round the Tab chain of `window` and names each control whose focus ring comes nearer
// to a text or symbol of the control than a filled button's ring stands off its fill (3 px),
// measured from the text's laid-out lines to the ring's inner edge, round corners included. One
// line each, empty when every ring stands clear.
std::string crowdedWhenFocused(QQuickWindow *window);

} // namespace KeyboardFocus
