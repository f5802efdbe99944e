#pragma once

#include "DevBackend.h"
#include "connection/SystemExtensionManager.h"
#include "core/LocalizationManager.h"
#include "platform/BundleInfo.h"
#include "platform/FileVPNPreferences.h"
#include "platform/UserDefaults.h"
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

// The whole application against the local stand-in backend: the real model objects, the real
// views and the in-process tunnel, on a fresh profile.
class ApplicationFixture : public testing::Test {
public:
    void SetUp() override
    {
        // The text lookup lives as long as the process: it keeps the process's defaults.
        LocalizationManager::shared();
        // A fresh profile: nothing chosen, no node, not entered.
        previousDefaults = &UserDefaults::standard();
        UserDefaults::setStandard(&defaults);
        beforeLaunch();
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

    // What a test stores before the program starts, as an earlier run would have.
    virtual void beforeLaunch() {}

    void TearDown() override
    {
        app.reset();
        Wait::drain();
        BundleInfo::setMain(nullptr);
        UserDefaults::setStandard(previousDefaults);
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

    bool reaches(VPNManager::Status status)
    {
        return Wait::until([&] { return app->model().displayStatus() == status; });
    }

    // The visible top-level window named `windowName`, or null.
    QQuickWindow *windowNamed(const QString &windowName) const
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (window->objectName() == windowName && window->isVisible())
                return qobject_cast<QQuickWindow *>(window);
        }
        return nullptr;
    }

    QQuickItem *itemInWindow(const QString &windowName, const QString &objectName)
    {
        QQuickWindow *window = windowNamed(windowName);
        if (!window)
            return nullptr;
        ViewHarness other(app->engine());
        other.attach(window);
        return other.find(objectName);
    }

    // Clicks an item of the window named `windowName` once it shows.
    bool clickInWindow(const QString &windowName, const QString &objectName)
    {
        return Wait::until([&] {
            QQuickItem *item = itemInWindow(windowName, objectName);
            return item && item->isVisible() && item->opacity() > 0.99 && view->click(item);
        });
    }

    // A fresh profile starts with the language chooser over the window: take the one offered.
    bool confirmLanguage()
    {
        return clickInWindow(QStringLiteral("languageStartupSheet"),
                             QStringLiteral("continueButton")) &&
               Wait::until([] { return !LocalizationManager::shared().needsSelection(); });
    }

    // A fresh installation offers the VPN permission once: allow it, and allow the system's
    // question that follows.
    bool allowThroughPrimer()
    {
        return Wait::until([&] { return app->model().showVPNPrime(); }) &&
               clickInWindow(QStringLiteral("vpnPrimeSheet"), QStringLiteral("allowButton")) &&
               Wait::until([&] { return prompt.isAsking(); }) &&
               clickInWindow(QStringLiteral("permissionDialog"), QStringLiteral("allowButton")) &&
               Wait::until([&] { return !app->model().showVPNPrime(); });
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
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.ini"))};
    UserDefaults *previousDefaults = nullptr;
    InteractivePermissionPrompt prompt;
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions{activator, [] { return true; }};
    std::unique_ptr<NodixMacApp> app;
    std::optional<ViewHarness> view;
};
