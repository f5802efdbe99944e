#include "MenuBarExtra.h"

#include "MenuBarLabel.h"
#include "PanelPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>

MenuBarExtra::MenuBarExtra(AppModel &model, QQmlEngine &engine, Actions actions, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_engine(engine)
    , m_actions(std::move(actions))
    , m_menu(model, m_actions)
{
    m_tray.setToolTip(QStringLiteral("Halvex VPN"));
    m_tray.setContextMenu(&m_menu.menu());
    updateIcon();
    connect(&model, &AppModel::displayStatusChanged, this, &MenuBarExtra::updateIcon);
    connect(&m_tray, &QSystemTrayIcon::activated, this, &MenuBarExtra::activated);
    // Showing an item where no tray exists only complains.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_tray.show();
}

MenuBarExtra::~MenuBarExtra() = default;

void MenuBarExtra::togglePanel()
{
    if (m_panel && m_panel->isVisible()) {
        m_panel->close();
        return;
    }
    if (!m_panel && !makePanel())
        return;
    placePanel();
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
    m_tray.setIcon(MenuBarLabel::icon(m_model.displayStatus()));
}

void MenuBarExtra::activated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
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

void MenuBarExtra::placePanel()
{
    const QRect item = m_tray.geometry();
    QScreen *screen = QGuiApplication::screenAt(item.isEmpty() ? QCursor::pos() : item.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    m_panel->setScreen(screen);
    m_panel->setPosition(
        PanelPlacement::position(item, m_panel->size(), screen->availableGeometry()));
}
