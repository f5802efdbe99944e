/*
 * Scrolls a Flickable so that the item holding the keyboard focus shows. setFlickable follows the
 * Flickable's current window, watch listens to that window's focus changes, and reveal maps the
 * focused item into the content and asks revealedContentY for the new scroll position. All
 * Flickable values are read and written through properties by name, so any item with contentItem,
 * contentY and contentHeight works.
 */
#include "FocusReveal.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

namespace {

// Room kept between a revealed item and the edge of the view it was scrolled to.
constexpr qreal margin = 8;

bool isInside(const QQuickItem *item, const QQuickItem *ancestor)
{
    for (const QQuickItem *parent = item; parent; parent = parent->parentItem()) {
        if (parent == ancestor)
            return true;
    }
    return false;
}

} // namespace

FocusReveal::FocusReveal(QObject *parent)
    : QObject(parent)
{
}

void FocusReveal::setFlickable(QQuickItem *flickable)
{
    // Setting the same Flickable again would reconnect nothing new, so it is skipped.
    if (flickable == m_flickable)
        return;
    disconnect(m_windowChanges);
    m_flickable = flickable;
    if (flickable)
        m_windowChanges = connect(flickable, &QQuickItem::windowChanged, this, &FocusReveal::watch);
    // windowChanged fires only on later moves, so the current window has to be watched at once.
    watch(flickable ? flickable->window() : nullptr);
    emit flickableChanged();
}

void FocusReveal::watch(QQuickWindow *window)
{
    disconnect(m_focusChanges);
    if (window) {
        m_focusChanges = connect(window, &QQuickWindow::activeFocusItemChanged, this,
                                 [this, window] { reveal(window->activeFocusItem()); });
    }
}

void FocusReveal::reveal(QQuickItem *item)
{
    if (!m_flickable || !item)
        return;
    const auto *content = m_flickable->property("contentItem").value<QQuickItem *>();
    if (!content || !isInside(item, content))
        return;
    // The item's box in content coordinates, which is the space contentY scrolls.
    const QRectF box = item->mapRectToItem(content, item->boundingRect());
    const qreal contentY = m_flickable->property("contentY").toReal();
    const qreal revealed =
        revealedContentY(contentY, m_flickable->height(),
                         m_flickable->property("contentHeight").toReal(), box.top(), box.bottom());
    if (revealed != contentY)
        m_flickable->setProperty("contentY", revealed);
}

qreal FocusReveal::revealedContentY(qreal contentY, qreal viewHeight, qreal contentHeight,
                                    qreal top, qreal bottom)
{
    // The largest contentY; content shorter than the view gives 0, so every result clamps to the
    // top.
    const qreal lowest = std::max<qreal>(0, contentHeight - viewHeight);
    // Example: contentY 100, view 200, content 1000; an item from 320 to 350 misses this test,
    // then 358 > 300 gives 358 - 200 = 158.
    if (top - margin < contentY)
        return std::clamp<qreal>(top - margin, 0, lowest);
    if (bottom + margin > contentY + viewHeight)
        return std::clamp<qreal>(bottom + margin - viewHeight, 0, lowest);
    return contentY;
}
