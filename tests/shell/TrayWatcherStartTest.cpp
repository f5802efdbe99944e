// The desktop's tray watcher, on a session bus of the test's own, holds its answers: the program
// asks it without waiting and makes its tray item only once it has answered.
#include "ApplicationFixture.h"
#include "support/HeldService.h"
#include "support/PrivateBus.h"

class TrayWatcherStartTest : public ApplicationFixture {
public:
    QDBusConnection desktopBus() const override { return bus.connection(); }

    PrivateBus bus;
    HeldService watcher{bus.address(), QStringLiteral("org.kde.StatusNotifierWatcher"),
                        QStringLiteral("/StatusNotifierWatcher")};
};

// The window is up while the watcher holds its answer; the item comes when it answers.
TEST_F(TrayWatcherStartTest, TheWindowShowsBeforeTheTrayWatcherAnswersAndTheItemComesAfter)
{
    ASSERT_TRUE(Wait::until([&] { return watcher.heldCount() == 1; }));
    EXPECT_TRUE(mainWindow()->isExposed());
    EXPECT_EQ(app->menuBarExtra()->trayIcon(), nullptr);

    watcher.answer(true);
    ASSERT_TRUE(Wait::until([&] { return app->menuBarExtra()->trayIcon() != nullptr; }));
    EXPECT_EQ(app->menuBarExtra()->trayIcon()->contextMenu(), &app->menuBarExtra()->menu());
}

// A watcher that never answers costs the item, said in one line, and nothing else.
TEST_F(TrayWatcherStartTest, AWatcherThatNeverAnswersCostsOnlyTheItem)
{
    ASSERT_TRUE(Wait::until([&] { return watcher.heldCount() == 1; }));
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
