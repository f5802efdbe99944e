/*
 * Converts the backend's account replies from JSON into the records of AccountRecords.h, reading
 * each field by its JSON name through JsonReader and nesting user and device records through
 * record and list. AuthUserDTO alone also writes itself back to JSON.
 */
#include "AccountRecords.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

AuthUserDTO AuthUserDTO::fromJson(const JsonReader::Object &json)
{
    // The values follow the member order of AuthUserDTO, so a new or reordered member must be
    // matched here.
    return {json.text("id"_L1),
            json.text("email"_L1),
            json.boolean("emailVerified"_L1),
            json.optionalText("displayName"_L1),
            json.textList("providers"_L1),
            json.optionalText("appAccountToken"_L1)};
}

QJsonObject AuthUserDTO::toJson() const
{
    QJsonObject json{{"id"_L1, id},
                     {"email"_L1, email},
                     {"emailVerified"_L1, emailVerified},
                     {"providers"_L1, QJsonArray::fromStringList(providers)}};
    if (displayName)
        json.insert("displayName"_L1, *displayName);
    if (appAccountToken)
        json.insert("appAccountToken"_L1, *appAccountToken);
    return json;
}

DeviceDTO DeviceDTO::fromJson(const JsonReader::Object &json)
{
    // In member order: token, platform, name, lastSeen, firstSeen, isCurrent.
    return {json.text("token"_L1),
            json.optionalText("platform"_L1),
            json.optionalText("name"_L1),
            json.optionalText("lastSeen"_L1),
            json.optionalText("firstSeen"_L1),
            json.boolean("isCurrent"_L1)};
}

QString DeviceDTO::displayLabel() const
{
    // An empty name counts as none: name "" with platform "Linux" gives "Linux device", and with
    // no platform either it gives "Unknown device".
    if (name && !name->isEmpty())
        return *name;
    if (platform && !platform->isEmpty())
        return *platform + " device"_L1;
    return u"Unknown device"_s;
}

AuthUserResponse AuthUserResponse::fromJson(const JsonReader::Object &json)
{
    return {json.record<AuthUserDTO>("user"_L1)};
}

EmailRequestResponse EmailRequestResponse::fromJson(const JsonReader::Object &json)
{
    return {json.boolean("ok"_L1), json.optionalInt64("ttlSeconds"_L1),
            json.optionalText("devCode"_L1)};
}

AuthTokenResponse AuthTokenResponse::fromJson(const JsonReader::Object &json)
{
    return {json.text("token"_L1), json.record<AuthUserDTO>("user"_L1)};
}

AccountResponse AccountResponse::fromJson(const JsonReader::Object &json)
{
    return {json.record<AuthUserDTO>("user"_L1)};
}

AccountDevicesResponse AccountDevicesResponse::fromJson(const JsonReader::Object &json)
{
    return {json.list<DeviceDTO>("devices"_L1)};
}
