// The desktop's preferred colour scheme, told by its settings portal on a session bus of the
// test's own: read at start and followed while the program runs.
#include "shell/DesktopAppearance.h"

#include "ApplicationFixture.h"
#include "support/PrivateBus.h"
#include "support/SettingsPortalMock.h"

#include <QSignalSpy>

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
    // Without a portal, and with no preference, the palette decides: the test's is light.
    EXPECT_FALSE(DesktopAppearance(bus.connection()).prefersDark());
    ASSERT_TRUE(portal.start(Scheme::noPreference));

    const std::pair<Scheme, bool> cases[] = {
        {Scheme::preferDark, true},
        {Scheme::preferLight, false},
        {Scheme::noPreference, false},
    };
    for (const auto &[scheme, dark] : cases) {
        SCOPED_TRACE(int(scheme));
        ASSERT_TRUE(portal.setColorScheme(scheme));
        EXPECT_EQ(DesktopAppearance(bus.connection()).prefersDark(), dark);
    }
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
