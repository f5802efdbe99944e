/*
 * Runs a helper program as a child process and talks to it one line at a time over its standard
 * input and output. pressAKey types a key with wtype and expects the helper to answer "pressed";
 * launcherToken asks for a token. The destructor closes standard input, waits up to five seconds,
 * then kills the helper.
 */
#include "OtherProgram.h"

#include "support/TestSupport.h"

OtherProgram::OtherProgram()
{
    endWithTestProgram(m_process);
    m_process.start(QStringLiteral(HALVEX_OTHER_PROGRAM), {});
}

OtherProgram::~OtherProgram()
{
    m_process.closeWriteChannel();
    // Closing standard input asks the helper to end; after five seconds it is killed.
    if (!m_process.waitForFinished(5000))
        m_process.kill();
}

bool OtherProgram::pressAKey()
{
    // Typed through a keyboard of its own, which comes for the key and goes again.
    QProcess keyboard;
    endWithTestProgram(keyboard);
    keyboard.start(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Shift_L")});
    // Succeeds only when wtype exits with 0 and the helper then reports the key.
    return Wait::until([&] { return keyboard.state() == QProcess::NotRunning; }) &&
           keyboard.exitCode() == 0 && nextLine() == QLatin1String("pressed");
}

QString OtherProgram::launcherToken()
{
    m_process.write("token\n");
    return nextLine();
}

QString OtherProgram::nextLine()
{
    // Empty when no full line arrives within Wait::until's default time.
    if (!Wait::until([&] { return m_process.canReadLine(); }))
        return {};
    return QString::fromUtf8(m_process.readLine()).trimmed();
}
