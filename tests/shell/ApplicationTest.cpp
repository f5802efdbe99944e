// The whole application against the local stand-in backend: the real model objects, the real
// views and the in-process tunnel, driven the way a person would.
#include "DevBackend.h"
#include "connection/SystemExtensionManager.h"
#include "platform/BundleInfo.h"
#include "platform/FileVPNPreferences.h"
#include "shell/NodixMacApp.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using Status = VPNManager::Status;

class ApplicationTest : public testing::Test {
public:
    void SetUp() override
    {
        ASSERT_NE(backend.listen(0), 0);
        bundle = std::make_unique<BundleInfo>(
            QJsonObject{{"NodixServerURL", backend.baseUrl().toString()}});
        BundleInfo::setMain(bundle.get());
        app = std::make_unique<NodixMacApp>(NodixMacApp::Services{
            std::make_unique<FileVPNPreferences>(prompt, folder.filePath("vpn.json")), prompt,
            extensions});
        ASSERT_TRUE(app->start());
        auto *window = app->engine()
                           .rootObjects()
                           .constFirst()
                           ->property("mainWindow")
                           .value<QQuickWindow *>();
        ASSERT_NE(window, nullptr);
        view.emplace(app->engine());
        view->attach(window);
    }

    void TearDown() override
    {
        app.reset();
        Wait::drain();
        BundleInfo::setMain(nullptr);
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    bool shows(const QString &objectName)
    {
        return Wait::until([&] {
            QQuickItem *item = view->find(objectName);
            return item && item->isVisible() && item->opacity() > 0.99;
        });
    }

    bool clickWhenShown(const QString &objectName)
    {
        return shows(objectName) && view->click(objectName);
    }

    bool reaches(Status status)
    {
        return Wait::until([&] { return app->model().displayStatus() == status; });
    }

    // A console line of the backend starting with `prefix`.
    bool backendSaw(const QString &prefix)
    {
        return Wait::until([&] {
            return std::any_of(console.cbegin(), console.cend(),
                               [&](const QString &line) { return line.startsWith(prefix); });
        });
    }

    MessageCollector messages;
    QStringList console;
    DevBackend backend{[this](const QString &line) { console.append(line); }};
    std::unique_ptr<BundleInfo> bundle;
    QTemporaryDir folder;
    InteractivePermissionPrompt prompt;
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions{activator, [] { return true; }};
    std::unique_ptr<NodixMacApp> app;
    std::optional<ViewHarness> view;
};

TEST_F(ApplicationTest, GuestConnectsSwitchesAndDisconnects)
{
    ASSERT_TRUE(clickWhenShown(QStringLiteral("loginGuestLink")));
    ASSERT_TRUE(shows(QStringLiteral("mainContentView")));
    EXPECT_TRUE(app->model().hasEnteredApp());

    // The nodes appear grouped by country.
    ASSERT_TRUE(Wait::until([&] { return app->model().nodeGroups().size() > 1; }));
    ASSERT_TRUE(shows(QStringLiteral("listCard")));

    // The first connect on a fresh machine asks before it saves the VPN configuration.
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(Wait::until([&] { return prompt.isAsking(); }));
    ASSERT_TRUE(Wait::until([&] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == QLatin1String("permissionDialog") && window->isVisible()) {
                ViewHarness dialog(app->engine());
                dialog.attach(qobject_cast<QQuickWindow *>(window));
                return dialog.click(QStringLiteral("allowButton"));
            }
        }
        return false;
    }));
    ASSERT_TRUE(reaches(Status::connected));
    const QString first = app->model().activeNode()->address;
    ASSERT_TRUE(backendSaw(QStringLiteral("session ")));

    // A click on another country's row switches to it.
    const QString other = app->model().nodeGroups().at(1).id;
    ASSERT_TRUE(clickWhenShown(QStringLiteral("groupButton_") + other));
    ASSERT_TRUE(Wait::until([&] {
        return app->model().activeNode() && app->model().activeNode()->address != first &&
               app->model().displayStatus() == Status::connected;
    }));

    // The power button disconnects and the backend hears the session end.
    ASSERT_TRUE(clickWhenShown(QStringLiteral("powerButton")));
    ASSERT_TRUE(reaches(Status::disconnected));
    EXPECT_TRUE(backendSaw(QStringLiteral("POST /api/disconnect 2")));
}
