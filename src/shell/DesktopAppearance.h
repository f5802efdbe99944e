#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

class QDBusPendingCallWatcher;

// Whether the desktop prefers a dark appearance: the settings portal's "color-scheme",
// followed live; without a portal, the palette's lightness. The portal is asked without
// waiting: a portal that the bus still has to start answers later, and its answer then counts.
class DesktopAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool prefersDark READ prefersDark NOTIFY prefersDarkChanged)
public:
    explicit DesktopAppearance(QDBusConnection bus = QDBusConnection::sessionBus(),
                               QObject *parent = nullptr);

    bool prefersDark() const { return m_prefersDark; }
    // The portal has answered the question asked at start, or there is no portal to answer it.
    bool hasAnswered() const { return m_hasAnswered; }
    // The portal's value: 1 = prefer dark, 2 = prefer light, 0 = no preference.
    static bool isDark(uint colorScheme, bool paletteIsDark);

signals:
    void prefersDarkChanged();
    void answered();

private:
    // Called by the bus, so it must be a slot.
    Q_SLOT void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);
    void read();
    void readFinished(QDBusPendingCallWatcher *call);
    void setPrefersDark(bool dark);

    QDBusConnection m_bus;
    bool m_prefersDark = false;
    bool m_hasAnswered = false;
};
