/*
 * Persists the sign-in session and an installation identifier through static calls, with no
 * instance. The session token goes to the shared keychain under one fixed query and is replaced by
 * a delete and then an add. The user profile is kept as compact JSON in the standard user
 * defaults. Failed reads, invalid UTF-8 and undecodable profiles all come back as empty optionals
 * rather than errors. The identifier is loaded or created once per process and handed out as
 * upper-case text.
 */
#include "SessionStore.h"

#include "platform/UserDefaults.h"

#include <QJsonDocument>
#include <QStringDecoder>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString userKey = QStringLiteral("authUser");
const QString appAccountTokenKey = QStringLiteral("appAccountToken");

// QUuid::fromString also takes braces and other layouts; only the hyphenated form counts.
bool isHyphenatedUuid(QStringView text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const bool hyphenPosition = index == 8 || index == 13 || index == 18 || index == 23;
        const QChar character = text[index];
        const bool hexDigit = (character >= u'0' && character <= u'9') ||
                              (character >= u'a' && character <= u'f') ||
                              (character >= u'A' && character <= u'F');
        // Positions 8, 13, 18 and 23 must be hyphens and every other position a hex digit of
        // either case, which gives the 8-4-4-4-12 layout.
        if (hyphenPosition ? character != u'-' : !hexDigit)
            return false;
    }
    return true;
}

QString canonicalText(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QString> utf8Text(const QByteArray &bytes)
{
    // Decoding statelessly and checking hasError turns any invalid byte sequence into none instead
    // of replacement characters.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

Keychain::Query SessionStore::tokenQuery()
{
    return {QStringLiteral("com.qz.halvex.auth"), QStringLiteral("sessionToken")};
}

void SessionStore::saveToken(const QString &token)
{
    Keychain &keychain = Keychain::shared();
    // Deleting first means the add never meets an item already stored under the same query.
    keychain.deleteItems(tokenQuery());
    keychain.add(tokenQuery(), token.toUtf8());
}

std::optional<QString> SessionStore::loadToken()
{
    const std::optional<QByteArray> bytes = Keychain::shared().copyMatching(tokenQuery());
    if (!bytes)
        return std::nullopt;
    return utf8Text(*bytes);
}

QFuture<std::optional<QString>> SessionStore::loadTokenOffThread()
{
    // The keychain a test swaps in is taken here, on the main thread.
    Keychain &keychain = Keychain::shared();
    return QtConcurrent::run([&keychain]() -> std::optional<QString> {
        const std::optional<QByteArray> bytes = keychain.copyMatching(tokenQuery());
        return bytes ? utf8Text(*bytes) : std::nullopt;
    });
}

void SessionStore::saveUser(const AuthUserDTO &user)
{
    UserDefaults::standard().setData(userKey,
                                     QJsonDocument(user.toJson()).toJson(QJsonDocument::Compact));
}

std::optional<AuthUserDTO> SessionStore::loadUser()
{
    const std::optional<QByteArray> bytes = UserDefaults::standard().data(userKey);
    if (!bytes)
        return std::nullopt;
    try {
        return decodeJson<AuthUserDTO>(*bytes);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

void SessionStore::clearSession()
{
    Keychain::shared().deleteItems(tokenQuery());
    UserDefaults::standard().remove(userKey);
}

QUuid SessionStore::appAccountToken()
{
    // The static resolves once, so later changes to the stored value do not affect this process.
    static const QUuid token = loadOrCreateAppAccountToken(UserDefaults::standard());
    return token;
}

QString SessionStore::appAccountTokenText()
{
    return canonicalText(appAccountToken());
}

QUuid SessionStore::loadOrCreateAppAccountToken(UserDefaults &defaults)
{
    const std::optional<QString> stored = defaults.string(appAccountTokenKey);
    // A stored text in another layout, such as one with braces, is replaced by a fresh identifier.
    if (stored && isHyphenatedUuid(*stored))
        return QUuid::fromString(*stored);
    const QUuid token = QUuid::createUuid();
    defaults.setString(appAccountTokenKey, canonicalText(token));
    return token;
}
