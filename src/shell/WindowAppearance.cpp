/*
 * Holds whether the program's windows are drawn dark. An explicit light or dark scheme decides on
 * its own, and the scheme none follows the desktop's preference. The value is computed once in the
 * constructor and recomputed by update whenever either source signals a change.
 */
#include "WindowAppearance.h"

#include "DesktopAppearance.h"

WindowAppearance::WindowAppearance(AppSettings &settings, DesktopAppearance &desktop,
                                   QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_desktop(desktop)
    , m_dark(isDark(settings.colorScheme(), desktop.prefersDark()))
{
    connect(&settings, &AppSettings::appearanceChanged, this, &WindowAppearance::update);
    connect(&desktop, &DesktopAppearance::prefersDarkChanged, this, &WindowAppearance::update);
}

bool WindowAppearance::dark() const
{
    return m_dark;
}

bool WindowAppearance::isDark(AppSettings::ColorScheme scheme, bool desktopPrefersDark)
{
    switch (scheme) {
    case AppSettings::ColorScheme::light:
        return false;
    case AppSettings::ColorScheme::dark:
        return true;
    case AppSettings::ColorScheme::none:
        break;
    }
    return desktopPrefersDark;
}

void WindowAppearance::update()
{
    const bool dark = isDark(m_settings.colorScheme(), m_desktop.prefersDark());
    // A desktop change under a fixed light or dark scheme arrives here with the same answer, so no
    // darkChanged is emitted for it.
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
