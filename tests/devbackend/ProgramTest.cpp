/*
 * Starts the dev backend program as a child process and checks what it prints and how it exits.
 * Its first line names the port it listens on, and each request then adds one line. A non-numeric
 * port ends it with exit code 2 and an error that names the option.
 */
#include "core/APIClient.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program as scripts start it, stopped when the test ends.
class RunningProgram {
public:
    explicit RunningProgram(const QStringList &arguments)
    {
        endWithTestProgram(m_process);
        m_process.start(QStringLiteral(HALVEX_DEVBACKEND), arguments);
    }
    ~RunningProgram()
    {
        // Waiting after the kill lets the process end before m_process is destroyed.
        m_process.kill();
        m_process.waitForFinished();
    }

    // Waits for and returns the next whole line of standard output; empty when none comes.
    QString nextLine()
    {
        // The wait also ends when the process has stopped; readLine then gives nothing, so the
        // caller gets an empty string.
        Wait::until([this] {
            return m_process.canReadLine() || m_process.state() == QProcess::NotRunning;
        });
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

TEST(DevBackendProgram, PrintsItsPortFirstThenOneLinePerRequest)
{
    // Port 0 lets the program pick a free port, which is why the test reads the port from the
    // first line.
    RunningProgram program({u"--port"_s, u"0"_s});

    const auto listening =
        QRegularExpression(u"^listening on 127\\.0\\.0\\.1:(\\d+)$"_s).match(program.nextLine());
    ASSERT_TRUE(listening.hasMatch());
    const APIClient client(QUrl(u"http://127.0.0.1:"_s + listening.captured(1)));
    EXPECT_TRUE(Wait::result(client.fetchWallet()).hasWallet);

    // The request line follows the listening line, so the second call to nextLine returns it.
    EXPECT_EQ(program.nextLine(), u"GET /api/wallet 200"_s);
}

TEST(DevBackendProgram, RefusesAPortThatIsNotANumber)
{
    RunningProgram program({u"--port"_s, u"eighty"_s});

    ASSERT_TRUE(program.process().waitForFinished());
    EXPECT_EQ(program.process().exitCode(), 2);
    EXPECT_TRUE(program.process().readAllStandardError().contains("--port"));
}
