#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariantMap>
#include <memory>

// Collects every warning and critical message printed while it lives: a QML warning in a view
// test is a failure.
class MessageCollector {
public:
    MessageCollector();
    ~MessageCollector();
    MessageCollector(const MessageCollector &) = delete;
    MessageCollector &operator=(const MessageCollector &) = delete;

    QStringList warnings() const;
    void clear();
    // Forgets each collected `message`: what the offscreen platform says it cannot do (raise a
    // window, pass its size limits on), where a test has the program do just that.
    void forgive(const QString &message);
};

// Loads one QML component into an offscreen window so a test can find items by objectName,
// click them and save what the window shows.
class ViewHarness {
public:
    explicit ViewHarness(QQmlEngine &engine);
    ~ViewHarness();

    // The component's root item, or null when it did not load (the errors are warnings).
    QQuickItem *load(const QUrl &url, const QVariantMap &properties = {},
                     QSize size = QSize(1040, 660));
    // A component whose root is itself a Window.
    QQuickWindow *loadWindow(const QUrl &url, const QVariantMap &properties = {});

    // Works on a window the program made itself: finds, clicks and saves there.
    void attach(QQuickWindow *window);

    // Draws every view of the engine in the dark (or light) appearance.
    void setDark(bool dark);

    QQuickWindow *window() const { return m_window; }
    QQuickItem *root() const { return m_root; }

    // The first object of type T named `objectName` (any name when empty), among the object
    // children and the visual children: a view's delegates are only the second.
    template<typename T = QQuickItem> T *find(const QString &objectName) const
    {
        return static_cast<T *>(findObject(objectName, T::staticMetaObject));
    }

    // Clicks the centre of an item in its own window once the window stands still; false when
    // the item is not visible and enabled then.
    bool click(QQuickItem *item) const;
    bool click(const QString &objectName) const;
    // Clicks a point of the window's scene.
    void clickAt(QPointF scenePoint) const;
    // Focuses a text field and types `text` into it key by key, as a person would.
    bool type(QQuickItem *field, const QString &text) const;
    // Saves the window's frame as PNG once the window stands still.
    bool save(const QString &path) const;
    // Renders one frame.
    void render() const;

private:
    // Shows the window and lets it draw its first frame.
    void show() const;
    // The component's object, or null after printing its errors as warnings.
    std::unique_ptr<QObject> create(const QUrl &url, const QVariantMap &properties);
    QObject *findObject(const QString &objectName, const QMetaObject &type) const;

    QQmlEngine &m_engine;
    QPointer<QQuickWindow> m_window;
    std::unique_ptr<QQuickWindow> m_ownWindow;
    QPointer<QQuickItem> m_root;
    std::unique_ptr<QObject> m_rootObject;
};
