#include "DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");

bool paletteIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

// Read answers a variant that may itself wrap the value in another variant.
uint unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}

} // namespace

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    m_prefersDark = paletteIsDark();
    if (!m_bus.isConnected()) {
        m_hasAnswered = true;
        return;
    }
    // The bus looks the slot's argument types up by name, which QDBusVariant has only once
    // it is registered; without it no match rule is added and changes go unseen.
    qRegisterMetaType<QDBusVariant>();
    if (!m_bus.connect(portalService, portalPath, settingsInterface,
                       QStringLiteral("SettingChanged"), QStringLiteral("ssv"), this,
                       SLOT(settingChanged(QString, QString, QDBusVariant))))
        qWarning("DesktopAppearance: cannot follow the desktop's colour scheme; "
                 "it is read once, at start");
    read();
}

bool DesktopAppearance::isDark(uint colorScheme, bool paletteIsDark)
{
    if (colorScheme == 1)
        return true;
    if (colorScheme == 2)
        return false;
    return paletteIsDark;
}

void DesktopAppearance::read()
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    call << appearanceGroup << colorSchemeKey;
    // Only the bus's own long time-out: a portal that the bus starts on demand may take
    // seconds, and its answer still switches the windows.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopAppearance::readFinished);
}

void DesktopAppearance::readFinished(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusMessage answer = call->reply();
    if (answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty())
        setPrefersDark(isDark(unwrap(answer.arguments().constFirst()), paletteIsDark()));
    m_hasAnswered = true;
    emit answered();
}

void DesktopAppearance::settingChanged(const QString &group, const QString &key,
                                       const QDBusVariant &value)
{
    if (group == appearanceGroup && key == colorSchemeKey)
        setPrefersDark(isDark(unwrap(value.variant()), paletteIsDark()));
}

void DesktopAppearance::setPrefersDark(bool dark)
{
    if (dark == m_prefersDark)
        return;
    m_prefersDark = dark;
    emit prefersDarkChanged();
}
