// The permission dialog, the tray's panel and the node list as assistive tools see them: every
// control named with a role, its Press doing what a click does, its states, and the texts read
// out as static texts.
#include "NodeListFixture.h"
#include "core/AccessibleItems.h"
#include "platform/InteractivePermissionPrompt.h"
#include "shell/ShellModules.h"
#include "support/AccessibleTree.h"
#include "support/LanguageScope.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <optional>

namespace {

constexpr auto Button = QAccessible::Button;

// The shown object of `role` named `name` in `window`, once it shows.
QAccessibleInterface *await(QQuickWindow *window, QAccessible::Role role, const QString &name)
{
    // await polls until the lookup succeeds. If Wait::until gives up, found keeps the last failed
    // lookup, so callers get nullptr and must check it.
    QAccessibleInterface *found = nullptr;
    Wait::until([&] {
        found = AccessibleTree::find(window, role, name);
        return found != nullptr;
    });
    return found;
}

} // namespace

class AccessibleShellTest : public NodeListTest {
public:
    // Registers the shell's QML modules and fonts and prepares the shared engine before any view
    // is loaded. It also installs the accessible items, so loaded controls expose their roles and
    // states.
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        AccessibleItems::install();
    }

    // Loads the node list over the fixture's model at a fixed 340×560 size. Returns null when
    // loading fails, which each caller asserts against.
    QQuickItem *showNodeList()
    {
        return view.load(QUrl(QStringLiteral("qrc:/Halvex/Shell/NodeListView.qml")),
                         {{QStringLiteral("model"), QVariant::fromValue(&model())}},
                         QSize(340, 560));
    }

    // Made before the screens, as a screen reader running at login would be.
    AccessibilityScope accessibility;
    // Holds the interface in English, so the expected names and texts below compare against
    // English wording.
    LanguageScope english{AppLanguage::en};
    QQmlEngine engine;
    // Declared after engine, so it is built after the engine and destroyed before it.
    ViewHarness view{engine};
};

// The system's question is the dialog window's title and a text; each button answers it.
TEST_F(AccessibleShellTest, ThePermissionDialogIsTitledByItsQuestionAndAnsweredByPress)
{
    QQuickWindow mainWindow;
    InteractivePermissionPrompt prompt;
    // Goes before the prompt it binds to.
    ViewHarness dialogs{engine};
    // Each button name is paired with the answer its Press must deliver: Don't Allow gives false
    // and Allow gives true.
    const struct {
        const char *button;
        bool answer;
    } cases[] = {{"Don't Allow", false}, {"Allow", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        std::optional<bool> answered;
        // The coroutine is started at once, with prompt and answered taken by reference. answered
        // stays empty until requestPermission yields the dialog's answer, which only the button
        // press below produces.
        auto asking = [](InteractivePermissionPrompt &prompt,
                         std::optional<bool> &answered) -> QCoro::Task<void> {
            answered = co_await prompt.requestPermission(QStringLiteral("Halvex VPN"));
        }(prompt, answered);
        // A fresh dialog is loaded for each case, bound to the same prompt and made transient for
        // mainWindow.
        QQuickWindow *dialog = dialogs.loadWindow(
            QUrl(QStringLiteral("qrc:/Halvex/Shell/PermissionDialog.qml")),
            {{QStringLiteral("prompt"), QVariant::fromValue(&prompt)},
             {QStringLiteral("transientParent"), QVariant::fromValue<QWindow *>(&mainWindow)}});
        ASSERT_NE(dialog, nullptr);
        QAccessibleInterface *button = await(dialog, Button, QString::fromUtf8(c.button));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(dialog->title(),
                  QStringLiteral("\"Halvex VPN\" Would Like to Add VPN Configurations"));
        // An empty fault report means every control in the dialog passed the accessibility checks.
        EXPECT_EQ(AccessibleTree::faultReport(dialog), "");
        EXPECT_TRUE(AccessibleTree::texts(dialog).contains(QStringLiteral(
            "All network activity on this computer may be filtered or monitored when using VPN.")));
        // Press goes through the accessibility action, not a mouse click. The answer is then
        // awaited because it arrives asynchronously through the coroutine.
        ASSERT_TRUE(AccessibleTree::press(button));
        ASSERT_TRUE(Wait::until([&] { return answered.has_value(); }));
        EXPECT_EQ(*answered, c.answer);
    }
}

// Every control of the tray's panel does by Press what a click does.
TEST_F(AccessibleShellTest, EveryControlOfTheTrayPanelDoesByPressWhatAClickDoes)
{
    givenSavedConfiguration();
    loadManyCountries(3);
    // The connect reply is scripted before the panel loads, so the row press below gets a
    // connected reply for node-01.
    backend.script("POST", "/api/connect", Wire::connected("s1", "node-01"));
    QQuickItem *panel =
        view.load(QUrl(QStringLiteral("qrc:/Halvex/Shell/MacMenuBarView.qml")),
                  {{QStringLiteral("model"), QVariant::fromValue(&model())}}, QSize(340, 560));
    ASSERT_NE(panel, nullptr);
    // The spies exist before any press, so the Open App and Quit cases expect counts of exactly
    // one.
    QSignalSpy openApp(panel, SIGNAL(openApp()));
    QSignalSpy quit(panel, SIGNAL(quit()));
    QQuickWindow *window = view.window();
    ASSERT_NE(await(window, Button, QStringLiteral("Quick Connect")), nullptr);
    EXPECT_EQ(AccessibleTree::faultReport(window), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(window), "");
    const QStringList texts = AccessibleTree::texts(window);
    // Each named label's current text must appear among the accessible static texts. Comparing
    // against the live property keeps this check independent of wording.
    for (const QString &objectName :
         {QStringLiteral("tagline"), QStringLiteral("pillText"), QStringLiteral("statusTitle"),
          QStringLiteral("statusSubtitle"), QStringLiteral("quickConnectCaption")}) {
        const QString shown = view.find<QObject>(objectName)->property("text").toString();
        EXPECT_TRUE(texts.contains(shown)) << objectName.toStdString();
    }

    // The row pressed is the model's second node. Its effect expects exactly one connect request,
    // with nodeAddress node-01.
    const QString row = model().nodes().at(1).shortName();
    const struct {
        QString control;
        std::function<bool()> effect;
    } cases[] = {
        {row,
         [&] {
             return eventually([&] { return connectRequestBodies().size() == 1; }) &&
                    connectRequestBodies().last().json()["nodeAddress"].toString() == "node-01";
         }},
        {QStringLiteral("Disconnect"),
         [&] {
             report(VPNConnection::connected);
             return eventually([&] { return tunnel().stopCount == 1; });
         }},
        {QStringLiteral("Open App"), [&] { return openApp.count() == 1; }},
        {QStringLiteral("Quit"), [&] { return quit.count() == 1; }},
    };
    // Cases run in order and share state. The row press starts a connection, so before Disconnect
    // can show, the tunnel must have started once and the connection must be reported as
    // connected.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control.toStdString());
        if (c.control == QStringLiteral("Disconnect")) {
            ASSERT_TRUE(eventually([&] { return tunnel().startCount == 1; }));
            report(VPNConnection::connected);
        }
        QAccessibleInterface *control = await(window, Button, c.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(AccessibleTree::press(control));
        EXPECT_TRUE(c.effect());
    }
}

// A country of several nodes: its open/close button says whether the group is open, and a
// refresh that runs shows as a busy refresh button.
TEST_F(AccessibleShellTest, TheNodeListSaysWhichGroupIsOpenAndWhileItRefreshes)
{
    // loadCountries yields three countries. France has several nodes, Lyon among them, so France
    // gets an expand button.
    loadCountries();
    ASSERT_NE(showNodeList(), nullptr);
    QQuickWindow *window = view.window();
    QAccessibleInterface *expand = await(window, Button, QStringLiteral("Expand France"));
    ASSERT_NE(expand, nullptr);
    EXPECT_EQ(AccessibleTree::faultReport(window), "");
    EXPECT_EQ(AccessibleTree::unreachedByTab(window), "");
    EXPECT_TRUE(expand->state().expandable);
    EXPECT_TRUE(expand->state().collapsed);
    EXPECT_FALSE(expand->state().expanded);
    const QStringList texts = AccessibleTree::texts(window);
    EXPECT_TRUE(texts.contains(
        view.find<QObject>(QStringLiteral("headerCaption"))->property("text").toString()));
    EXPECT_TRUE(texts.contains(QStringLiteral("3 countries"))) << texts.join(u'|').toStdString();

    // After the press the button is renamed Collapse France. It is looked up again by that name,
    // and its state is read from the new interface.
    ASSERT_TRUE(AccessibleTree::press(expand));
    QAccessibleInterface *collapse = await(window, Button, QStringLiteral("Collapse France"));
    ASSERT_NE(collapse, nullptr);
    EXPECT_TRUE(collapse->state().expanded);
    EXPECT_FALSE(collapse->state().collapsed);
    // Lyon shows as a tree item only once France is open.
    EXPECT_NE(await(window, QAccessible::TreeItem, QStringLiteral("Lyon")), nullptr);

    // The next node request is held unanswered, so the refresh keeps running and its busy state
    // can be observed until releaseHeld.
    backend.script("GET", "/api/nodes", FakeReply::json(QJsonObject{}).held());
    QAccessibleInterface *refresh = await(window, Button, QStringLiteral("Refresh"));
    ASSERT_NE(refresh, nullptr);
    EXPECT_FALSE(refresh->state().busy);
    ASSERT_TRUE(AccessibleTree::press(refresh));
    // busy is checked only once the backend holds the request, so the check cannot run before the
    // refresh has started.
    ASSERT_TRUE(Wait::until([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(refresh->state().busy);
    backend.releaseHeld();
    EXPECT_TRUE(Wait::until([&] { return !refresh->state().busy; }));
}

// The refresh control is read out in the interface's language, and renamed as soon as the
// language changes.
TEST_F(AccessibleShellTest, TheRefreshControlIsNamedInTheInterfaceLanguage)
{
    loadCountries();
    ASSERT_NE(showNodeList(), nullptr);
    // The control is found by objectName, because its accessible name changes with the language.
    QAccessibleInterface *refresh =
        QAccessible::queryAccessibleInterface(view.find(QStringLiteral("refreshButton")));
    ASSERT_NE(refresh, nullptr);
    // The last case returns to English, so the interface ends in the language the fixture set.
    const std::pair<AppLanguage, const char *> cases[] = {
        {AppLanguage::es, "Actualizar"}, {AppLanguage::de, "Aktualisieren"},
        {AppLanguage::pt, "Atualizar"},  {AppLanguage::ja, "更新"},
        {AppLanguage::ko, "새로고침"},   {AppLanguage::ru, "Обновить"},
        {AppLanguage::it, "Aggiorna"},   {AppLanguage::fr, "Actualiser"},
        {AppLanguage::sv, "Uppdatera"},  {AppLanguage::en, "Refresh"},
    };
    for (const auto &[language, name] : cases) {
        SCOPED_TRACE(language.code().toStdString());
        // The name is checked right after setLanguage with no wait, so the renaming must take
        // effect synchronously.
        LocalizationManager::shared().setLanguage(language);
        EXPECT_EQ(refresh->text(QAccessible::Name), QString::fromUtf8(name));
        // Changing the language must rename the control while keeping its Button role.
        EXPECT_EQ(refresh->role(), Button);
    }
}
