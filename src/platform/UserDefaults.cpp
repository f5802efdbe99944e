/*
 * Wraps QSettings in INI format over one file, which is created with owner-only permissions before
 * QSettings opens it. Every write and removal calls sync, so the change reaches the file before
 * the call returns. Each write also sets the owner-only mode again after the sync. standard()
 * returns the object given to setStandard, if any, and otherwise a lazily built instance under the
 * user's generic config directory.
 */
#include "UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Null until setStandard is given an object. It is never deleted here, so the caller keeps
// ownership and must keep the object alive while it is set.
UserDefaults *standardOverride = nullptr;

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file exists with mode 0600 before QSettings first writes it, so it is never readable by
// others, not even for a moment.
void prepareFile(const QString &filePath)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    // An existing file is left as it is. A failed open is ignored, so the permission call below
    // may find no file.
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    QFile::setPermissions(filePath, ownerOnly);
}

} // namespace

// The comma expression runs prepareFile before QSettings is built with the path.
UserDefaults::UserDefaults(const QString &filePath)
    : m_settings((prepareFile(filePath), filePath), QSettings::IniFormat)
{
}

bool UserDefaults::contains(const QString &key) const
{
    return m_settings.contains(key);
}

bool UserDefaults::boolValue(const QString &key) const
{
    // A stored value is converted by QVariant::toBool, so the INI text "true" gives true.
    return m_settings.value(key, false).toBool();
}

std::optional<QString> UserDefaults::string(const QString &key) const
{
    if (!m_settings.contains(key))
        return std::nullopt;
    // A present key is returned even when its value converts to an empty string.
    return m_settings.value(key).toString();
}

std::optional<QByteArray> UserDefaults::data(const QString &key) const
{
    if (!m_settings.contains(key))
        return std::nullopt;
    return m_settings.value(key).toByteArray();
}

void UserDefaults::setBool(const QString &key, bool value)
{
    store(key, value);
}

void UserDefaults::setString(const QString &key, const QString &value)
{
    store(key, value);
}

void UserDefaults::setData(const QString &key, const QByteArray &value)
{
    store(key, value);
}

void UserDefaults::remove(const QString &key)
{
    m_settings.remove(key);
    m_settings.sync();
}

void UserDefaults::store(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    m_settings.sync();
    QFile::setPermissions(m_settings.fileName(), ownerOnly);
}

UserDefaults &UserDefaults::standard()
{
    if (standardOverride)
        return *standardOverride;
    // Built on the first call made without an override and kept until the program exits; setting
    // an override later does not destroy it.
    static UserDefaults defaults(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/halvex/defaults.ini"));
    return defaults;
}

void UserDefaults::setStandard(UserDefaults *defaults)
{
    standardOverride = defaults;
}
