/*
 * Manages one desktop file in an XDG autostart folder as the launch-at-login switch. registerItem
 * writes the entry atomically, and unregisterItem removes it. status reads the entry back with
 * DesktopEntry and counts it as enabled only when its Exec equals this program's execValue and no
 * disabling key is set. Because the file is the only state, a moved program or a hand-edited Exec
 * reads as not registered.
 */
#include "LoginItemService.h"

#include "DesktopEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString entryName = QStringLiteral("app.halvex.HalvexVPN.desktop");

QString configHome()
{
    // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules require, and
    // ~/.config is used instead.
    QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!configured.isEmpty() && QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

} // namespace

LoginItemService::LoginItemService(QString autostartFolder, QString program)
    : m_folder(std::move(autostartFolder))
    , m_program(std::move(program))
{
}

LoginItemService LoginItemService::mainAppService()
{
    return LoginItemService(configHome() + QStringLiteral("/autostart"),
                            QCoreApplication::applicationFilePath());
}

QString LoginItemService::entryPath() const
{
    return m_folder + u'/' + entryName;
}

LoginItemService::Status LoginItemService::status() const
{
    QFile file(entryPath());
    // A missing or unreadable file reads as not registered, not as an error.
    if (!file.open(QIODevice::ReadOnly))
        return Status::notRegistered;
    // Exec is compared with the exact value this object would write, so an entry for another path,
    // or one quoted differently, does not count.
    const QHash<QString, QString> keys = DesktopEntry::mainGroup(file.readAll());
    // Desktops switch an entry off with Hidden (the autostart standard) or with GNOME's key.
    const bool valid =
        keys.value(QStringLiteral("Type")) == QLatin1String("Application") &&
        keys.value(QStringLiteral("Exec")) == DesktopEntry::execValue(m_program) &&
        keys.value(QStringLiteral("Hidden")) != QLatin1String("true") &&
        keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
    return valid ? Status::enabled : Status::notRegistered;
}

std::optional<QString> LoginItemService::registerItem() const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("Cannot create the folder %1").arg(m_folder);
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves any earlier entry intact.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(entry());
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> LoginItemService::unregisterItem() const
{
    QFile file(entryPath());
    // A file that is already gone counts as success; only a file that still exists after a failed
    // remove reports an error.
    if (!file.remove() && file.exists())
        return file.errorString();
    return std::nullopt;
}

QByteArray LoginItemService::entry() const
{
    // Exec carries the same escaped path that status compares against, so a freshly written entry
    // reads back as enabled.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Halvex VPN\n"
                                        "Exec=%1\n"
                                        "Icon=app.halvex.HalvexVPN\n"
                                        "Terminal=false\n")
                             .arg(DesktopEntry::execValue(m_program));
    return text.toUtf8();
}
