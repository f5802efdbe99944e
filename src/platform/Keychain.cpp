// glib uses "signals" as a field name; Qt defines it as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "Keychain.h"

#include <memory>

namespace {

Keychain *sharedOverride = nullptr;

struct Schema {
    explicit Schema(const QByteArray &name)
    {
        schema.name = name.constData();
        schema.flags = SECRET_SCHEMA_NONE;
        schema.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        schema.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        schema.attributes[2] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
    }
    SecretSchema schema{};
};

bool succeeded(GError *error)
{
    if (!error)
        return true;
    g_error_free(error);
    return false;
}

} // namespace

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
    const Schema schema(m_schemaName);
    GError *error = nullptr;
    // Removes one matching item a call; loop until none is left.
    while (secret_password_clear_sync(&schema.schema, nullptr, &error, "service",
                                      query.service.toUtf8().constData(), "account",
                                      query.account.toUtf8().constData(), nullptr)) {
    }
    return succeeded(error);
}

bool SecretServiceKeychain::add(const Query &query, const QByteArray &data)
{
    const Schema schema(m_schemaName);
    GError *error = nullptr;
    std::unique_ptr<SecretValue, decltype(&secret_value_unref)> value(
        secret_value_new(data.constData(), data.size(), "application/octet-stream"),
        &secret_value_unref);
    const QByteArray label = (query.service + QLatin1Char('/') + query.account).toUtf8();
    secret_password_store_binary_sync(&schema.schema, SECRET_COLLECTION_DEFAULT, label.constData(),
                                      value.get(), nullptr, &error, "service",
                                      query.service.toUtf8().constData(), "account",
                                      query.account.toUtf8().constData(), nullptr);
    return succeeded(error);
}

std::optional<QByteArray> SecretServiceKeychain::copyMatching(const Query &query)
{
    const Schema schema(m_schemaName);
    GError *error = nullptr;
    SecretValue *value = secret_password_lookup_binary_sync(
        &schema.schema, nullptr, &error, "service", query.service.toUtf8().constData(), "account",
        query.account.toUtf8().constData(), nullptr);
    if (!succeeded(error) || !value)
        return std::nullopt;
    gsize length = 0;
    const gchar *bytes = secret_value_get(value, &length);
    QByteArray result(bytes, static_cast<qsizetype>(length));
    secret_value_unref(value);
    return result;
}
