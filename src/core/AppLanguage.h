#pragma once

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// One of the ten interface languages, identified by its lower-case code. A small value type:
// `AppLanguage::ja` converts to it, and it switches like the enumeration it wraps.
class AppLanguage {
    Q_GADGET
    QML_VALUE_TYPE(appLanguage)
    Q_PROPERTY(QString code READ code CONSTANT)
    Q_PROPERTY(QString flag READ flag CONSTANT)
    Q_PROPERTY(QString nativeName READ nativeName CONSTANT)
    Q_PROPERTY(QString englishName READ englishName CONSTANT)

public:
    enum Value : quint8 { en, es, de, pt, ja, ko, ru, it, fr, sv };
    Q_ENUM(Value)

    constexpr AppLanguage(Value value = en) noexcept
        : m_value(value)
    {
    }
    constexpr operator Value() const noexcept { return m_value; }

    QString code() const;
    // The emoji flag: a pair of regional-indicator symbols.
    QString flag() const;
    QString nativeName() const;
    QString englishName() const;

    // Exactly the ten lower-case codes; anything else gives none.
    static std::optional<AppLanguage> fromCode(QStringView code);
    // The ten languages in declaration order.
    static QList<AppLanguage> allCases();

private:
    Value m_value;
};

inline size_t qHash(AppLanguage language, size_t seed = 0) noexcept
{
    return qHash(static_cast<int>(AppLanguage::Value(language)), seed);
}
