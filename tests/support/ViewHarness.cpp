#include "ViewHarness.h"

#include <QMutex>
#include <QQmlComponent>
#include <QTest>

namespace {

QMutex collectedLock;
QStringList collected;
QtMessageHandler previousHandler = nullptr;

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

ViewHarness::ViewHarness(QQmlEngine &engine)
    : m_engine(engine)
{
}

ViewHarness::~ViewHarness()
{
    m_rootObject.reset();
    m_ownWindow.reset();
}

void ViewHarness::setDark(bool dark)
{
    QQmlComponent component(&m_engine);
    component.setData(
        QByteArrayLiteral("import QtQml\nimport Halvex.Core\n"
                          "QtObject { property bool dark; onDarkChanged: Theme.dark = dark }"),
        QUrl());
    std::unique_ptr<QObject> setter(component.createWithInitialProperties({{u"dark"_qs, !dark}}));
    if (setter)
        setter->setProperty("dark", dark);
}

QQuickItem *ViewHarness::load(const QUrl &url, const QVariantMap &properties, QSize size)
{
    std::unique_ptr<QObject> object = create(url, properties);
    if (!object)
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object.get());
    if (!item)
        return nullptr;
    m_ownWindow = std::make_unique<QQuickWindow>();
    m_ownWindow->resize(size);
    item->setParentItem(m_ownWindow->contentItem());
    item->setSize(size);
    m_window = m_ownWindow.get();
    m_root = item;
    m_rootObject = std::move(object);
    m_window->show();
    render();
    return item;
}

QQuickWindow *ViewHarness::loadWindow(const QUrl &url, const QVariantMap &properties)
{
    std::unique_ptr<QObject> object = create(url, properties);
    if (!object)
        return nullptr;
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window)
        return nullptr;
    m_window = window;
    m_rootObject = std::move(object);
    m_window->show();
    render();
    return window;
}

std::unique_ptr<QObject> ViewHarness::create(const QUrl &url, const QVariantMap &properties)
{
    // Qt 6.4 crashes when a component that failed to compile is asked for an instance.
    QQmlComponent component(&m_engine, url);
    std::unique_ptr<QObject> object;
    if (!component.isError())
        object.reset(component.createWithInitialProperties(properties));
    if (!object) {
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
    }
    return object;
}

bool ViewHarness::click(QQuickItem *item) const
{
    if (!item || !m_window || !item->isVisible() || !item->isEnabled())
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool ViewHarness::save(const QString &path) const
{
    if (!m_window)
        return false;
    render();
    return m_window->grabWindow().save(path);
}

void ViewHarness::render() const
{
    if (!m_window)
        return;
    QCoreApplication::processEvents();
    m_window->grabWindow();
}
