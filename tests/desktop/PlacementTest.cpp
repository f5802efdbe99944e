#include "DesktopFixture.h"
#include "support/ShotDirectory.h"

#include <QSettings>

namespace {

QString border(const QJsonObject &node)
{
    return node.value(QStringLiteral("border")).toString();
}

bool floats(const QJsonObject &node)
{
    return node.value(QStringLiteral("type")).toString() == QLatin1String("floating_con");
}

QSize clientSize(const QJsonObject &node)
{
    const QJsonObject geometry = node.value(QStringLiteral("geometry")).toObject();
    return {geometry.value(QStringLiteral("width")).toInt(),
            geometry.value(QStringLiteral("height")).toInt()};
}

} // namespace

class PlacementTest : public DesktopFixture {
public:
    void shoot(const QString &state)
    {
        const QString path =
            shotPath(QStringLiteral("%1-%2").arg(DesktopSession::current().platform(), state));
        if (!path.isEmpty()) {
            EXPECT_TRUE(sway().screenshot(path)) << path.toStdString();
        }
    }

    // The sheet floats over the main window, at its own size and with the desktop's frame, has
    // the focus, and still stands over the window once the user goes back to the window.
    void expectOverTheMainWindow(QWindow *sheet)
    {
        ASSERT_NE(sheet, nullptr);
        const QSize size = sheet->size();
        ASSERT_TRUE(swayShows(sheet, [&](const QJsonObject &node) {
            return floats(node) && node.value(QStringLiteral("focused")).toBool() &&
                   clientSize(node) == size;
        })) << QJsonDocument(nodeOf(sheet)).toJson().toStdString();
        const QJsonObject window = nodeOf(mainWindow());
        EXPECT_TRUE(rectOf(window).contains(rectOf(nodeOf(sheet))));
        EXPECT_NE(border(nodeOf(sheet)), QLatin1String("csd"));

        ASSERT_TRUE(sway().command(QStringLiteral("[con_id=%1] focus")
                                       .arg(window.value(QStringLiteral("id")).toInteger())));
        EXPECT_TRUE(swayShows(sheet, [](const QJsonObject &node) {
            return floats(node) && node.value(QStringLiteral("visible")).toBool();
        }));
    }
};

// The window comes with the desktop's frame and title bar, not one the program draws itself.
TEST_F(PlacementTest, TheMainWindowWearsTheDesktopsFrame)
{
    ASSERT_TRUE(swayShows(mainWindow(), [](const QJsonObject &node) {
        return border(node) == QLatin1String("normal");
    })) << QJsonDocument(nodeOf(mainWindow())).toJson().toStdString();
}

TEST_F(PlacementTest, EverySheetStandsOverTheMainWindow)
{
    expectOverTheMainWindow(windowNamed(QStringLiteral("languageStartupSheet")));
    shoot(QStringLiteral("language-sheet"));
    ASSERT_TRUE(enterAsGuest());
    // A fresh installation offers the VPN permission first.
    const QString primer = QStringLiteral("vpnPrimeSheet");
    ASSERT_TRUE(opens(primer));
    expectOverTheMainWindow(windowNamed(primer));
    shoot(primer);
    windowNamed(primer)->close();
    ASSERT_TRUE(closes(primer));

    for (const WindowSheet &c : windowSheets) {
        SCOPED_TRACE(c.sheet);
        QWindow *sheet = openSheet(c);
        ASSERT_NE(sheet, nullptr);
        expectOverTheMainWindow(sheet);
        shoot(QString::fromLatin1(c.sheet));
        sheet->close();
        ASSERT_TRUE(closes(QString::fromLatin1(c.sheet)));
    }
}

// The panel floats at the size of its content, with the focus, wherever the desktop puts it:
// sway places every window itself.
TEST_F(PlacementTest, ThePanelFloatsAtItsOwnSize)
{
    ASSERT_TRUE(confirmLanguage());
    app->menuBarExtra()->togglePanel();
    ASSERT_TRUE(opens(QStringLiteral("menuBarPanel")));
    QWindow *panel = windowNamed(QStringLiteral("menuBarPanel"));
    EXPECT_TRUE(swayShows(panel, [&](const QJsonObject &node) {
        return floats(node) && node.value(QStringLiteral("focused")).toBool() &&
               clientSize(node) == panel->size();
    })) << QJsonDocument(nodeOf(panel)).toJson().toStdString();
    shoot(QStringLiteral("panel"));
}

// Docks and task lists find the program's launcher by the window: by its application id on
// Wayland, by its class on X11.
TEST_F(PlacementTest, TheDesktopMatchesTheWindowToTheProgramsLauncher)
{
    const QString entry = QStringLiteral(HALVEX_DESKTOP_ENTRY);
    QSettings launcher(entry, QSettings::IniFormat);
    launcher.beginGroup(QStringLiteral("Desktop Entry"));
    const QJsonObject node = nodeOf(mainWindow());
    if (onWayland()) {
        EXPECT_EQ(node.value(QStringLiteral("app_id")).toString() + QStringLiteral(".desktop"),
                  QFileInfo(entry).fileName());
    } else {
        const QJsonObject properties = node.value(QStringLiteral("window_properties")).toObject();
        EXPECT_EQ(properties.value(QStringLiteral("class")).toString(),
                  launcher.value(QStringLiteral("StartupWMClass")).toString());
    }
}
