#pragma once

#include "platform/Errors.h"

#include <QByteArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace simdjson::dom {
class element;
} // namespace simdjson::dom

// Strict reading of backend replies. The text must be JSON exactly as RFC 8259 has it, in valid
// UTF-8, with no integer beyond 64 bits; a required member must be present, non-null and of its
// JSON type; an optional member may be absent or null but never of another type; a list fails
// with any of its elements. Every failure is a DecodingError naming the key path.
namespace JsonReader {

class Document;
class Members;

// One JSON object being read, with its place in the reply for error messages. A view into a
// parsed reply: valid within the call that hands it out, or while its Document lives.
class Object {
public:
    // Implicit, so a record reads a plain object too: AuthUserDTO::fromJson(object). The object
    // is written out and read back by the same rules as a reply.
    Object(const QJsonObject &object);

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
        std::optional<T> value;
        readObject(key, [&value](const Object &object) { value.emplace(T::fromJson(object)); });
        return std::move(*value);
    }

    // A list of records, read with T::fromJson; fails as a whole when one element fails.
    template<typename T> QList<T> list(QLatin1StringView key) const
    {
        QList<T> items;
        readElements(
            key, [&items](qsizetype count) { items.reserve(count); },
            [&items](const Object &element) { items.append(T::fromJson(element)); });
        return items;
    }

    // Throws a DecodingError for `key` of this object.
    [[noreturn]] void fail(QLatin1StringView key, const QString &reason) const;

private:
    friend class Document;

    Object(const Members *members, const Object *parent, QLatin1StringView key);
    Object(const Members *members, const Object *parent, qsizetype index);

    // The member's value; none when it is absent or null.
    std::optional<simdjson::dom::element> member(QLatin1StringView key) const;
    // The member's value; fails when it is absent or null.
    simdjson::dom::element required(QLatin1StringView key) const;
    void readObject(QLatin1StringView key, const std::function<void(const Object &)> &read) const;
    void readElements(QLatin1StringView key, const std::function<void(qsizetype)> &reserve,
                      const std::function<void(const Object &)> &read) const;
    QString path() const;
    QString pathTo(QLatin1StringView key) const;

    std::shared_ptr<const Document> m_document; // only for an object made from Qt values
    const Members *m_members;
    const Object *m_parent = nullptr;
    QLatin1StringView m_key;
    qsizetype m_index = -1;
};

// One reply parsed as a JSON object; throws DecodingError when the text is not JSON, is not
// valid UTF-8 or is not an object. A leading UTF-8 byte order mark is skipped.
class Document {
public:
    explicit Document(const QByteArray &body);
    ~Document();
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    // The top-level object; valid while the document lives.
    Object root() const;

private:
    friend class Object;
    friend QJsonObject parseObject(const QByteArray &body);

    struct Parsed;
    std::unique_ptr<Parsed> m_parsed;
};

// The reply as Qt JSON values, for replies read by looser rules than the records'; the syntax is
// checked as strictly as for a Document.
QJsonObject parseObject(const QByteArray &body);
// As parseObject, but an empty object when the body does not parse: for error replies, whose
// details are read when they are there.
QJsonObject parseObjectOrEmpty(const QByteArray &body);

} // namespace JsonReader

// Reads `body` as the record T (T::fromJson); throws DecodingError.
template<typename T> T decodeJson(const QByteArray &body)
{
    const JsonReader::Document document(body);
    return T::fromJson(document.root());
}
