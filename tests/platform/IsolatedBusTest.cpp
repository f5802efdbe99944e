// The buses the tests run on know only the services that the tests put there: none starts a
// service this machine has installed, such as the desktop's settings portal or its
// accessibility bus, and the machine's system bus is out of reach.
#include "support/PrivateBus.h"

#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

TEST(IsolatedBus, StartsNoServiceOfThisMachine)
{
    const PrivateBus own;
    const struct {
        const char *name;
        QDBusConnection bus;
    } cases[] = {{"a bus of the test's own", own.connection()},
                 {"the session bus of the run", QDBusConnection::sessionBus()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.bus.isConnected());
        const QDBusReply<QStringList> names = c.bus.interface()->activatableServiceNames();
        ASSERT_TRUE(names.isValid()) << names.error().message().toStdString();
        EXPECT_EQ(names.value().join(u' ').toStdString(), "org.freedesktop.DBus");
    }
}

TEST(IsolatedBus, TheMachinesSystemBusIsOutOfReach)
{
    EXPECT_FALSE(QDBusConnection::systemBus().isConnected());
}
