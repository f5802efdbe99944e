/*
 * Two test helpers share this file. MessageCollector chains a global message handler that records
 * warnings, criticals and fatals into one mutex-guarded list, shared by every collector.
 * ViewHarness builds QML components on the given engine: it either puts a root item into a window
 * it owns or adopts a root that is itself a Window. It then shows and renders it, finds objects by
 * walking the scene, and drives them with synthetic mouse and key events once the window has
 * settled. m_rootObject owns what was created and m_ownWindow the window made for an item;
 * attach() drops both and only points at a window owned elsewhere.
 */
#include "ViewHarness.h"

#include "SceneWalk.h"
#include "Settled.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutex>
#include <QQmlComponent>
#include <QTest>

namespace {

// Guards the list, since a message handler can be called from any thread.
QMutex collectedLock;
QStringList collected;
QtMessageHandler previousHandler = nullptr;

// Every message, collected or not, goes on to the handler this one replaced, so output still
// appears.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        const QMutexLocker locker(&collectedLock);
        collected.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

MessageCollector::MessageCollector()
{
    // Cleared before installing, so a new collector starts empty; the replaced handler is kept
    // file-wide and restored by the destructor.
    clear();
    previousHandler = qInstallMessageHandler(collect);
}

MessageCollector::~MessageCollector()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

QStringList MessageCollector::warnings() const
{
    const QMutexLocker locker(&collectedLock);
    return collected;
}

void MessageCollector::clear()
{
    const QMutexLocker locker(&collectedLock);
    collected.clear();
}

void MessageCollector::forgive(const QString &message)
{
    const QMutexLocker locker(&collectedLock);
    // Removes every exact copy of `message`; all other messages stay.
    collected.removeAll(message);
}

ViewHarness::ViewHarness(QQmlEngine &engine)
    : m_engine(engine)
{
}

ViewHarness::~ViewHarness()
{
    // The created object goes before the window that shows it.
    m_rootObject.reset();
    m_ownWindow.reset();
}

void ViewHarness::setDark(bool dark)
{
    // Theme.dark is changed only by onDarkChanged, so the helper is created with the opposite
    // value and then set, which always emits exactly one change; the helper is deleted on return
    // while Theme keeps the value.
    QQmlComponent component(&m_engine);
    component.setData(
        QByteArrayLiteral("import QtQml\nimport Halvex.Core\n"
                          "QtObject { property bool dark; onDarkChanged: Theme.dark = dark }"),
        QUrl());
    std::unique_ptr<QObject> setter(component.createWithInitialProperties({{u"dark"_qs, !dark}}));
    if (setter)
        setter->setProperty("dark", dark);
}

std::unique_ptr<QObject> ViewHarness::create(const QUrl &url, const QVariantMap &properties)
{
    QQmlComponent component(&m_engine, url);
    // Creating from a component that did not load crashes in Qt 6.4: report its errors instead.
    std::unique_ptr<QObject> object(
        component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    if (!object) {
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
    }
    return object;
}

QQuickItem *ViewHarness::load(const QUrl &url, const QVariantMap &properties, QSize size)
{
    std::unique_ptr<QObject> object = create(url, properties);
    auto *item = qobject_cast<QQuickItem *>(object.get());
    // A root that is not an item is destroyed here, leaving the harness as it was.
    if (!item)
        return nullptr;
    m_ownWindow = std::make_unique<QQuickWindow>();
    m_ownWindow->resize(size);
    // Visually parented to the window, while m_rootObject still owns it; window and item both take
    // `size`.
    item->setParentItem(m_ownWindow->contentItem());
    item->setSize(size);
    m_window = m_ownWindow.get();
    m_root = item;
    m_rootObject = std::move(object);
    show();
    return item;
}

QQuickWindow *ViewHarness::loadWindow(const QUrl &url, const QVariantMap &properties)
{
    std::unique_ptr<QObject> object = create(url, properties);
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    // A root that is not a Window is destroyed, and the earlier state stays.
    if (!window)
        return nullptr;
    m_window = window;
    m_rootObject = std::move(object);
    show();
    return window;
}

QObject *ViewHarness::findObject(const QString &objectName, const QMetaObject &type) const
{
    QList<QObject *> roots;
    // The loaded item, or else the window and its content item; the roots themselves are never
    // returned.
    if (m_root)
        roots.append(m_root);
    else if (m_window)
        roots.append({m_window.data(), m_window->contentItem()});
    QObject *found = nullptr;
    visitScene(roots, [&](QObject *object) {
        // inherits() lets subclasses of the requested type match; the first hit in visitScene's
        // order wins.
        if (object == m_root || object == m_window || !object->metaObject()->inherits(&type) ||
            (!objectName.isEmpty() && object->objectName() != objectName))
            return SceneVisit::goOn;
        found = object;
        return SceneVisit::stop;
    });
    return found;
}

void ViewHarness::attach(QQuickWindow *window)
{
    // Destroys any component and window loaded earlier before pointing at a window it does not
    // own.
    m_rootObject.reset();
    m_ownWindow.reset();
    m_root = nullptr;
    m_window = window;
}

bool ViewHarness::click(QQuickItem *item) const
{
    // Settling runs the event loop, which may delete the item, so the guard is checked again
    // afterwards.
    const QPointer<QQuickItem> target(item);
    // A click lands where the item stands, not where it passes on its way.
    if (!target || !target->window() || !Wait::settled(target->window()) || !target ||
        !target->isVisible() || !target->isEnabled())
        return false;
    // Example: a 100x40 item whose top left sits at scene (10, 20) is clicked at (60, 40).
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool ViewHarness::click(const QString &objectName) const
{
    // The window settles first: the item found is the one that stays.
    return m_window && Wait::settled(m_window) && click(find(objectName));
}

void ViewHarness::clickAt(QPointF scenePoint) const
{
    if (m_window)
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
}

bool ViewHarness::type(QQuickItem *field, const QString &text) const
{
    if (!field || !field->window() || !field->isVisible() || !field->isEnabled())
        return false;
    // Keys go to the active window's focused item: a sheet that just closed may have left
    // another window active.
    field->window()->requestActivate();
    QCoreApplication::processEvents();
    field->forceActiveFocus();
    for (const QChar character : text) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            // Key code 0 with the character as text, sent as a press then a release straight to
            // the field's window.
            QKeyEvent event(type, 0, Qt::NoModifier, QString(character));
            QCoreApplication::sendEvent(field->window(), &event);
        }
    }
    return true;
}

void ViewHarness::show() const
{
    // Expects m_window to be set; load() and loadWindow() set it just before calling.
    m_window->show();
    Wait::exposed(m_window);
    render();
}

bool ViewHarness::save(const QString &path) const
{
    return m_window && settledFrame(m_window).save(path);
}

void ViewHarness::render() const
{
    if (!m_window)
        return;
    QCoreApplication::processEvents();
    // Grabbing forces one synchronous render; the image itself is thrown away.
    m_window->grabWindow();
}
