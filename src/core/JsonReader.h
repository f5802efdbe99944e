#pragma once

#include "platform/Errors.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Strict reading of backend replies: a required member must be present, non-null and of its
// JSON type; an optional member may be absent or null but never of another type; a list fails
// with any of its elements. Every failure is a DecodingError naming the key path.
namespace JsonReader {

// One JSON object being read, with its place in the reply for error messages.
class Object {
public:
    Object(const QJsonObject &object); // NOLINT(google-explicit-constructor): the usual entry

    QString text(QLatin1StringView key) const;
    std::optional<QString> optionalText(QLatin1StringView key) const;
    bool boolean(QLatin1StringView key) const;
    qint64 int64(QLatin1StringView key) const;
    std::optional<qint64> optionalInt64(QLatin1StringView key) const;
    std::optional<double> optionalDouble(QLatin1StringView key) const;
    QStringList textList(QLatin1StringView key) const;

    // A nested record, read with T::fromJson.
    template<typename T> T record(QLatin1StringView key) const
    {
        return T::fromJson(Object(objectValue(required(key), key), this, key));
    }

    // A list of records, read with T::fromJson; fails as a whole when one element fails.
    template<typename T> QList<T> list(QLatin1StringView key) const
    {
        const QJsonArray array = arrayValue(required(key), key);
        const Object owner(QJsonObject(), this, key);
        QList<T> items;
        items.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i)
            items.append(T::fromJson(Object(owner.elementObject(array, i), &owner, i)));
        return items;
    }

    const QJsonObject &json() const { return m_object; }

    // Throws a DecodingError for `key` of this object.
    [[noreturn]] void fail(QLatin1StringView key, const QString &reason) const;

private:
    Object(const QJsonObject &object, const Object *parent, QLatin1StringView key);
    Object(const QJsonObject &object, const Object *parent, qsizetype index);

    // The member's value; none when it is absent or null.
    std::optional<QJsonValueConstRef> member(QLatin1StringView key) const;
    // The member's value; fails when it is absent or null.
    QJsonValueConstRef required(QLatin1StringView key) const;
    QString textValue(QJsonValueConstRef value, QLatin1StringView key) const;
    qint64 int64Value(QJsonValueConstRef value, QLatin1StringView key) const;
    QJsonObject objectValue(QJsonValueConstRef value, QLatin1StringView key) const;
    QJsonArray arrayValue(QJsonValueConstRef value, QLatin1StringView key) const;
    QJsonObject elementObject(const QJsonArray &array, qsizetype index) const;
    QString path() const;
    QString pathTo(QLatin1StringView key) const;

    QJsonObject m_object;
    const Object *m_parent = nullptr;
    QLatin1StringView m_key;
    qsizetype m_index = -1;
};

// Parses `body` as one JSON object; throws DecodingError when it is malformed, truncated or
// not an object.
QJsonObject parseObject(const QByteArray &body);

} // namespace JsonReader

// Reads `body` as the record T (T::fromJson); throws DecodingError.
template<typename T> T decodeJson(const QByteArray &body)
{
    return T::fromJson(JsonReader::Object(JsonReader::parseObject(body)));
}
