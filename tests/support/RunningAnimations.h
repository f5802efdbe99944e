#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

// The animations and animators running anywhere in a window's scene, by object name (or class):
// every QML animation, `Behavior` transitions included.
inline QStringList runningAnimations(const QQuickWindow *window)
{
    QStringList running;
    QList<QObject *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QObject *object = pending.takeLast();
        if (object->inherits("QQuickAbstractAnimation") && object->property("running").toBool())
            running.append(object->objectName().isEmpty()
                               ? QString::fromLatin1(object->metaObject()->className())
                               : object->objectName());
        pending.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            for (QQuickItem *child : item->childItems()) {
                if (child->parent() != item)
                    pending.append(child);
            }
        }
    }
    return running;
}
