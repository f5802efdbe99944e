#include "shell/DesktopAppearance.h"
#include "shell/NodixMacApp.h"
#include "shell/RootViewController.h"
#include "shell/SingleInstance.h"
#include "shell/WindowAppearance.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(RootViewRule, ShowsTheMainContentWhenSignedInOrEnteredAsGuest)
{
    const struct {
        bool authenticated, entered, showMain;
    } cases[] = {
        {false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    for (const auto &c : cases)
        EXPECT_EQ(RootViewController::showMain(c.authenticated, c.entered), c.showMain)
            << c.authenticated << c.entered;
}

TEST(AppearanceRule, TheUsersChoiceWinsAndSystemFollowsTheDesktop)
{
    using Scheme = AppSettings::ColorScheme;
    const struct {
        Scheme scheme;
        bool desktopDark, dark;
    } cases[] = {{Scheme::light, true, false}, {Scheme::light, false, false},
                 {Scheme::dark, false, true},  {Scheme::dark, true, true},
                 {Scheme::none, true, true},   {Scheme::none, false, false}};
    for (const auto &c : cases)
        EXPECT_EQ(WindowAppearance::isDark(c.scheme, c.desktopDark), c.dark)
            << int(c.scheme) << c.desktopDark;
}

TEST(AppearanceRule, PortalColourSchemeValues)
{
    EXPECT_TRUE(DesktopAppearance::isDark(1, false));
    EXPECT_FALSE(DesktopAppearance::isDark(2, true));
    EXPECT_TRUE(DesktopAppearance::isDark(0, true));
    EXPECT_FALSE(DesktopAppearance::isDark(0, false));
    EXPECT_FALSE(DesktopAppearance::isDark(7, false));
}

TEST(SingleInstanceTest, ASecondLaunchHandsItsArgumentsToTheFirst)
{
    const QString name = QStringLiteral("halvex-test-%1").arg(QCoreApplication::applicationPid());
    SingleInstance first(name);
    ASSERT_FALSE(first.forwardToRunning({}));
    QSignalSpy reopened(&first, &SingleInstance::reopened);

    SingleInstance second(name);
    const QStringList arguments{QStringLiteral("com.googleusercontent.apps.x:/oauth?code=1")};
    EXPECT_TRUE(second.forwardToRunning(arguments));
    ASSERT_TRUE(Wait::until([&] { return reopened.count() == 1; }));
    EXPECT_EQ(reopened.first().first().toStringList(), arguments);
}

TEST(SingleInstanceTest, OnlyUrlArgumentsAreOpened)
{
    const QList<QUrl> urls = NodixMacApp::urlArguments(
        {QStringLiteral("--verbose"), QStringLiteral("/tmp/file"),
         QStringLiteral("app.halvex:/oauth2redirect?code=x"), QStringLiteral("not a url")});
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls.first().scheme(), QStringLiteral("app.halvex"));
}
