#include "JsonReader.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace JsonReader {

namespace {

QString typeName(QJsonValue::Type type)
{
    switch (type) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("a boolean");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

QString expected(const char *what, QJsonValue::Type found)
{
    return QStringLiteral("expected %1, found %2").arg(QLatin1StringView(what), typeName(found));
}

} // namespace

Object::Object(const QJsonObject &object)
    : m_object(object)
{
}

Object::Object(const QJsonObject &object, const Object *parent, QLatin1StringView key)
    : m_object(object)
    , m_parent(parent)
    , m_key(key)
{
}

Object::Object(const QJsonObject &object, const Object *parent, qsizetype index)
    : m_object(object)
    , m_parent(parent)
    , m_index(index)
{
}

QString Object::path() const
{
    if (!m_parent)
        return {};
    const QString parentPath = m_parent->path();
    if (m_index >= 0)
        return parentPath + QStringLiteral("[%1]").arg(m_index);
    return parentPath.isEmpty() ? QString(m_key) : parentPath + QLatin1Char('.') + m_key;
}

QString Object::pathTo(QLatin1StringView key) const
{
    return Object(QJsonObject(), this, key).path();
}

void Object::fail(QLatin1StringView key, const QString &reason) const
{
    throw DecodingError(pathTo(key), reason);
}

std::optional<QJsonValueConstRef> Object::member(QLatin1StringView key) const
{
    const auto found = m_object.constFind(key);
    if (found == m_object.constEnd() || found->isNull())
        return std::nullopt;
    return *found;
}

QJsonValueConstRef Object::required(QLatin1StringView key) const
{
    const auto found = m_object.constFind(key);
    if (found == m_object.constEnd())
        fail(key, QStringLiteral("required key is missing"));
    if (found->isNull())
        fail(key, QStringLiteral("required value is null"));
    return *found;
}

QJsonObject Object::objectValue(QJsonValueConstRef value, QLatin1StringView key) const
{
    if (!value.isObject())
        fail(key, expected("an object", value.type()));
    return value.toObject();
}

QJsonArray Object::arrayValue(QJsonValueConstRef value, QLatin1StringView key) const
{
    if (!value.isArray())
        fail(key, expected("an array", value.type()));
    return value.toArray();
}

QJsonObject Object::elementObject(const QJsonArray &array, qsizetype index) const
{
    const QJsonValue value = array.at(index);
    if (!value.isObject())
        throw DecodingError(Object(QJsonObject(), this, index).path(),
                            expected("an object", value.type()));
    return value.toObject();
}

QString Object::textValue(QJsonValueConstRef value, QLatin1StringView key) const
{
    if (!value.isString())
        fail(key, expected("a string", value.type()));
    return value.toString();
}

qint64 Object::int64Value(QJsonValueConstRef value, QLatin1StringView key) const
{
    // toInteger() falls back to its argument unless the number is whole and fits in 64 bits,
    // so two different fallbacks tell a fractional or huge number apart from a real one.
    if (!value.isDouble() || value.toInteger(0) != value.toInteger(1))
        fail(key, expected("a 64-bit integer", value.type()));
    return value.toInteger();
}

QString Object::text(QLatin1StringView key) const
{
    return textValue(required(key), key);
}

std::optional<QString> Object::optionalText(QLatin1StringView key) const
{
    const auto value = member(key);
    return value ? std::optional(textValue(*value, key)) : std::nullopt;
}

bool Object::boolean(QLatin1StringView key) const
{
    const QJsonValueConstRef value = required(key);
    if (!value.isBool())
        fail(key, expected("a boolean", value.type()));
    return value.toBool();
}

qint64 Object::int64(QLatin1StringView key) const
{
    return int64Value(required(key), key);
}

std::optional<qint64> Object::optionalInt64(QLatin1StringView key) const
{
    const auto value = member(key);
    return value ? std::optional(int64Value(*value, key)) : std::nullopt;
}

std::optional<double> Object::optionalDouble(QLatin1StringView key) const
{
    const auto value = member(key);
    if (!value)
        return std::nullopt;
    if (!value->isDouble())
        fail(key, expected("a number", value->type()));
    return value->toDouble();
}

QStringList Object::textList(QLatin1StringView key) const
{
    const QJsonArray array = arrayValue(required(key), key);
    QStringList texts;
    texts.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue value = array.at(i);
        if (!value.isString())
            throw DecodingError(pathTo(key) + QStringLiteral("[%1]").arg(i),
                                expected("a string", value.type()));
        texts.append(value.toString());
    }
    return texts;
}

QJsonObject parseObject(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        throw DecodingError(QString(), error.errorString());
    if (!document.isObject())
        throw DecodingError(QString(), QStringLiteral("expected one JSON object"));
    return document.object();
}

} // namespace JsonReader
