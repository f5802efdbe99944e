/*
 * Builds the fake backend's JSON replies for the account tests, plus a sign-in that ends with the
 * devices loaded. Replies wrap their payload under a devices or a user key. signInWithDevices
 * scripts the three-device list, runs loadDevices to completion and requires exactly three
 * devices.
 */
#include "AccountFixture.h"

#include <QDateTime>
#include <QJsonArray>

namespace {

// Offsets are taken from the current UTC time rather than from a fixed instant, so a device reads
// as seen that long ago whenever the test runs.
QString isoTime(qint64 secondsAgo, Qt::DateFormat format)
{
    return QDateTime::currentDateTimeUtc().addSecs(-secondsAgo).toString(format);
}

} // namespace

FakeReply AccountTest::threeDevicesReply()
{
    return devicesReply(QJsonArray{
        QJsonObject{{"token", installID},
                    {"platform", "macOS"},
                    {"name", "Ann's Laptop"},
                    {"lastSeen", isoTime(2 * 3600 + 600, Qt::ISODate)},
                    {"isCurrent", true}},
        QJsonObject{{"token", phoneToken},
                    {"platform", "iOS"},
                    {"name", "Ann's iPhone"},
                    {"lastSeen", isoTime(86400 + 600, Qt::ISODateWithMs)},
                    {"isCurrent", false}},
        QJsonObject{{"token", tabletToken},
                    {"platform", "iPadOS"},
                    {"lastSeen", "2025-03-01"},
                    {"isCurrent", false}},
    });
}

FakeReply AccountTest::devicesReply(const QJsonArray &devices)
{
    return FakeReply::json({{"devices", devices}});
}

FakeReply AccountTest::userReply(const QJsonObject &user)
{
    return FakeReply::json({{"user", user}});
}

void AccountTest::signInWithDevices()
{
    signInByEmail();
    backend.script(QStringLiteral("GET"), devicesPath, threeDevicesReply());
    run(auth->loadDevices());
    ASSERT_EQ(auth->devices().size(), 3);
}
