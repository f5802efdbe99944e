#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <algorithm>

// How much of an item reaches the screen: its opacity times that of every item it lies in, or
// nothing when one of them is hidden.
inline qreal shownOpacity(const QQuickItem *item)
{
    if (!item)
        return 0;
    qreal opacity = 1;
    for (; item; item = item->parentItem()) {
        if (!item->isVisible())
            return 0;
        opacity *= item->opacity();
    }
    return opacity;
}

// The texts that reach the screen, however faintly, among the text items in `root`.
inline QStringList shownTexts(const QQuickItem *root)
{
    QStringList texts;
    QList<const QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        const QQuickItem *item = pending.takeFirst();
        if (item->inherits("QQuickText") && shownOpacity(item) > 0) {
            const QString text = item->property("text").toString();
            if (!text.isEmpty() && !texts.contains(text))
                texts.append(text);
        }
        for (const QQuickItem *child : item->childItems())
            pending.append(child);
    }
    return texts;
}

// Exactly `texts` reach the screen from `root`, each at full strength: whatever faded has ended.
inline bool showsOnly(const QQuickItem *root, const QStringList &texts)
{
    QStringList full;
    QList<const QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        const QQuickItem *item = pending.takeFirst();
        const qreal opacity = item->inherits("QQuickText") ? shownOpacity(item) : 0;
        const QString text = opacity > 0 ? item->property("text").toString() : QString();
        if (!text.isEmpty()) {
            if (opacity < 1 || !texts.contains(text))
                return false;
            full.append(text);
        }
        for (const QQuickItem *child : item->childItems())
            pending.append(child);
    }
    return std::all_of(texts.cbegin(), texts.cend(),
                       [&](const QString &text) { return full.contains(text); });
}
