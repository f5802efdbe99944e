#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

#include <optional>

// The application's user defaults: a small typed key-value store kept in an INI file that only
// the user can read (it caches the signed-in profile). Every write reaches the file at once.
class UserDefaults {
public:
    explicit UserDefaults(const QString &filePath);

    bool contains(const QString &key) const;
    // False when the key is absent.
    bool boolValue(const QString &key) const;
    // None when the key is absent.
    std::optional<QString> string(const QString &key) const;
    std::optional<QByteArray> data(const QString &key) const;

    void setBool(const QString &key, bool value);
    void setString(const QString &key, const QString &value);
    void setData(const QString &key, const QByteArray &value);
    void remove(const QString &key);

    QString filePath() const { return m_settings.fileName(); }

    // The standard user defaults of the application.
    static UserDefaults &standard();
    // Replaces the standard user defaults (tests point them at a temporary file).
    static void setStandard(UserDefaults *defaults);

private:
    void store(const QString &key, const QVariant &value);

    QSettings m_settings;
};
