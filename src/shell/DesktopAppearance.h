#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// Whether the desktop prefers a dark appearance: the settings portal's "color-scheme",
// followed live; without a portal, the palette's lightness.
class DesktopAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)
public:
    explicit DesktopAppearance(QDBusConnection bus = QDBusConnection::sessionBus(),
                               QObject *parent = nullptr);

    bool prefersDark() const { return m_prefersDark; }
    // The portal's value: 1 = prefer dark, 2 = prefer light, 0 = no preference.
    static bool isDark(uint colorScheme, bool paletteIsDark);

signals:
    void prefersDarkChanged();

private:
    // Called by the bus, so it must be a slot.
    Q_SLOT void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);
    void read();
    void setPrefersDark(bool dark);

    QDBusConnection m_bus;
    bool m_prefersDark = false;
};
