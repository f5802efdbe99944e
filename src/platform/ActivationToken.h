#pragma once

#include <QString>

// What a launcher hands a program it starts so that the program's window may take the focus:
// an xdg-activation token on Wayland, a startup-notification id on X11. A second launch passes
// its own on to the copy already running, whose window is the one to come forward.
struct ActivationToken {
    // XDG_ACTIVATION_TOKEN.
    QString xdgActivation;
    // DESKTOP_STARTUP_ID, such as "launcher-1234-host-prog-0_TIME5678".
    QString startupId;

    bool isEmpty() const { return xdgActivation.isEmpty() && startupId.isEmpty(); }
    bool operator==(const ActivationToken &) const = default;

    // The launch's own tokens, taken out of the environment so that no program started later
    // (a browser for a sign-in) inherits them. A value that is not a token is dropped.
    static ActivationToken takeFromEnvironment();
    // Tokens are short printable words; anything else is not one, and is never passed on.
    static QString checked(const QString &value);
};
