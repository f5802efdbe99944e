#pragma once

#include <QProcess>
#include <QString>

// Another program's window over the program under test, in a process of its own, as the window
// a user works in when they launch the program again.
class OtherProgram {
public:
    OtherProgram();
    ~OtherProgram();

    static QString title() { return QStringLiteral("Another program"); }
    qint64 pid() const { return m_process.processId(); }

    // Presses a key in the window, as the user's click or key that launches the program would
    // be: the desktop hands tokens only for a window's input. Needs the window focused.
    bool pressAKey();
    // What a launcher would hand a program it starts now: an activation token on Wayland, a
    // startup id on X11; empty when there is none.
    QString launcherToken();

private:
    // The next line the program writes, once it has.
    QString nextLine();

    QProcess m_process;
};
