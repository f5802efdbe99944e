// The system's question in the assembled program: made only while it asks, and answered from the
// keyboard as a desktop's dialog is, however the connect that asked was started.
#include "ApplicationFixture.h"
#include "QuestionKeys.h"
#include "support/KeyboardFocus.h"

#include <QFile>
#include <QSet>
#include <QTest>

using KeyboardFocus::Way;
using Status = VPNManager::Status;

namespace {

const QString question = QStringLiteral("permissionDialog");

// The objects named `name` among the program's windows and the engine's objects.
qsizetype objectsNamed(const QQmlApplicationEngine &engine, const QString &name)
{
    QSet<const QObject *> found;
    for (const QWindow *window : QGuiApplication::allWindows()) {
        if (window->objectName() == name)
            found.insert(window);
    }
    for (const QObject *root : engine.rootObjects()) {
        for (const QObject *object : root->findChildren<QObject *>(name))
            found.insert(object);
    }
    return found.size();
}

} // namespace

// A guest on an earlier run, who has seen the primer; the program's clock is the test's, so the
// backend's polls of a connect pass at once.
class PermissionQuestionTest : public ApplicationFixture {
public:
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }
    Clock &clock() const override { return manualClock; }

    // Connects with the power button, worked `way`, until the question shows. A poll's wait is
    // the one beside the attempt's watchdog: the clock moves on past it, and no further.
    QQuickWindow *asked(Way way)
    {
        if (!KeyboardFocus::work(way, view->find(QStringLiteral("powerButton")), *view))
            return nullptr;
        Wait::until([&] {
            if (manualClock.pendingSleeps() > 1)
                manualClock.advance(std::chrono::seconds(2));
            return windowNamed(question) != nullptr;
        });
        return windowNamed(question);
    }

    // Disconnects and forgets the saved configuration, so the next connect asks again.
    bool forgetTheConfiguration()
    {
        if (app->model().displayStatus() != Status::disconnected) {
            app->model().toggleConnection();
            if (!reaches(Status::disconnected))
                return false;
        }
        return !QFile::exists(folder.filePath(QStringLiteral("vpn.json"))) ||
               QFile::remove(folder.filePath(QStringLiteral("vpn.json")));
    }

    mutable ManualClock manualClock;
};

TEST_F(PermissionQuestionTest, IsMadeOnlyWhileItAsks)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(startedUp());
    EXPECT_EQ(objectsNamed(app->engine(), question), 0);

    for (int asking = 0; asking < 2; ++asking) {
        SCOPED_TRACE(asking);
        ASSERT_NE(asked(Way::mouse), nullptr);
        EXPECT_EQ(objectsNamed(app->engine(), question), 1);
        QTest::keyClick(windowNamed(question), Qt::Key_Escape);
        EXPECT_TRUE(Wait::until([&] { return objectsNamed(app->engine(), question) == 0; }));
        ASSERT_TRUE(Wait::until([&] { return app->model().hasConnectError(); }));
    }
}

// Opened by the keyboard or by a click on the power button, the question has the keyboard with
// "Allow" focused and showing its ring; each key answers it as a desktop's dialog does.
TEST_F(PermissionQuestionTest, TakesTheKeyboardWithAllowFocusedAndAnswersTheKeys)
{
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(startedUp());
    for (const Way opening : KeyboardFocus::bothWays) {
        for (const QuestionKey &c : questionKeys) {
            SCOPED_TRACE(KeyboardFocus::trace(c.keys, opening));
            QQuickWindow *dialog = asked(opening);
            ASSERT_NE(dialog, nullptr);
            ViewHarness inQuestion(app->engine());
            inQuestion.attach(dialog);
            QQuickItem *allow = inQuestion.find(QStringLiteral("allowButton"));
            ASSERT_TRUE(Wait::until([&] {
                return QGuiApplication::focusWindow() == dialog &&
                       dialog->activeFocusItem() == allow;
            })) << KeyboardFocus::describe(dialog->activeFocusItem());
            EXPECT_TRUE(allow->property("visualFocus").toBool());

            if (c.tabFirst) {
                QTest::keyClick(dialog, Qt::Key_Tab);
                EXPECT_EQ(dialog->activeFocusItem(), inQuestion.find(QStringLiteral("denyButton")));
            }
            QTest::keyClick(dialog, c.key, c.modifiers);
            ASSERT_TRUE(closes(question));
            if (c.allows) {
                EXPECT_TRUE(reaches(Status::connected));
            } else {
                EXPECT_TRUE(Wait::until([&] { return app->model().hasConnectError(); }));
                EXPECT_EQ(app->model().displayStatus(), Status::disconnected);
            }
            ASSERT_TRUE(forgetTheConfiguration());
        }
    }
}
