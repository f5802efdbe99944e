// The desktop's tray watcher, on a session bus of the test's own, holds its answers: the program
// asks it without waiting and makes its tray item only once it has answered.
#include "ApplicationFixture.h"
#include "support/PrivateBus.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace {

// A tray watcher that answers every question only when the test says.
class HeldTrayWatcher : public QDBusVirtualObject {
public:
    explicit HeldTrayWatcher(const QString &address)
        : m_connection(QDBusConnection::connectToBus(address, QStringLiteral("tray-watcher")))
    {
        m_connection.registerVirtualObject(QStringLiteral("/StatusNotifierWatcher"), this);
        m_connection.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    }
    ~HeldTrayWatcher() override
    {
        m_connection.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(QStringLiteral("tray-watcher"));
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        message.setDelayedReply(true);
        held.append(message);
        return true;
    }
    QString introspect(const QString &) const override { return {}; }

    // Answers what it holds: a host is registered.
    void answer()
    {
        for (const QDBusMessage &question : std::exchange(held, {}))
            m_connection.send(question.createReply(QVariant::fromValue(QDBusVariant(true))));
    }
    // What the bus says of a watcher that never answers.
    void giveUp()
    {
        for (const QDBusMessage &question : std::exchange(held, {})) {
            m_connection.send(question.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.NoReply"), QStringLiteral("no reply")));
        }
    }

    QList<QDBusMessage> held;

private:
    QDBusConnection m_connection;
};

} // namespace

class TrayWatcherStartTest : public ApplicationFixture {
public:
    QDBusConnection desktopBus() const override { return bus.connection(); }

    PrivateBus bus;
    HeldTrayWatcher watcher{bus.address()};
};

// The window is up while the watcher holds its answer; the item comes when it answers.
TEST_F(TrayWatcherStartTest, TheWindowShowsBeforeTheTrayWatcherAnswersAndTheItemComesAfter)
{
    ASSERT_TRUE(Wait::until([&] { return watcher.held.size() == 1; }));
    EXPECT_TRUE(mainWindow()->isExposed());
    EXPECT_EQ(app->menuBarExtra()->trayIcon(), nullptr);

    watcher.answer();
    ASSERT_TRUE(Wait::until([&] { return app->menuBarExtra()->trayIcon() != nullptr; }));
    EXPECT_EQ(app->menuBarExtra()->trayIcon()->contextMenu(), &app->menuBarExtra()->menu());
}

// A watcher that never answers costs the item, said in one line, and nothing else.
TEST_F(TrayWatcherStartTest, AWatcherThatNeverAnswersCostsOnlyTheItem)
{
    ASSERT_TRUE(Wait::until([&] { return watcher.held.size() == 1; }));
    watcher.giveUp();
    ASSERT_TRUE(Wait::until([&] { return !messages.warnings().isEmpty(); }));
    EXPECT_EQ(messages.warnings(),
              QStringList{QStringLiteral(
                  "MenuBarExtra: the desktop's tray does not answer; no tray item")});
    messages.forgive(messages.warnings().constFirst());
    EXPECT_EQ(app->menuBarExtra()->trayIcon(), nullptr);
    ASSERT_TRUE(enterAsGuest());
    app->menuBarExtra()->togglePanel();
    EXPECT_TRUE(opens(QStringLiteral("menuBarPanel")));
}
