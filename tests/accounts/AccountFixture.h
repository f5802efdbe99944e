#pragma once

#include "LoginFixture.h"

#include <QJsonObject>

// The account screen's world: a signed-in account with three linked devices on the fake
// backend, or a guest.
class AccountTest : public LoginTest {
protected:
    static inline const QString accountPath = QStringLiteral("/api/account");
    static inline const QString devicesPath = QStringLiteral("/api/account/devices");
    static inline const QString removePath = QStringLiteral("/api/account/devices/remove");
    static inline const QString profilePath = QStringLiteral("/api/auth/profile");
    static inline const QString attachRequestPath =
        QStringLiteral("/api/auth/email/attach/request");
    static inline const QString attachVerifyPath = QStringLiteral("/api/auth/email/attach/verify");
    static inline const QString phoneToken = QStringLiteral("dev-phone");
    static inline const QString tabletToken = QStringLiteral("dev-tablet");

    // This computer (current), a phone seen a day ago and a tablet with an unreadable date.
    static FakeReply threeDevicesReply();
    static FakeReply devicesReply(const QJsonArray &devices);
    static FakeReply userReply(const QJsonObject &user);

    // Signed in with the e-mail code; the three devices are loaded.
    void signInWithDevices();
};
