#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QStringList>

class QQuickWindow;

// What a view test waits for before it looks or acts. On a busy machine frames come late and an
// animation is caught half-way: a test waits for the window to stand still, never for a time.
namespace Wait {

// The window is exposed and has drawn a frame since.
bool exposed(QQuickWindow *window);

// The window stands still: exposed, nothing left to lay out or to load, no list or page in
// motion, and no animation, transition or behaviour running that ends by itself (the endless
// ones, spinners and the globe, go on). It holds across a turn of the event loop, so what the
// window deferred (Qt.callLater, queued calls such as a list paging in) has run and settled too.
bool settled(QQuickWindow *window);

} // namespace Wait

// What still moves in the window, one entry each: empty once it stands still.
QStringList movingParts(QQuickWindow *window);

// The window's frame once it stands still, the only frame to compare pixels on, at the window's
// pixel ratio; null when it does not settle.
QImage settledFrame(QQuickWindow *window);

// The frame's colour at a point of the window's scene, given in points, on a screen of any scale.
QColor colourAt(const QImage &frame, QPointF scenePoint);
