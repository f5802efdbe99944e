/*
 * Keeps one shared Order per key for an engine, drawn on a pool of two threads. An order's state
 * moves from waiting to drawing to drawn under its mutex. Whichever of the pool task or take()
 * first claims a waiting order draws it; take() otherwise blocks until the drawer signals. Orders
 * are never removed, so a repeated key returns the same order, drawn or not.
 */
#include "EmojiPictures.h"

#include <QQmlEngine>
#include <QQuickWindow>

EmojiPictures::Order::Order(Key key)
    : m_key(std::move(key))
{
}

bool EmojiPictures::Order::isDrawn() const
{
    const QMutexLocker lock(&m_mutex);
    return m_state == State::drawn;
}

EmojiPicture EmojiPictures::Order::take()
{
    // Claims the drawing itself when the pool has not started it, so take() never waits behind
    // queued work.
    drawIfWaiting();
    QMutexLocker lock(&m_mutex);
    // A loop, since a wait condition can wake spuriously.
    while (m_state != State::drawn)
        m_drawn.wait(&m_mutex);
    return m_picture;
}

void EmojiPictures::Order::drawIfWaiting()
{
    {
        const QMutexLocker lock(&m_mutex);
        // Another thread has claimed it; take() then waits for that thread to finish.
        if (m_state != State::waiting)
            return;
        m_state = State::drawing;
    }
    // The state is claimed under the lock, but the drawing runs without it, so isDrawn() callers
    // are not blocked meanwhile.
    EmojiPicture picture =
        EmojiPicture::draw(m_key.text, m_key.family, m_key.pixelSize, m_key.ratio, m_key.placement);
    const QMutexLocker lock(&m_mutex);
    m_picture = std::move(picture);
    m_state = State::drawn;
    m_drawn.wakeAll();
}

EmojiPictures::EmojiPictures(QQmlEngine &engine)
    : QObject(&engine)
{
    // The items order their pictures one by one as the views make them: two threads keep up
    // with them, and each sets up the emoji font once.
    m_worker.setMaxThreadCount(2);
}

EmojiPictures::~EmojiPictures()
{
    // The views are gone: only the picture being drawn is waited for.
    m_worker.clear();
}

EmojiPictures &EmojiPictures::of(QQmlEngine &engine)
{
    // Found as a direct child of the engine, which is its QObject parent, so each engine gets one
    // instance.
    if (auto *pictures = engine.findChild<EmojiPictures *>(QString(), Qt::FindDirectChildrenOnly))
        return *pictures;
    return *new EmojiPictures(engine);
}

EmojiPictures::Key EmojiPictures::keyIn(const QQuickWindow &window, const QString &text,
                                        const QString &family, int pixelSize)
{
    const auto placement =
        window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software
            ? EmojiPicture::Placement::raster
            : EmojiPicture::Placement::gpu;
    return {text, family, pixelSize, window.effectiveDevicePixelRatio(), placement};
}

std::shared_ptr<EmojiPictures::Order> EmojiPictures::order(const Key &key)
{
    // operator[] inserts a null pointer for a new key, which marks this as the first order.
    std::shared_ptr<Order> &order = m_orders[key];
    if (!order) {
        order = std::make_shared<Order>(key);
        // The task holds its own shared pointer, so the order lives on even if every view drops
        // it.
        m_worker.start([order] { order->drawIfWaiting(); });
    }
    return order;
}

size_t qHash(const EmojiPictures::Key &key, size_t seed)
{
    return qHashMulti(seed, key.text, key.family, key.pixelSize, key.ratio, int(key.placement));
}
