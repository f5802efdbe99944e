/*
 * Opens PermissionDialog.qml as its own window over a main window, in light and dark. The dialog
 * is bound to an InteractivePermissionPrompt whose requestPermission task is kept in `asking`. The
 * tests check that every text follows the language while the dialog is open, and that it opens
 * focused on Allow. They check that each key listed in questionKeys gives its expected answer,
 * that key repeats arriving before the dialog opens answer nothing, and that every button shows a
 * focus ring. TearDown refuses any question still open and fails the test if warnings were
 * collected.
 */
#include "QuestionKeys.h"
#include "core/LocalizationManager.h"
#include "platform/InteractivePermissionPrompt.h"
#include "shell/ShellModules.h"
#include "support/KeyboardFocus.h"
#include "support/LanguageScope.h"
#include "support/ShotDirectory.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The configuration name that must appear in the title in every language.
const QString configuration = QStringLiteral("Halvex VPN");

// The question the stand-in VPN preferences ask before the first configuration is saved, in
// the light (false) and the dark (true) appearance.
class PermissionDialogViewTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        registerShellModules();
        registerFonts();
        prepareEngine(engine);
        view.setDark(GetParam());
    }
    void TearDown() override
    {
        // Refuses any question still open, so no request outlives the test.
        prompt.answer(false);
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }

    QQuickWindow *ask()
    {
        // Asks before loading the window, so the dialog opens on a question already being asked;
        // emplace replaces the task from any earlier ask.
        asking.emplace(prompt.requestPermission(configuration));
        return view.loadWindow(
            QUrl(QStringLiteral("qrc:/Halvex/Shell/PermissionDialog.qml")),
            {{QStringLiteral("prompt"), QVariant::fromValue(&prompt)},
             {QStringLiteral("transientParent"), QVariant::fromValue<QWindow *>(&mainWindow)}});
    }
    QStringList texts() const
    {
        QStringList shown;
        for (const char *name :
             {"permissionTitle", "permissionMessage", "denyButton", "allowButton"}) {
            const QObject *item = view.find<QObject>(QString::fromLatin1(name));
            shown << (item ? item->property("text").toString() : QStringLiteral("<none>"));
        }
        return shown;
    }

    // The window the dialog is asked over.
    QQuickWindow mainWindow;
    InteractivePermissionPrompt prompt;
    // Each test waits on the task with Wait::result and then resets it before asking again.
    std::optional<QCoro::Task<bool>> asking;
    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
};

} // namespace

TEST_P(PermissionDialogViewTest, EveryTextFollowsTheLanguageWhileTheDialogIsOpen)
{
    QQuickWindow *dialog = ask();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    const QStringList english{
        QStringLiteral("\"Halvex VPN\" Would Like to Add VPN Configurations"),
        QStringLiteral(
            "All network activity on this computer may be filtered or monitored when using VPN."),
        QStringLiteral("Don't Allow"), QStringLiteral("Allow")};
    EXPECT_EQ(texts(), english);

    // Every other language must change each text, leave none empty and keep the configuration's
    // name in the title; only Japanese is shot.
    for (const AppLanguage language : AppLanguage::allCases()) {
        if (language == AppLanguage::en)
            continue;
        SCOPED_TRACE(language.code().toStdString());
        const LanguageScope scope(language);
        const QStringList shown = texts();
        ASSERT_EQ(shown.size(), english.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            EXPECT_NE(shown[i], english[i]);
            EXPECT_FALSE(shown[i].isEmpty());
        }
        EXPECT_TRUE(shown.first().contains(configuration)) << shown.first().toStdString();
        if (language == AppLanguage::ja) {
            const QString suffix = GetParam() ? QStringLiteral("dark") : QStringLiteral("light");
            if (const QString path = shotPath(QStringLiteral("permission-dialog-ja-") + suffix);
                !path.isEmpty()) {
                EXPECT_TRUE(view.save(path));
            }
        }
    }
    // Once the last scope closes, the dialog reads English again.
    EXPECT_EQ(texts(), english);
}

// As a desktop's dialog: it opens with its default button focused and showing its ring; Return
// and Enter press the focused button, as Space does, and Escape refuses.
TEST_P(PermissionDialogViewTest, OpensOnAllowAndAnswersTheKeys)
{
    // Each entry gives a key with its modifiers, whether Tab comes first, and the answer the key
    // should give.
    for (const QuestionKey &c : questionKeys) {
        SCOPED_TRACE(c.keys);
        QQuickWindow *dialog = ask();
        ASSERT_NE(dialog, nullptr);
        auto *allow = view.find(QStringLiteral("allowButton"));
        // Waits for focus to reach Allow; on failure it reports what holds focus instead.
        ASSERT_TRUE(Wait::until([&] { return dialog->activeFocusItem() == allow; }))
            << KeyboardFocus::describe(dialog->activeFocusItem());
        EXPECT_TRUE(allow->property("visualFocus").toBool());
        const QString suffix = GetParam() ? QStringLiteral("dark") : QStringLiteral("light");
        if (const QString path = shotPath(QStringLiteral("permission-dialog-opened-") + suffix);
            !path.isEmpty() && &c == std::begin(questionKeys)) {
            EXPECT_TRUE(view.save(path));
        }

        // Tab moves focus to Don't Allow, so the key that follows presses that button.
        if (c.tabFirst) {
            QTest::keyClick(dialog, Qt::Key_Tab);
            EXPECT_EQ(dialog->activeFocusItem(), view.find(QStringLiteral("denyButton")));
        }
        QTest::keyClick(dialog, c.key, c.modifiers);
        // The key answers at once, so the question has ended by the next line.
        ASSERT_FALSE(prompt.isAsking());
        EXPECT_EQ(Wait::result(std::move(*asking)), c.allows);
        asking.reset();
    }
}

// A key held down on the button that led to the question repeats into the question as it
// opens: the repeats answer nothing, nor does the key's release; a fresh press does.
TEST_P(PermissionDialogViewTest, AKeyHeldSinceBeforeItOpenedAnswersNothing)
{
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } heldKeys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")},
        {"Space", Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")},
    };
    for (const auto &held : heldKeys) {
        SCOPED_TRACE(held.name);
        QQuickWindow *dialog = ask();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(Wait::until(
            [&] { return dialog->activeFocusItem() == view.find(QStringLiteral("allowButton")); }));
        // Three auto-repeated release-and-press pairs and then a plain release, as a held key
        // delivers them; the question must still be open afterwards.
        for (int repeat = 0; repeat < 3; ++repeat) {
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent repeated(type, held.key, held.modifiers, held.text, true);
                QGuiApplication::sendEvent(dialog, &repeated);
            }
        }
        QKeyEvent released(QEvent::KeyRelease, held.key, held.modifiers, held.text);
        QGuiApplication::sendEvent(dialog, &released);
        Wait::drain();
        EXPECT_TRUE(prompt.isAsking());

        // A fresh press on the focused Allow button answers yes.
        QTest::keyClick(dialog, held.key, held.modifiers);
        ASSERT_FALSE(prompt.isAsking());
        EXPECT_TRUE(Wait::result(std::move(*asking)));
        asking.reset();
    }
}

TEST_P(PermissionDialogViewTest, EachButtonShowsTheProgramsFocusRing)
{
    QQuickWindow *dialog = ask();
    ASSERT_NE(dialog, nullptr);
    // An empty string means no button went without its ring when focused.
    EXPECT_EQ(KeyboardFocus::unseenWhenFocused(dialog), "");
}

INSTANTIATE_TEST_SUITE_P(Appearances, PermissionDialogViewTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "dark" : "light";
                         });
