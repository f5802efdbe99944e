#pragma once

#include "core/AppSettings.h"

#include <QObject>
#include <QPointer>

class DesktopAppearance;

// The appearance every window of the program is drawn in: the user's choice, or the
// desktop's preference while the choice is "system".
class WindowAppearance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
public:
    WindowAppearance(AppSettings &settings, DesktopAppearance &desktop, QObject *parent = nullptr);

    bool dark() const;
    static bool isDark(AppSettings::ColorScheme scheme, bool desktopPrefersDark);

signals:
    void darkChanged();

private:
    void update();

    AppSettings &m_settings;
    DesktopAppearance &m_desktop;
    bool m_dark = false;
};
