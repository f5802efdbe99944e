/*
 * Decides whether to ask Qt for the X11 plugin first, and builds the argument vector for the
 * application object. A plugin the user names, through QT_QPA_PLATFORM or a -platform argument,
 * always wins. Otherwise "xcb;wayland" is chosen only on a GNOME Wayland session whose DISPLAY
 * also offers an X server.
 */
#include "PlatformChoice.h"

namespace {

bool isGnome(const QProcessEnvironment &environment)
{
    // Such as "GNOME", "ubuntu:GNOME" or "GNOME-Classic:GNOME".
    const QStringList desktops =
        environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(u':', Qt::SkipEmptyParts);
    // Each colon-separated entry is compared whole and without regard to case, so "ubuntu:GNOME"
    // matches but a lone "GNOME-Flashback" does not.
    return desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
}

bool namesPlatform(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
}

} // namespace

bool PlatformChoice::isWaylandSession(const QProcessEnvironment &environment)
{
    return !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
           environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
}

QByteArray PlatformChoice::preferred(const QProcessEnvironment &environment,
                                     const QStringList &arguments)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() || namesPlatform(arguments))
        return {};
    if (isWaylandSession(environment) && isGnome(environment) &&
        !environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return QByteArrayLiteral("xcb;wayland");
    return {};
}

PlatformChoice::PlatformChoice(int argc, char **argv, const QProcessEnvironment &environment)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    m_argv.assign(argv, argv + argc);
    const QByteArray plugins = preferred(environment, arguments);
    if (!plugins.isEmpty() && argc > 0) {
        // m_added owns the two inserted strings, so the char pointers placed in m_argv stay valid
        // for as long as this object lives.
        m_added = {QByteArrayLiteral("-platform"), plugins};
        // Right after the program's name: whatever follows is left as it was given.
        m_argv.insert(m_argv.begin() + 1, {m_added[0].data(), m_added[1].data()});
    }
    m_argc = int(m_argv.size());
    // The count leaves out the closing null pointer, keeping the C convention that argv[argc] is
    // null.
    m_argv.push_back(nullptr);
}
