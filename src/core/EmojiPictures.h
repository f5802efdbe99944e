#pragma once

#include "EmojiPicture.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QThreadPool>
#include <QWaitCondition>
#include <memory>

class QQmlEngine;
class QQuickWindow;

// The emoji pictures of one QML engine's views, each drawn once per text, font and pixel ratio on
// a worker thread from when a view first asks for it: a view that asks as its item is made finds
// the picture drawn by the time it lays the frame out.
class EmojiPictures : public QObject {
    Q_OBJECT

public:
    struct Key {
        QString text;
        QString family;
        int pixelSize = 0;
        qreal ratio = 1;
        EmojiPicture::Placement placement = EmojiPicture::Placement::raster;

        bool operator==(const Key &) const = default;
    };

    // One picture: drawn by the worker, or by the first thread to need it before the worker
    // begins it.
    class Order {
    public:
        explicit Order(Key key);

        bool isDrawn() const;
        // The picture, drawn here if the worker has not begun it, else once the worker has.
        EmojiPicture take();

    private:
        friend class EmojiPictures;
        // Draws the picture unless another thread has begun it.
        void drawIfWaiting();

        enum class State { waiting, drawing, drawn };
        const Key m_key;
        mutable QMutex m_mutex;
        QWaitCondition m_drawn;
        State m_state = State::waiting;
        EmojiPicture m_picture;
    };

    // The engine's pictures, made with its first order.
    static EmojiPictures &of(QQmlEngine &engine);
    ~EmojiPictures() override;

    // The key of a picture of `text` as a Text of that font would place it in `window`.
    static Key keyIn(const QQuickWindow &window, const QString &text, const QString &family,
                     int pixelSize);

    // The order for `key`, placed with the worker when it is the first.
    std::shared_ptr<Order> order(const Key &key);
    qsizetype orderCount() const { return m_orders.size(); }

private:
    explicit EmojiPictures(QQmlEngine &engine);

    QHash<Key, std::shared_ptr<Order>> m_orders;
    QThreadPool m_worker;
};

size_t qHash(const EmojiPictures::Key &key, size_t seed = 0);
