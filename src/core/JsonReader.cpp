/*
 * Reads backend replies strictly with simdjson, turning each syntax, presence or type mismatch
 * into a DecodingError whose path names the failing member. A Document owns the parser and parsed
 * root; root() hands out an Object, and record and list calls build nested Objects on the stack
 * that point to their parent. So a path is rebuilt by walking up the parents only when a failure
 * is thrown. parseObject turns the same strict parse into Qt JSON values instead.
 */
#include "JsonReader.h"

#include "JsonMembers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <simdjson.h>

namespace dom = simdjson::dom;

namespace JsonReader {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// An element count is only a hint for reserving: a hostile reply can list millions of elements
// that fail at the first one.
constexpr std::size_t reserveLimit = 1 << 17;
// Whole numbers from a fraction or exponent (12.0, 1e3) count as integers strictly inside this.
constexpr double int64Bound = 0x1p63;

// The closing return covers a value outside the enum.
QString typeName(dom::element_type type)
{
    switch (type) {
    case dom::element_type::NULL_VALUE:
        return QStringLiteral("null");
    case dom::element_type::BOOL:
        return QStringLiteral("a boolean");
    case dom::element_type::INT64:
    case dom::element_type::UINT64:
    case dom::element_type::DOUBLE:
        return QStringLiteral("a number");
    case dom::element_type::STRING:
        return QStringLiteral("a string");
    case dom::element_type::ARRAY:
        return QStringLiteral("an array");
    case dom::element_type::OBJECT:
        return QStringLiteral("an object");
    }
    return QStringLiteral("nothing");
}

QString expected(const char *what, dom::element_type found)
{
    // Example: "expected a string, found a number".
    return QStringLiteral("expected %1, found %2").arg(QLatin1StringView(what), typeName(found));
}

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number that is a 64-bit integer: an integer literal in range, or a whole number written
// with a fraction or exponent. simdjson keeps unsigned literals above the signed range apart.
std::optional<qint64> integerOf(dom::element value)
{
    // UINT64 literals, above the signed range, fall through both tests and give none.
    if (value.type() == dom::element_type::INT64)
        return value.get_int64().value_unsafe();
    if (value.type() != dom::element_type::DOUBLE)
        return std::nullopt;
    const double number = value.get_double().value_unsafe();
    // Example: 12.0 and 1e3 give 12 and 1000; 12.5 and 1e19 give none.
    if (std::trunc(number) != number || number <= -int64Bound || number >= int64Bound)
        return std::nullopt;
    return static_cast<qint64>(number);
}

// toQtObject and toQt recurse into each other.
QJsonValue toQt(dom::element value);

QJsonObject toQtObject(const dom::object &object)
{
    QJsonObject converted;
    // QJsonObject::insert replaces an existing key, so the last of repeated keys wins.
    for (const dom::key_value_pair member : object)
        converted.insert(toQString(member.key), toQt(member.value));
    return converted;
}

QJsonValue toQt(dom::element value)
{
    switch (value.type()) {
    case dom::element_type::NULL_VALUE:
        return QJsonValue::Null;
    case dom::element_type::BOOL:
        return value.get_bool().value_unsafe();
    case dom::element_type::INT64:
        return static_cast<qint64>(value.get_int64().value_unsafe());
    case dom::element_type::UINT64:
        // QJsonValue holds no unsigned 64-bit integer, so such a literal becomes a double.
        return static_cast<double>(value.get_uint64().value_unsafe());
    case dom::element_type::DOUBLE:
        return value.get_double().value_unsafe();
    case dom::element_type::STRING:
        return toQString(value.get_string().value_unsafe());
    case dom::element_type::ARRAY: {
        const dom::array elements = value.get_array().value_unsafe();
        QJsonArray array;
        for (const dom::element element : elements)
            array.append(toQt(element));
        return array;
    }
    case dom::element_type::OBJECT:
        return toQtObject(value.get_object().value_unsafe());
    }
    return QJsonValue::Undefined;
}

QString textValue(const Object &owner, QLatin1StringView key, dom::element value)
{
    // fail throws, so the read below is reached only for a string.
    if (value.type() != dom::element_type::STRING)
        owner.fail(key, expected("a string", value.type()));
    return toQString(value.get_string().value_unsafe());
}

qint64 int64Value(const Object &owner, QLatin1StringView key, dom::element value)
{
    const std::optional<qint64> integer = integerOf(value);
    // fail throws, so the dereference below is reached only with a value.
    if (!integer)
        owner.fail(key, expected("a 64-bit integer", value.type()));
    return *integer;
}

} // namespace

// The root, its Members and every key and value point into the parser's buffers, so all live
// together in one heap block owned by the Document.
struct Document::Parsed {
    dom::parser parser;
    dom::object root;
    // Optional because Members can be built only once the root has been parsed.
    std::optional<Members> members;
};

Document::Document(const QByteArray &body)
    : m_parsed(std::make_unique<Parsed>())
{
    std::string_view text(body.constData(), static_cast<std::size_t>(body.size()));
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    dom::element root;
    // A syntax or encoding error carries an empty path: it belongs to the whole reply.
    if (const auto error = m_parsed->parser.parse(text.data(), text.size()).get(root))
        throw DecodingError(QString(), QString::fromLatin1(simdjson::error_message(error)));
    // A valid reply whose top level is an array or a scalar fails here.
    if (root.get_object().get(m_parsed->root))
        throw DecodingError(QString(), QStringLiteral("expected one JSON object"));
    m_parsed->members.emplace(m_parsed->root);
}

Document::~Document() = default;

Object Document::root() const
{
    // No parent, so errors on top-level members name just the key.
    return Object(&*m_parsed->members, nullptr, QLatin1StringView());
}

QJsonObject parseObject(const QByteArray &body)
{
    const Document document(body);
    // Converts from the parsed root, not the Members index.
    return toQtObject(document.m_parsed->root);
}

QJsonObject parseObjectOrEmpty(const QByteArray &body)
{
    try {
        // Only DecodingError is caught; any other exception still propagates.
        return parseObject(body);
    } catch (const DecodingError &) {
        return {};
    }
}

// A Qt object is written out and parsed again, so it meets the same rules as a reply. m_document
// is declared before m_members, so it exists when m_members is taken from it, and copies of this
// Object share it.
Object::Object(const QJsonObject &object)
    : m_document(
          std::make_shared<const Document>(QJsonDocument(object).toJson(QJsonDocument::Compact)))
    , m_members(&*m_document->m_parsed->members)
{
}

Object::Object(const Members *members, const Object *parent, QLatin1StringView key)
    : m_members(members)
    , m_parent(parent)
    , m_key(key)
{
}

Object::Object(const Members *members, const Object *parent, qsizetype index)
    : m_members(members)
    , m_parent(parent)
    , m_index(index)
{
}

// Example: the element at index 2 of "items" inside "user" gives "user.items[2]", and
// pathTo("name") adds ".name".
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
    // A temporary child with no members, used only to build the path.
    return Object(nullptr, this, key).path();
}

void Object::fail(QLatin1StringView key, const QString &reason) const
{
    throw DecodingError(pathTo(key), reason);
}

std::optional<dom::element> Object::member(QLatin1StringView key) const
{
    // A null value counts as absent for optional members.
    const std::optional<dom::element> value = m_members->find(key);
    if (!value || value->is_null())
        return std::nullopt;
    return value;
}

dom::element Object::required(QLatin1StringView key) const
{
    // Missing and null are told apart in the message.
    const std::optional<dom::element> value = m_members->find(key);
    if (!value)
        fail(key, QStringLiteral("required key is missing"));
    if (value->is_null())
        fail(key, QStringLiteral("required value is null"));
    return *value;
}

void Object::readObject(QLatin1StringView key,
                        const std::function<void(const Object &)> &read) const
{
    const dom::element value = required(key);
    dom::object object;
    if (value.get_object().get(object))
        fail(key, expected("an object", value.type()));
    // The Members and the Object handed to `read` live only during this call.
    const Members members(object);
    read(Object(&members, this, key));
}

void Object::readElements(QLatin1StringView key, const std::function<void(qsizetype)> &reserve,
                          const std::function<void(const Object &)> &read) const
{
    const dom::element value = required(key);
    dom::array array;
    if (value.get_array().get(array))
        fail(key, expected("an array", value.type()));
    // Capped at reserveLimit: the real count only shows as elements are read.
    reserve(static_cast<qsizetype>(std::min(array.size(), reserveLimit)));
    // Stands for the array itself, so each element's path reads key[index].
    const Object owner(nullptr, this, key);
    qsizetype index = 0;
    for (const dom::element element : array) {
        dom::object object;
        // Throws directly, since fail would name a key and not an index.
        if (element.get_object().get(object))
            throw DecodingError(Object(nullptr, &owner, index).path(),
                                expected("an object", element.type()));
        const Members members(object);
        read(Object(&members, &owner, index));
        ++index;
    }
}

QString Object::text(QLatin1StringView key) const
{
    return textValue(*this, key, required(key));
}

std::optional<QString> Object::optionalText(QLatin1StringView key) const
{
    const auto value = member(key);
    return value ? std::optional(textValue(*this, key, *value)) : std::nullopt;
}

bool Object::boolean(QLatin1StringView key) const
{
    const dom::element value = required(key);
    if (value.type() != dom::element_type::BOOL)
        fail(key, expected("a boolean", value.type()));
    return value.get_bool().value_unsafe();
}

qint64 Object::int64(QLatin1StringView key) const
{
    return int64Value(*this, key, required(key));
}

std::optional<qint64> Object::optionalInt64(QLatin1StringView key) const
{
    const auto value = member(key);
    return value ? std::optional(int64Value(*this, key, *value)) : std::nullopt;
}

std::optional<double> Object::optionalDouble(QLatin1StringView key) const
{
    const auto value = member(key);
    if (!value)
        return std::nullopt;
    // is_number admits integer literals too, which the read below returns as a double.
    if (!value->is_number())
        fail(key, expected("a number", value->type()));
    return value->get_double().value_unsafe();
}

QStringList Object::textList(QLatin1StringView key) const
{
    const dom::element value = required(key);
    dom::array array;
    if (value.get_array().get(array))
        fail(key, expected("an array", value.type()));
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(std::min(array.size(), reserveLimit)));
    for (const dom::element element : array) {
        if (element.type() != dom::element_type::STRING)
            throw DecodingError(pathTo(key) + QStringLiteral("[%1]").arg(texts.size()),
                                expected("a string", element.type()));
        texts.append(toQString(element.get_string().value_unsafe()));
    }
    return texts;
}

} // namespace JsonReader
