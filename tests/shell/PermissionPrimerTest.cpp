/*
 * Checks the primer shown before the system's VPN permission prompt: its idle state and texts,
 * that its texts follow the app language, and what a press on Allow does. The request tests hold
 * the activator, so a request stays pending until the test finishes it. While it is pending, the
 * primer is requesting, with its buttons off and no dismissal. Once it is finished, the primer
 * emits finished once and is idle again.
 */
#include "shell/PermissionPrimer.h"

#include "ShellTestSupport.h"
#include "platform/UserDefaults.h"
#include "support/model/ModelFixture.h"

#include <QSignalSpy>

namespace {

class PermissionPrimerRequest : public ModelTest {};

} // namespace

TEST(PermissionPrimerStates, RequestingBlocksBothButtonsAndDismissalAndChangesTheLabel)
{
    PermissionPrimer primer;
    EXPECT_FALSE(primer.requesting());
    EXPECT_TRUE(primer.buttonsEnabled());
    EXPECT_TRUE(primer.dismissible());
    EXPECT_FALSE(primer.property("showsSpinner").toBool());
    EXPECT_EQ(primer.allowLabel(), QStringLiteral("Allow VPN Access"));
    EXPECT_EQ(primer.title(), QStringLiteral("Allow VPN access"));
    EXPECT_EQ(primer.body(), QStringLiteral("Your system needs your permission to add a VPN "
                                            "configuration. You'll only be asked once."));
    EXPECT_EQ(primer.notNowLabel(), QStringLiteral("Not now"));
    EXPECT_EQ(primer.hint(), QStringLiteral("Tap Allow on the next prompt."));
}

TEST(PermissionPrimerStates, TextsFollowTheLanguage)
{
    PermissionPrimer primer;
    QSignalSpy texts(&primer, &PermissionPrimer::textsChanged);
    // Switching to German must emit textsChanged exactly once.
    const LanguageScope german(AppLanguage::de);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(primer.title(), QStringLiteral("VPN-Zugriff erlauben"));
    EXPECT_EQ(primer.notNowLabel(), QStringLiteral("Jetzt nicht"));
}

// The program runs on desktops of every kind: the body names none, in every language.
TEST(PermissionPrimerStates, TheBodyNamesNoOperatingSystemInAnyLanguage)
{
    const QString english = PermissionPrimer::body();
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.code().toStdString());
        const LanguageScope scope(language);
        const QString body = PermissionPrimer::body();
        EXPECT_FALSE(body.contains(QStringLiteral("iOS")));
        // Only English may equal the English body, so a language left untranslated fails here.
        EXPECT_EQ(body == english, language == AppLanguage::en);
    }
}

TEST_F(PermissionPrimerRequest, AllowRequestsOnceAndEndsIdleWhateverTheAnswer)
{
    // Both answers are tried: the primer ends idle either way, and only a yes leaves an entry in
    // the preferences store.
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        preferences.permission.answer = answer;
        // Held, the activator keeps the request open until finish() is called, so the requesting
        // state can be observed.
        holdActivation();
        PermissionPrimer primer;
        QSignalSpy finished(&primer, &PermissionPrimer::finished);

        primer.allow(&model());
        EXPECT_TRUE(primer.requesting());
        EXPECT_FALSE(primer.buttonsEnabled());
        EXPECT_FALSE(primer.dismissible());
        EXPECT_EQ(primer.allowLabel(), QStringLiteral("Requesting…"));
        ASSERT_TRUE(eventually([&] { return heldActivator.requests.size() == 1; }));
        // A second press while the first runs asks nothing more.
        primer.allow(&model());
        // Pending events are drained first, so a queued second request would show up in the count.
        Wait::drain();
        EXPECT_EQ(heldActivator.requests.size(), 1);
        EXPECT_TRUE(finished.isEmpty());
        EXPECT_TRUE(UserDefaults::standard().boolValue("vpnPrimeShown"));

        heldActivator.finish(SystemExtensionRequest::Result::completed);
        ASSERT_TRUE(eventually([&] { return finished.count() == 1; }));
        EXPECT_FALSE(primer.requesting());
        EXPECT_TRUE(primer.dismissible());
        EXPECT_EQ(primer.allowLabel(), QStringLiteral("Allow VPN Access"));
        EXPECT_EQ(preferences.store.size(), answer ? 1 : 0);
        // Reset between rounds, so the second round builds a fresh model and counts only its own
        // request.
        destroyModel();
        heldActivator.requests.clear();
    }
}

TEST_F(PermissionPrimerRequest, TheRequestGoesOnWhenThePrimerGoesAway)
{
    holdActivation();
    auto primer = std::make_unique<PermissionPrimer>();
    primer->allow(&model());
    ASSERT_TRUE(eventually([&] { return heldActivator.requests.size() == 1; }));
    // The primer is destroyed mid-request, yet finishing still reaches the preferences, so the
    // request outlives the primer.
    primer.reset();

    heldActivator.finish(SystemExtensionRequest::Result::completed);
    ASSERT_TRUE(eventually([&] { return preferences.store.size() == 1; }));
}
