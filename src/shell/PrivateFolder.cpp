#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString failure(const QString &path, int error)
{
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

// Why `path` is no folder for this user's sockets; empty when it is one. lstat, so that a link
// cannot lead the sockets elsewhere.
QString refusalOf(const QString &path)
{
    struct stat status {};
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return failure(path, errno);
    if (S_ISLNK(status.st_mode))
        return path + QStringLiteral(" is a symbolic link");
    if (!S_ISDIR(status.st_mode))
        return path + QStringLiteral(" is not a folder");
    if (status.st_uid != geteuid())
        return path + QStringLiteral(" belongs to another user");
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return path + QStringLiteral(" is open to other users");
    return {};
}

} // namespace

PrivateFolder::PrivateFolder(QString path, QString refusal)
    : m_path(std::move(path))
    , m_refusal(std::move(refusal))
{
}

// Once checked, the folder stays this user's: in the sticky temporary folder only its owner may
// rename or remove it, so nobody can swap it before the socket is made.
PrivateFolder PrivateFolder::forThisUser()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return {runtime, refusalOf(runtime)};
    const QString own = QDir::tempPath() + QStringLiteral("/halvex-vpn-runtime-%1").arg(geteuid());
    // One that is there already, whoever made it, is checked like one made here.
    if (mkdir(QFile::encodeName(own).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return {own, failure(own, errno)};
    return {own, refusalOf(own)};
}
