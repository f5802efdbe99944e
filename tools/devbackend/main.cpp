// halvex-devbackend: serves the backend API on 127.0.0.1 for running the client end to end.
// The first line on standard output is "listening on 127.0.0.1:<port>"; every line after it
// is a request ("<method> <path> <status>") or an event such as a sign-in code.
#include "DevBackend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <optional>

namespace {

std::optional<quint16> portArgument(const QString &text)
{
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (!ok || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("halvex-devbackend"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A local stand-in for the Halvex backend, for running the app end to end."));
    parser.addHelpOption();
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("Port on 127.0.0.1 to listen on; 0 picks a free one."), QStringLiteral("N"),
        QString::number(DevBackend::defaultPort));
    parser.addOption(portOption);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto port = portArgument(parser.value(portOption));
    if (!port) {
        err << "halvex-devbackend: --port takes a number from 0 to 65535" << Qt::endl;
        return 2;
    }

    DevBackend backend([&out](const QString &line) { out << line << Qt::endl; });
    const quint16 listening = backend.listen(*port);
    if (listening == 0) {
        err << "halvex-devbackend: cannot listen on 127.0.0.1:" << *port << Qt::endl;
        return 1;
    }
    out << "listening on 127.0.0.1:" << listening << Qt::endl;
    return QCoreApplication::exec();
}
