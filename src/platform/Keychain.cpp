// glib uses "signals" as a field name; Qt defines it as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "Keychain.h"

#include <QLibrary>
#include <memory>
#include <optional>

namespace {

// When set, Keychain::shared() returns this instead of the built-in keychain; the pointer is not
// owned here.
Keychain *sharedOverride = nullptr;

// libsecret, with gio and the rest it brings, is loaded when the keychain is first used (the
// saved session's read on a worker at start), not with the program before main.
struct LibSecret {
    // Each pointer has the exact type of the libsecret function it is resolved from, so calls
    // through it are checked against the header's signatures.
    decltype(&secret_password_clear_sync) clearSync = nullptr;
    decltype(&secret_password_store_binary_sync) storeBinarySync = nullptr;
    decltype(&secret_password_lookup_binary_sync) lookupBinarySync = nullptr;
    decltype(&secret_value_new) valueNew = nullptr;
    decltype(&secret_value_get) valueGet = nullptr;
    decltype(&secret_value_unref) valueUnref = nullptr;

    // Null when the library or one of its functions is missing: every call then fails.
    static const LibSecret *get()
    {
        // A function-local static, so the library is loaded and resolved once, on the first call
        // from any thread; a failed load is not retried, and every later call gets null too.
        static const std::optional<LibSecret> loaded = load();
        return loaded ? &*loaded : nullptr;
    }

private:
    static std::optional<LibSecret> load()
    {
        // With version 0 QLibrary looks for the library's .so.0 file; the library stays loaded
        // after this QLibrary object is destroyed, which keeps the resolved pointers valid.
        QLibrary library(QStringLiteral("secret-1"), 0);
        LibSecret functions;
        // The && chain stops at the first symbol that does not resolve, and any one miss makes the
        // whole set unusable.
        const bool resolved =
            resolve(library, "secret_password_clear_sync", functions.clearSync) &&
            resolve(library, "secret_password_store_binary_sync", functions.storeBinarySync) &&
            resolve(library, "secret_password_lookup_binary_sync", functions.lookupBinarySync) &&
            resolve(library, "secret_value_new", functions.valueNew) &&
            resolve(library, "secret_value_get", functions.valueGet) &&
            resolve(library, "secret_value_unref", functions.valueUnref);
        return resolved ? std::optional(functions) : std::nullopt;
    }

    template<typename Function>
    static bool resolve(QLibrary &library, const char *name, Function &function)
    {
        // QLibrary::resolve gives an untyped pointer, or null when the symbol is absent; the cast
        // gives it the field's function type.
        function = reinterpret_cast<Function>(library.resolve(name));
        return function != nullptr;
    }
};

// Builds the schema every call passes: items are told apart by the two string attributes service
// and account, and the null-named entry ends the list.
struct Schema {
    explicit Schema(const QByteArray &name)
    {
        // The schema borrows the name's bytes, so the QByteArray must outlive it; each caller
        // passes m_schemaName, which does.
        schema.name = name.constData();
        schema.flags = SECRET_SCHEMA_NONE;
        schema.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        schema.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        schema.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
    }
    SecretSchema schema{};
};

// Takes ownership of the error: frees it and reports failure, or reports success when none was
// set.
bool succeeded(GError *error)
{
    if (!error)
        return true;
    g_error_free(error);
    return false;
}

} // namespace

// Returns the override when one is set, else a SecretServiceKeychain with the default schema,
// built on the first call that needs it; setShared(nullptr) goes back to that one.
Keychain &Keychain::shared()
{
    if (sharedOverride)
        return *sharedOverride;
    static SecretServiceKeychain keychain;
    return keychain;
}

void Keychain::setShared(Keychain *keychain)
{
    sharedOverride = keychain;
}

SecretServiceKeychain::SecretServiceKeychain(const QString &schemaName)
    : m_schemaName(schemaName.toUtf8())
{
}

bool SecretServiceKeychain::deleteItems(const Query &query)
{
    const LibSecret *secret = LibSecret::get();
    if (!secret)
        return false;
    // The toUtf8() temporaries in the calls below live until the end of the full call expression,
    // so their constData() pointers stay valid while libsecret reads them.
    const Schema schema(m_schemaName);
    GError *error = nullptr;
    // Removes one matching item a call; loop until none is left.
    while (secret->clearSync(&schema.schema, nullptr, &error, "service",
                             query.service.toUtf8().constData(), "account",
                             query.account.toUtf8().constData(), nullptr)) {
    }
    // The loop also ends when clearSync fails and sets error, the only case that gives false; a
    // query that matches nothing returns true.
    return succeeded(error);
}

bool SecretServiceKeychain::add(const Query &query, const QByteArray &data)
{
    const LibSecret *secret = LibSecret::get();
    if (!secret)
        return false;
    const Schema schema(m_schemaName);
    GError *error = nullptr;
    // The unique_ptr releases the value through the loaded unref on every return path, after the
    // store call has used it.
    std::unique_ptr<SecretValue, decltype(&secret_value_unref)> value(
        secret->valueNew(data.constData(), data.size(), "application/octet-stream"),
        secret->valueUnref);
    // The item's display label, e.g. service "vpn" and account "alice" give "vpn/alice"; lookups
    // match on the attributes, not on it.
    const QByteArray label = (query.service + QLatin1Char('/') + query.account).toUtf8();
    secret->storeBinarySync(&schema.schema, SECRET_COLLECTION_DEFAULT, label.constData(),
                            value.get(), nullptr, &error, "service",
                            query.service.toUtf8().constData(), "account",
                            query.account.toUtf8().constData(), nullptr);
    return succeeded(error);
}

std::optional<QByteArray> SecretServiceKeychain::copyMatching(const Query &query)
{
    const LibSecret *secret = LibSecret::get();
    if (!secret)
        return std::nullopt;
    const Schema schema(m_schemaName);
    GError *error = nullptr;
    SecretValue *value = secret->lookupBinarySync(&schema.schema, nullptr, &error, "service",
                                                  query.service.toUtf8().constData(), "account",
                                                  query.account.toUtf8().constData(), nullptr);
    // A null value with no error means no item matched; that and a failure both give nullopt, so
    // callers cannot tell them apart.
    if (!succeeded(error) || !value)
        return std::nullopt;
    gsize length = 0;
    const gchar *bytes = secret->valueGet(value, &length);
    // The bytes belong to the SecretValue, so they are copied into the QByteArray before the value
    // is released.
    QByteArray result(bytes, static_cast<qsizetype>(length));
    secret->valueUnref(value);
    return result;
}
