/*
 * Keeps three user preferences in memory, loaded once from UserDefaults at construction, and
 * writes each one back to the defaults on every set. Each setter goes through assign(), which
 * stores the value and emits the property's own signal only when the value changed. assign() then
 * always emits changed(). Only after that does the setter write the stored value to the defaults.
 */
#include "AppSettings.h"

#include "platform/BundleInfo.h"

namespace {

// These are the keys in the user defaults; a value stored under a different name is not read.
const QString protocolFilterKey = QStringLiteral("protocolFilter");
const QString onDemandEnabledKey = QStringLiteral("onDemandEnabled");
const QString appearanceKey = QStringLiteral("appearance");

} // namespace

// A missing protocol filter falls back to "wireguard" and a missing appearance to "dark", whatever
// text the defaults held before.
AppSettings::AppSettings(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_protocolFilter(defaults.string(protocolFilterKey).value_or(QStringLiteral("wireguard")))
    , m_onDemandEnabled(defaults.boolValue(onDemandEnabledKey))
    , m_appearance(defaults.string(appearanceKey).value_or(QStringLiteral("dark")))
{
}

AppSettings::ColorScheme AppSettings::colorScheme() const
{
    // Any other text, "system" included, maps to none, so the system's appearance is followed.
    if (m_appearance == QLatin1String("light"))
        return ColorScheme::light;
    if (m_appearance == QLatin1String("dark"))
        return ColorScheme::dark;
    return ColorScheme::none;
}

template<typename T>
void AppSettings::assign(T &field, const T &value, void (AppSettings::*notify)())
{
    // Compared before the assignment, since afterwards field and value are always equal.
    const bool differs = field != value;
    field = value;
    if (differs)
        emit(this->*notify)();
    emit changed();
}

void AppSettings::setProtocolFilter(const QString &protocolFilter)
{
    assign(m_protocolFilter, protocolFilter, &AppSettings::protocolFilterChanged);
    m_defaults.setString(protocolFilterKey, m_protocolFilter);
}

void AppSettings::setOnDemandEnabled(bool enabled)
{
    assign(m_onDemandEnabled, enabled, &AppSettings::onDemandEnabledChanged);
    m_defaults.setBool(onDemandEnabledKey, m_onDemandEnabled);
}

void AppSettings::setAppearance(const QString &appearance)
{
    assign(m_appearance, appearance, &AppSettings::appearanceChanged);
    m_defaults.setString(appearanceKey, m_appearance);
}

QString AppSettings::apiBaseURLString()
{
    // Read from the main bundle's info; a missing or non-string value gives the loopback default.
    const QJsonValue value = BundleInfo::main().value(QStringLiteral("NodixServerURL"));
    if (value.isString())
        return value.toString();
    return QStringLiteral("http://127.0.0.1:8080");
}
