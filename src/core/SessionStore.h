#pragma once

#include "AccountRecords.h"
#include "platform/Keychain.h"

#include <QFuture>
#include <QString>
#include <QUuid>
#include <optional>

class UserDefaults;

// What keeps a user signed in across launches, and the identifier of this installation: the
// session token in the keychain, the cached profile and the install identifier in the user
// defaults. Every call is synchronous and reports no error; one read also runs off the main
// thread.
class SessionStore {
public:
    SessionStore() = delete;

    static Keychain::Query tokenQuery();
    // Replaces the one token item.
    static void saveToken(const QString &token);
    // None when there is no item, it cannot be read, or it is not UTF-8 text.
    static std::optional<QString> loadToken();
    // The same read on a worker thread, for the window's start: libsecret's calls block until
    // the Secret Service answers, and the bus may first have to start it.
    static QFuture<std::optional<QString>> loadTokenOffThread();

    // The cached profile of the signed-in user, as JSON under "authUser".
    static void saveUser(const AuthUserDTO &user);
    // None when nothing is cached or the cached bytes no longer decode (they stay stored).
    static std::optional<AuthUserDTO> loadUser();

    // Removes the token item and the cached profile; the install identifier stays.
    static void clearSession();

    // The install identifier, resolved on the first call in a process and fixed afterwards.
    static QUuid appAccountToken();
    // Its text as the backend receives it: 36 characters, upper-case hexadecimal digits.
    static QString appAccountTokenText();
    // The stored identifier when its text is a UUID in 8-4-4-4-12 form (either case, left as
    // stored); otherwise a new random one, which is stored.
    static QUuid loadOrCreateAppAccountToken(UserDefaults &defaults);
};
