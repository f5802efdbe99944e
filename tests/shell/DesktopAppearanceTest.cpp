// The desktop's preferred colour scheme, told by its settings portal on a session bus of the
// test's own: asked at start without waiting, and followed while the program runs.
#include "shell/DesktopAppearance.h"

#include "ApplicationFixture.h"
#include "support/ManualClock.h"
#include "support/PrivateBus.h"
#include "support/SettingsPortalMock.h"

#include <QSignalSpy>
#include <chrono>
#include <optional>

namespace {

using Scheme = SettingsPortalMock::ColorScheme;

// How light a window's picture is on the whole: near 0 for the dark palette, near 255 for the
// light one.
int meanGray(const QImage &picture)
{
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            sum += line[x];
    }
    return gray.isNull() ? -1 : int(sum / (qint64(gray.width()) * gray.height()));
}

bool drawnDark(QQuickWindow *window, bool dark)
{
    const int gray = meanGray(window->grabWindow());
    return dark ? gray >= 0 && gray < 80 : gray > 170;
}

} // namespace

class DesktopAppearanceTest : public testing::Test {
public:
    PrivateBus bus;
    SettingsPortalMock portal{bus};
    MessageCollector messages;

    void TearDown() override
    {
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    }
};

TEST_F(DesktopAppearanceTest, StartsWithTheSchemeThePortalReads)
{
    // Without a portal, and with no preference, the palette decides: the test's is light. The
    // bus itself says that no portal answers.
    DesktopAppearance withoutPortal(bus.connection());
    EXPECT_FALSE(withoutPortal.prefersDark());
    EXPECT_TRUE(Wait::until([&] { return withoutPortal.hasAnswered(); }));
    EXPECT_FALSE(withoutPortal.prefersDark());
    ASSERT_TRUE(portal.start(Scheme::noPreference));

    const std::pair<Scheme, bool> cases[] = {
        {Scheme::preferDark, true},
        {Scheme::preferLight, false},
        {Scheme::noPreference, false},
    };
    for (const auto &[scheme, dark] : cases) {
        SCOPED_TRACE(int(scheme));
        ASSERT_TRUE(portal.setColorScheme(scheme));
        DesktopAppearance appearance(bus.connection());
        ASSERT_TRUE(Wait::until([&] { return appearance.hasAnswered(); }));
        EXPECT_EQ(appearance.prefersDark(), dark);
    }
}

// A portal that the bus is still starting answers late: the palette stands until then, and the
// answer switches the scheme whenever it comes.
TEST_F(DesktopAppearanceTest, ALateAnswerStillSwitchesTheScheme)
{
    ASSERT_TRUE(portal.start(Scheme::preferDark, SettingsPortalMock::Reads::held));
    DesktopAppearance appearance(bus.connection());
    QSignalSpy answered(&appearance, &DesktopAppearance::answered);
    ASSERT_TRUE(Wait::until([&] { return portal.heldReads() == 1; }));
    EXPECT_FALSE(appearance.hasAnswered());
    EXPECT_FALSE(appearance.prefersDark());

    ASSERT_TRUE(portal.releaseReads());
    ASSERT_TRUE(Wait::until([&] { return appearance.prefersDark(); }));
    EXPECT_TRUE(appearance.hasAnswered());
    EXPECT_EQ(answered.count(), 1);
}

TEST_F(DesktopAppearanceTest, FollowsTheColourSchemeAsTheDesktopChangesIt)
{
    ASSERT_TRUE(portal.start(Scheme::preferLight));
    DesktopAppearance appearance(bus.connection());
    QSignalSpy changed(&appearance, &DesktopAppearance::prefersDarkChanged);
    ASSERT_FALSE(appearance.prefersDark());

    ASSERT_TRUE(portal.setColorScheme(Scheme::preferDark));
    ASSERT_TRUE(Wait::until([&] { return appearance.prefersDark(); }));
    ASSERT_TRUE(portal.setColorScheme(Scheme::preferLight));
    ASSERT_TRUE(Wait::until([&] { return !appearance.prefersDark(); }));
    EXPECT_EQ(changed.count(), 2);

    // Other settings that change, with a value that would mean dark, are not the scheme. The
    // portal announces each before it answers, so by now each announcement has come.
    ASSERT_TRUE(portal.set(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("contrast"),
                           uint(Scheme::preferDark)));
    ASSERT_TRUE(portal.set(QStringLiteral("org.gnome.desktop.interface"),
                           QStringLiteral("color-scheme"), uint(Scheme::preferDark)));
    Wait::drain();
    EXPECT_FALSE(appearance.prefersDark());
    EXPECT_EQ(changed.count(), 2);
}

// The program with appearance "System", on a desktop that starts light.
class SystemAppearanceTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setString(QStringLiteral("appearance"), QStringLiteral("system"));
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        EXPECT_TRUE(portal.start(Scheme::preferLight));
    }
    QDBusConnection desktopBus() const override { return bus.connection(); }

    PrivateBus bus;
    SettingsPortalMock portal{bus};
};

TEST_F(SystemAppearanceTest, TheWindowItsSheetAndTheTrayPanelFollowTheDesktopAtOnce)
{
    ASSERT_TRUE(enterAsGuest());
    // The panel opens on a settled list, so it keeps its size while it is shown.
    ASSERT_TRUE(Wait::until(
        [&] { return app->model().hasLoadedNodes() && !app->model().isLoadingNodes(); }));
    ASSERT_TRUE(clickWhenShown(QStringLiteral("settingsButton")));
    ASSERT_TRUE(opens(QStringLiteral("settingsSheetWindow")));
    QQuickWindow *sheet = windowNamed(QStringLiteral("settingsSheetWindow"));
    // The panel closes when it loses the focus: it opens once the sheet has taken it.
    ASSERT_TRUE(Wait::until([&] { return sheet->isActive(); }));
    app->menuBarExtra()->togglePanel();
    QQuickWindow *panel = app->menuBarExtra()->panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Wait::until([&] { return panel->isActive(); }));
    const QList<QQuickWindow *> windows{mainWindow(), sheet, panel};
    const auto allDrawn = [&](bool dark) {
        return Wait::until([&] {
            return std::all_of(windows.cbegin(), windows.cend(), [&](QQuickWindow *window) {
                return window->isVisible() && drawnDark(window, dark);
            });
        });
    };
    ASSERT_TRUE(allDrawn(false));

    ASSERT_TRUE(portal.setColorScheme(Scheme::preferDark));
    EXPECT_TRUE(allDrawn(true));
    for (QQuickWindow *window : windows) {
        if (const QString path = shotPath(QStringLiteral("system-dark-") + window->objectName());
            !path.isEmpty()) {
            EXPECT_TRUE(window->grabWindow().save(path));
        }
    }

    ASSERT_TRUE(portal.setColorScheme(Scheme::preferLight));
    EXPECT_TRUE(allDrawn(false));
}

// The program started on a desktop whose portal holds its answer to Read (it prefers dark), with
// the program's clock in the test's hands: the main window may wait for the portal only by that
// clock, and only while it follows the desktop.
class HeldPortalStartTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setString(QStringLiteral("appearance"), appearance());
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        EXPECT_TRUE(portal.start(Scheme::preferDark, SettingsPortalMock::Reads::held));
    }
    QDBusConnection desktopBus() const override { return bus.connection(); }
    Clock &clock() const override { return manualClock; }
    virtual QString appearance() const { return QStringLiteral("system"); }

    // The scheme every window of the program is drawn in.
    bool windowsDark() const
    {
        const auto *scenes = app->engine().rootObjects().constFirst();
        return scenes->property("appearance").value<QObject *>()->property("dark").toBool();
    }
    const DesktopAppearance &desktop() const { return app->desktopAppearance(); }

    PrivateBus bus;
    SettingsPortalMock portal{bus};
    mutable ManualClock manualClock;
};

class ChosenSchemeStartTest : public HeldPortalStartTest,
                              public testing::WithParamInterface<const char *> {
public:
    QString appearance() const override { return QString::fromLatin1(GetParam()); }
};

// The window was exposed in SetUp with the clock standing still.
TEST_P(ChosenSchemeStartTest, TheWindowShowsWithoutWaitingForThePortal)
{
    const bool dark = appearance() == QLatin1String("dark");
    ASSERT_TRUE(Wait::until([&] { return portal.heldReads() == 1; }));
    EXPECT_FALSE(desktop().hasAnswered());
    EXPECT_TRUE(Wait::until([&] { return drawnDark(mainWindow(), dark); }));

    // The portal's late answer changes nothing the user chose.
    ASSERT_TRUE(portal.releaseReads());
    ASSERT_TRUE(Wait::until([&] { return desktop().hasAnswered(); }));
    EXPECT_TRUE(desktop().prefersDark());
    EXPECT_EQ(windowsDark(), dark);
    EXPECT_TRUE(drawnDark(mainWindow(), dark));
}

INSTANTIATE_TEST_SUITE_P(Appearances, ChosenSchemeStartTest, testing::Values("dark", "light"));

// Following the desktop, the window waits for the portal, up to the bound after asking it.
class SilentPortalStartTest : public HeldPortalStartTest {
public:
    void launched() override { shownBeforeTheBound = showsBeforeTheBound(manualClock); }

    bool shownBeforeTheBound = true;
};

TEST_F(SilentPortalStartTest, TheWindowShowsAtTheBoundAndSwitchesWhenThePortalAnswers)
{
    EXPECT_FALSE(shownBeforeTheBound);
    EXPECT_FALSE(desktop().hasAnswered());
    // Shown in the palette's scheme, the test's light one.
    ASSERT_TRUE(Wait::until([&] { return drawnDark(mainWindow(), false); }));

    ASSERT_TRUE(portal.releaseReads());
    EXPECT_TRUE(Wait::until([&] { return drawnDark(mainWindow(), true); }));
}

class QuickPortalStartTest : public HeldPortalStartTest {
public:
    void launched() override
    {
        ASSERT_FALSE(mainWindow()->isVisible());
        QObject::connect(mainWindow(), &QWindow::visibleChanged, mainWindow(),
                         [this](bool visible) {
                             if (visible)
                                 darkWhenShown = windowsDark();
                         });
        ASSERT_TRUE(Wait::until([&] { return portal.heldReads() == 1; }));
        ASSERT_TRUE(portal.releaseReads());
    }

    std::optional<bool> darkWhenShown;
};

// An answer within the bound comes before the window, which never shows the palette's scheme.
TEST_F(QuickPortalStartTest, TheWindowShowsOnTheAnswerInTheDesktopsScheme)
{
    EXPECT_EQ(darkWhenShown, std::optional(true));
    EXPECT_TRUE(Wait::until([&] { return drawnDark(mainWindow(), true); }));
}

class NoPortalStartTest : public HeldPortalStartTest {
public:
    void beforeLaunch() override
    {
        defaults.setString(QStringLiteral("appearance"), QStringLiteral("system"));
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
    }
};

// Without a portal the bus says so at once: the window was exposed in SetUp with the clock
// standing still, in the palette's scheme.
TEST_F(NoPortalStartTest, TheWindowShowsAtOnceWhenTheBusKnowsNoPortal)
{
    EXPECT_TRUE(desktop().hasAnswered());
    EXPECT_TRUE(Wait::until([&] { return drawnDark(mainWindow(), false); }));
}
