#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

// What a visit asks of the walk over a scene.
enum class SceneVisit { goOn, skipParts, stop };

// Visits `roots` and everything below them, each object once and breadth first: the object
// children and the visual children alike, since a view's delegates are only the latter.
void visitScene(const QList<QObject *> &roots, const std::function<SceneVisit(QObject *)> &visit);

// The objects named `objectName` in `roots` and everything below them.
QList<QObject *> objectsNamed(const QList<QObject *> &roots, const QString &objectName);
