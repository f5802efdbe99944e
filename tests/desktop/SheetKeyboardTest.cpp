#include "DesktopFixture.h"

namespace {

// Presses `key` on the desktop's keyboard, where the desktop sends it: to its focused window.
bool press(const QString &key)
{
    QProcess keyboard;
    endWithTestProgram(keyboard);
    keyboard.start(QStringLiteral("wtype"), {QStringLiteral("-k"), key});
    return Wait::until([&] { return keyboard.state() == QProcess::NotRunning; }) &&
           keyboard.exitCode() == 0;
}

bool focused(const QJsonObject &node)
{
    return node.value(QStringLiteral("focused")).toBool();
}

} // namespace

class SheetKeyboardTest : public DesktopFixture {};

// When the window manager gives the focus to the window a sheet blocks (a click on it, Alt+Tab),
// the sheet takes it back, so Escape still closes the sheet. sway grants a program's request for
// the focus of a window on the shown workspace only when told to, as other desktops do.
TEST_F(SheetKeyboardTest, ASheetTakesTheKeyboardBackFromTheWindowItBlocks)
{
    if (onWayland())
        GTEST_SKIP() << "natively the sheet does not take the focus back yet";
    ASSERT_TRUE(sway().command(QStringLiteral("focus_on_window_activation smart")));
    ASSERT_TRUE(enterAsGuest());
    const QString primer = QStringLiteral("vpnPrimeSheet");
    ASSERT_TRUE(opens(primer));
    windowNamed(primer)->close();
    ASSERT_TRUE(closes(primer));

    for (const WindowSheet &c : windowSheets) {
        SCOPED_TRACE(c.sheet);
        const QString name = QString::fromLatin1(c.sheet);
        QWindow *sheet = openSheet(c);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(swayShows(sheet, focused));
        const QJsonObject window = nodeOf(mainWindow());
        ASSERT_TRUE(sway().command(QStringLiteral("[con_id=%1] focus")
                                       .arg(window.value(QStringLiteral("id")).toInteger())))
            << sway().lastError().toStdString();

        EXPECT_TRUE(swayShows(sheet, focused));
        ASSERT_TRUE(press(QStringLiteral("Escape")));
        EXPECT_TRUE(closes(name));
        if (windowNamed(name)) {
            windowNamed(name)->close();
            ASSERT_TRUE(closes(name));
        }
    }
}
