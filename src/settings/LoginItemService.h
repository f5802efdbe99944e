#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Launch at login over the XDG autostart folder: the program opens at login exactly while its
// own entry there is present and valid. The entry is the only record of the setting.
class LoginItemService {
public:
    enum class Status { notRegistered, enabled };

    LoginItemService(QString autostartFolder, QString program);

    // The running program's entry in $XDG_CONFIG_HOME/autostart (~/.config/autostart when the
    // variable is unset, empty or not an absolute path).
    static LoginItemService mainAppService();

    // Enabled for an entry that starts this program and that no desktop has switched off;
    // anything else, a missing or unreadable entry included, is not registered.
    Status status() const;
    // Each gives the error's description when the entry could not be written or removed.
    std::optional<QString> registerItem() const;
    std::optional<QString> unregisterItem() const;

    QString entryPath() const;

private:
    QByteArray entry() const;

    QString m_folder;
    QString m_program;
};
