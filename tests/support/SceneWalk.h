#pragma once

#include <QList>
#include <QObject>
#include <functional>

// What a visit asks of the walk over a scene.
enum class SceneVisit { goOn, skipParts, stop };

// Visits `roots` and everything below them, each object once and breadth first: the object
// children and the visual children alike, since a view's delegates are only the latter.
void visitScene(const QList<QObject *> &roots, const std::function<SceneVisit(QObject *)> &visit);
