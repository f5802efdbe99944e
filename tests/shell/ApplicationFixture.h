#pragma once

#include "DevBackend.h"
#include "connection/SystemExtensionManager.h"
#include "core/APIClient.h"
#include "core/LocalizationManager.h"
#include "core/SessionStore.h"
#include "platform/BundleInfo.h"
#include "platform/Clock.h"
#include "platform/FileVPNPreferences.h"
#include "platform/UserDefaults.h"
#include "shell/ContentStartUp.h"
#include "shell/NodixMacApp.h"
#include "support/ManualClock.h"
#include "support/ScopedEnvironment.h"
#include "support/Settled.h"
#include "support/ShotDirectory.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// Notes, as each window of the program is shown, the window it is transient for at that moment
// (what the window manager is told) and how far the main content had faded in.
class WindowShowRecorder : public QObject {
public:
    struct Shown {
        QString name;
        QPointer<QWindow> transientParent;
        qreal contentOpacity = 0;
    };

    explicit WindowShowRecorder(std::function<qreal()> contentOpacity)
        : m_contentOpacity(std::move(contentOpacity))
    {
        QGuiApplication::instance()->installEventFilter(this);
    }

    // The last showing of the window named `name`.
    std::optional<Shown> last(const QString &name) const
    {
        const auto found = std::find_if(shown.crbegin(), shown.crend(),
                                        [&](const Shown &entry) { return entry.name == name; });
        return found == shown.crend() ? std::nullopt : std::optional<Shown>(*found);
    }

    QList<Shown> shown;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *window = qobject_cast<QWindow *>(watched))
                shown.append({window->objectName(), window->transientParent(), m_contentOpacity()});
        }
        return false;
    }

private:
    std::function<qreal()> m_contentOpacity;
};

// The whole application against the local stand-in backend: the real model objects, the real
// views and the in-process tunnel, on a fresh profile with its own autostart folder.
class ApplicationFixture : public testing::Test {
public:
    void SetUp() override
    {
        // The text lookup lives as long as the process: it keeps the process's defaults.
        LocalizationManager::shared();
        // A fresh profile: nothing chosen, no node, not entered, no session.
        previousDefaults = &UserDefaults::standard();
        UserDefaults::setStandard(&defaults);
        SessionStore::clearSession();
        ASSERT_NE(backend.listen(0), 0);
        beforeLaunch();
        bundle =
            std::make_unique<BundleInfo>(QJsonObject{{"NodixServerURL", backendUrl().toString()}});
        BundleInfo::setMain(bundle.get());
        app = std::make_unique<NodixMacApp>(NodixMacApp::Services{
            std::make_unique<FileVPNPreferences>(prompt, folder.filePath("vpn.json")), prompt,
            extensions, nullptr, desktopBus(), clock()});
        ASSERT_TRUE(app->start());
        ASSERT_NE(mainWindow(), nullptr);
        launched();
        ASSERT_TRUE(Wait::exposed(mainWindow()));
        view.emplace(app->engine());
        view->attach(mainWindow());
    }

    // What a test stores before the program starts, as an earlier run would have.
    virtual void beforeLaunch() {}
    // The backend the program talks to: the local stand-in.
    virtual QUrl backendUrl() const { return backend.baseUrl(); }
    // Where the program asks the desktop for its colour scheme: this session's bus.
    virtual QDBusConnection desktopBus() const { return QDBusConnection::sessionBus(); }
    // The program's clock: the real one.
    virtual Clock &clock() const { return Clock::system(); }
    // What a test does once the program has started, before its main window must be shown.
    virtual void launched() {}

    void TearDown() override
    {
        app.reset();
        Wait::drain();
        SessionStore::clearSession();
        BundleInfo::setMain(nullptr);
        UserDefaults::setStandard(previousDefaults);
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    QQuickWindow *mainWindow() const
    {
        return app->engine()
            .rootObjects()
            .constFirst()
            ->property("mainWindow")
            .value<QQuickWindow *>();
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

    // The main content's start-up is over (the model's start-up routine and the node list's
    // first load, which a rebuilt window runs again) and the window stands still.
    bool startedUp()
    {
        return Wait::until([&] {
                   QQuickItem *content = view->find(QStringLiteral("mainContentView"));
                   // A content that a rebuild replaced has left the window.
                   const auto *startUp = content && content->window()
                                             ? content->findChild<ContentStartUp *>()
                                             : nullptr;
                   return startUp && !startUp->isRunning();
               }) &&
               Wait::settled(mainWindow());
    }

    // Moves `clock` on to the bound after the start asked its questions, with nothing
    // answered: whether the main window showed before the bound.
    bool showsBeforeTheBound(ManualClock &clock)
    {
        bool shown = mainWindow()->isVisible();
        clock.advance(NodixMacApp::desktopAnswerBound - std::chrono::milliseconds(1));
        Wait::drain();
        shown = shown || mainWindow()->isVisible();
        clock.advance(std::chrono::milliseconds(1));
        return shown;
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

    bool opens(const QString &windowName)
    {
        return Wait::until([&] { return windowNamed(windowName) != nullptr; });
    }

    // The window went away, however it was closed.
    bool closes(const QString &windowName)
    {
        return Wait::until([&] { return windowNamed(windowName) == nullptr; });
    }

    // The window the sheet named `windowName` was transient for when it was last shown.
    QWindow *shownOver(const QString &windowName) const
    {
        const auto shown = recorder.last(windowName);
        return shown ? shown->transientParent.data() : nullptr;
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

    // The item shows in the window named `windowName`.
    bool showsIn(const QString &windowName, const QString &objectName)
    {
        return Wait::until([&] {
            QQuickItem *item = itemInWindow(windowName, objectName);
            return item && item->isVisible() && item->opacity() > 0.99;
        });
    }

    QString textIn(const QString &windowName, const QString &objectName)
    {
        QQuickItem *item = itemInWindow(windowName, objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Clicks an item of the window named `windowName` once it shows.
    bool clickInWindow(const QString &windowName, const QString &objectName)
    {
        return Wait::until([&] {
            QQuickItem *item = itemInWindow(windowName, objectName);
            return item && item->isVisible() && item->opacity() > 0.99 && view->click(item);
        });
    }

    // Types into a text field of the window named `windowName`, key by key.
    bool typeInWindow(const QString &windowName, const QString &objectName, const QString &text)
    {
        return showsIn(windowName, objectName) &&
               view->type(itemInWindow(windowName, objectName), text);
    }

    // A fresh profile starts with the language chooser over the window: take the one offered.
    bool confirmLanguage()
    {
        return clickInWindow(QStringLiteral("languageStartupSheet"),
                             QStringLiteral("continueButton")) &&
               Wait::until([] { return !LocalizationManager::shared().needsSelection(); });
    }

    // Past the language chooser, on as a guest, with the main content faded in.
    bool enterAsGuest()
    {
        if (LocalizationManager::shared().needsSelection() && !confirmLanguage())
            return false;
        return clickWhenShown(QStringLiteral("loginGuestLink")) &&
               shows(QStringLiteral("mainContentView")) &&
               Wait::until([&] { return mainContentOpacity() == 1; });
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

    // A console line of the backend starting with `prefix`, after its first `seen` lines.
    bool backendSaw(const QString &prefix, qsizetype seen = 0)
    {
        return Wait::until([&] {
            return std::any_of(console.cbegin() + seen, console.cend(),
                               [&](const QString &line) { return line.startsWith(prefix); });
        });
    }

    // The code that the backend's console shows for `address` on a line starting with `kind`
    // ("sign-in code", "e-mail attach code") after its first `seen` lines, once it shows one.
    std::optional<QString> codeFor(const QString &kind, const QString &address, qsizetype seen)
    {
        const QString prefix = QStringLiteral("%1 for %2: ").arg(kind, address);
        std::optional<QString> code;
        Wait::until([&] {
            for (qsizetype line = seen; line < console.size() && !code; ++line) {
                if (console.at(line).startsWith(prefix))
                    code = console.at(line).sliced(prefix.size());
            }
            return code.has_value();
        });
        return code;
    }

    // Signs in with the e-mail code on the sign-in screen shown in the window `windowName`,
    // reading the code from the backend's console as a person would.
    bool signInByEmail(const QString &windowName, const QString &address)
    {
        const qsizetype seen = console.size();
        if (!typeInWindow(windowName, QStringLiteral("loginEmailField"), address) ||
            !clickInWindow(windowName, QStringLiteral("loginSendButton")))
            return false;
        const std::optional<QString> code = codeFor(QStringLiteral("sign-in code"), address, seen);
        return code && typeInWindow(windowName, QStringLiteral("loginCodeField"), *code) &&
               clickInWindow(windowName, QStringLiteral("loginVerifyButton")) &&
               Wait::until([&] { return app->auth().isAuthenticated(); });
    }

    // Attaches `address` to the signed-in account in the open e-mail sheet, with the code the
    // backend's console shows, as a person would.
    bool attachEmail(const QString &address)
    {
        const QString sheet = QStringLiteral("addEmailWindow");
        const qsizetype seen = console.size();
        if (!typeInWindow(sheet, QStringLiteral("addEmailInput"), address) ||
            !clickInWindow(sheet, QStringLiteral("addEmailSendButton")))
            return false;
        const std::optional<QString> code =
            codeFor(QStringLiteral("e-mail attach code"), address, seen);
        return code && typeInWindow(sheet, QStringLiteral("addEmailCodeInput"), *code) &&
               clickInWindow(sheet, QStringLiteral("addEmailVerifyButton"));
    }

    // An account made by signing in with a provider that gave no e-mail address, its session
    // stored as an earlier run would have left it.
    void storeProviderSession(const QString &subject)
    {
        const auto part = [](const QByteArray &bytes) {
            return QString::fromLatin1(
                bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        };
        const QJsonObject claims{{"sub", subject},
                                 {"firebase", QJsonObject{{"sign_in_provider", "apple.com"}}}};
        const QString idToken =
            part(R"({"alg":"none"})") + u'.' + part(QJsonDocument(claims).toJson()) + u'.';
        const APIClient client(backend.baseUrl(), Clock::system());
        const AuthTokenResponse reply =
            Wait::result(client.send<AuthTokenResponse>(client.makeRequest(
                "POST", QStringLiteral("/api/auth/firebase"), QJsonObject{{"idToken", idToken}})));
        SessionStore::saveToken(reply.token);
        SessionStore::saveUser(reply.user);
        defaults.setBool(QStringLiteral("hasEnteredApp"), true);
    }

    // Links another installation to the signed-in account, as signing in on a phone would.
    void linkAnotherDevice(const QString &installation, const QString &name)
    {
        const APIClient client(backend.baseUrl(), Clock::system());
        Wait::result(client.postNoContent(QStringLiteral("/api/auth/link"),
                                          QJsonObject{{"appAccountToken", installation},
                                                      {"platform", "iOS"},
                                                      {"deviceName", name}},
                                          app->auth().token().value_or(QString())));
    }

    // The devices the backend lists for the signed-in account now, asked as the account sheet
    // asks.
    QList<DeviceDTO> devicesOnTheBackend()
    {
        const APIClient client(backend.baseUrl(), Clock::system());
        return Wait::result(client.get<AccountDevicesResponse>(
                                QStringLiteral("/api/account/devices?appAccountToken=") +
                                    app->auth().appAccountToken(),
                                app->auth().token().value_or(QString())))
            .devices;
    }

    qreal mainContentOpacity() const
    {
        const QQuickItem *content = view ? view->find(QStringLiteral("mainContent")) : nullptr;
        return content && content->isVisible() ? content->opacity() : 0;
    }

    // Saves the window named `windowName` as `state`, when screenshots are asked for.
    void shootWindow(const QString &windowName, const QString &state)
    {
        const QString path = shotPath(state);
        if (path.isEmpty())
            return;
        QQuickWindow *window = windowNamed(windowName);
        ASSERT_NE(window, nullptr) << windowName.toStdString();
        EXPECT_TRUE(settledFrame(window).save(path)) << path.toStdString();
    }

    MessageCollector messages;
    QStringList console;
    DevBackend backend{[this](const QString &line) { console.append(line); }};
    std::unique_ptr<BundleInfo> bundle;
    QTemporaryDir folder;
    // The login item goes to this profile's own autostart folder.
    ScopedEnvironment configHome{"XDG_CONFIG_HOME", folder.filePath("config").toUtf8()};
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.ini"))};
    UserDefaults *previousDefaults = nullptr;
    InteractivePermissionPrompt prompt;
    LocalSystemExtensionActivator activator;
    SystemExtensionManager extensions{activator, [] { return true; }};
    WindowShowRecorder recorder{[this] { return mainContentOpacity(); }};
    std::unique_ptr<NodixMacApp> app;
    std::optional<ViewHarness> view;
};

// A guest who has used the program before: the language chosen, the main content entered, the
// VPN-permission primer offered.
class EnteredGuestFixture : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("didChooseLanguage"), true);
        defaults.setBool(QStringLiteral("hasEnteredApp"), true);
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
    }
};
