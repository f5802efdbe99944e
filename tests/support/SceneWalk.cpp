/*
 * Walks the QObject tree and the QQuickItem visual tree together, breadth first, from one queue. A
 * seen set makes sure that an object reachable as both kinds of child, or from two roots, is
 * visited once. objectsNamed collects its matches in visiting order.
 */
#include "SceneWalk.h"

#include <QQuickItem>
#include <QSet>

void visitScene(const QList<QObject *> &roots, const std::function<SceneVisit(QObject *)> &visit)
{
    QList<QObject *> pending = roots;
    QSet<QObject *> seen;
    while (!pending.isEmpty()) {
        QObject *object = pending.takeFirst();
        // Skips null roots and anything already visited.
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        const SceneVisit next = visit(object);
        // stop ends the whole walk. skipParts keeps this object's children out of the queue.
        if (next == SceneVisit::stop)
            return;
        if (next == SceneVisit::skipParts)
            continue;
        pending.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems())
                pending.append(child);
        }
    }
}

QList<QObject *> objectsNamed(const QList<QObject *> &roots, const QString &objectName)
{
    QList<QObject *> named;
    visitScene(roots, [&](QObject *object) {
        if (object->objectName() == objectName)
            named.append(object);
        return SceneVisit::goOn;
    });
    return named;
}
