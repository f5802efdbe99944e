#include "MenuBarExtra.h"

#include "MenuBarLabel.h"
#include "PanelPlacement.h"
#include "platform/ServiceProbe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>
#include <QtMath>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// Lays out `item`'s tree now, as its window would before its next frame: innermost first, as
// each layout reads the sizes of those inside it.
void layOut(QQuickItem *item)
{
    for (QQuickItem *child : item->childItems())
        layOut(child);
    item->ensurePolished();
}

} // namespace

MenuBarExtra::MenuBarExtra(AppModel &model, QQmlEngine &engine, Actions actions,
                           const QDBusConnection &desktopBus, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_engine(engine)
    , m_actions(std::move(actions))
    , m_menu(model, m_actions)
{
    connect(&model, &AppModel::displayStatusChanged, this, &MenuBarExtra::updateIcon);
    // Drawn while the main window makes its first frame, before the tray watcher's answer.
    m_labelPrepared = QtConcurrent::run(MenuBarLabel::prepare);
    askTheTrayWatcher(desktopBus);
}

void MenuBarExtra::askTheTrayWatcher(const QDBusConnection &bus)
{
    ServiceProbe::ask(
        bus,
        {watcherService, QStringLiteral("/StatusNotifierWatcher"), watcherService,
         QStringLiteral("IsStatusNotifierHostRegistered")},
        this, [this] { makeTrayItem(); },
        [] { qWarning("MenuBarExtra: the desktop's tray does not answer; no tray item"); });
}

void MenuBarExtra::makeTrayItem()
{
    m_tray = std::make_unique<QSystemTrayIcon>();
    m_tray->setToolTip(QStringLiteral("Halvex VPN"));
    m_tray->setContextMenu(&m_menu.menu());
    updateIcon();
    connect(m_tray.get(), &QSystemTrayIcon::activated, this, &MenuBarExtra::activated);
    // Showing an item where no tray exists only complains.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_tray->show();
}

MenuBarExtra::~MenuBarExtra()
{
    m_labelPrepared.waitForFinished();
}

void MenuBarExtra::togglePanel()
{
    if (m_panel && m_panel->isVisible()) {
        m_panel->close();
        return;
    }
    if (!m_panel && !makePanel())
        return;
    // The content was not laid out while the panel was closed: it catches up before the panel
    // takes its size.
    layOut(m_content);
    if (QScreen *screen = trayScreen())
        m_panel->setScreen(screen);
    fitPanel();
    m_panel->show();
    m_panel->requestActivate();
}

void MenuBarExtra::openMainWindow()
{
    if (m_actions.openMainWindow)
        m_actions.openMainWindow();
}

void MenuBarExtra::quit()
{
    if (m_actions.quit)
        m_actions.quit();
}

void MenuBarExtra::updateIcon()
{
    if (m_tray)
        m_tray->setIcon(MenuBarLabel::icon(m_model.displayStatus()));
}

void MenuBarExtra::activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::Trigger)
        return;
    static const bool pointerShowsTheItem = PanelPlacement::pointerShowsTheItem(
        QGuiApplication::platformName(), QProcessEnvironment::systemEnvironment());
    m_clickedAt = pointerShowsTheItem ? std::optional(QCursor::pos()) : std::nullopt;
    togglePanel();
}

bool MenuBarExtra::makePanel()
{
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/Halvex/Shell/MenuBarPanel.qml")));
    // Creating from a component that did not load crashes in Qt 6.4.
    std::unique_ptr<QObject> object(
        component.isReady() ? component.createWithInitialProperties(
                                  {{QStringLiteral("model"), QVariant::fromValue(&m_model)}})
                            : nullptr);
    if (!qobject_cast<QQuickWindow *>(object.get())) {
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
        return false;
    }
    m_panel.reset(static_cast<QQuickWindow *>(object.release()));
    m_content = m_panel->findChild<QQuickItem *>(QStringLiteral("menuBarView"));
    for (auto changed : {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged}) {
        connect(m_content, changed, this, [this] {
            if (m_panel->isVisible())
                fitPanel();
        });
    }
    connect(m_panel.get(), &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible)
            forgetPointer();
    });
    forward("openApp()", "openMainWindow()");
    forward("quit()", "quit()");
    return true;
}

void MenuBarExtra::forward(const char *panelSignal, const char *method)
{
    const QMetaObject *panel = m_panel->metaObject();
    connect(m_panel.get(), panel->method(panel->indexOfSignal(panelSignal)), this,
            staticMetaObject.method(staticMetaObject.indexOfMethod(method)));
}

QRect MenuBarExtra::trayItemPlace() const
{
    return PanelPlacement::itemPlace(m_tray ? m_tray->geometry() : QRect(), m_clickedAt);
}

QScreen *MenuBarExtra::trayScreen() const
{
    const QRect item = trayItemPlace();
    QScreen *screen = QGuiApplication::screenAt(item.isEmpty() ? QCursor::pos() : item.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

void MenuBarExtra::fitPanel()
{
    const QSize size(qCeil(m_content->implicitWidth()), qCeil(m_content->implicitHeight()));
    // The limits go first: a window manager holds a window to the limits it last heard of, and
    // refuses a size outside them.
    m_panel->setMinimumSize(size);
    m_panel->setMaximumSize(size);
    const QScreen *screen = m_panel->screen();
    if (!screen) {
        m_panel->resize(size);
        return;
    }
    m_panel->setGeometry(
        QRect(PanelPlacement::position(trayItemPlace(), size, screen->availableGeometry()), size));
}

// A closed panel hears nothing more of the pointer, which has left it: its next opening starts
// with nothing hovered.
void MenuBarExtra::forgetPointer()
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_panel.get(), &leave);
}
