// Test entry shared by every test program: a GUI application (a widget application wherever the
// program links Qt Widgets, as QtTest then takes qApp for one) on the offscreen platform, or on a
// real desktop where it is built with HALVEX_TEST_DESKTOP, with private user defaults, and every
// test on a fresh profile of its own.
#include "platform/UserDefaults.h"
#include "support/FreshProfile.h"
#ifdef HALVEX_TEST_DESKTOP
#include "support/DesktopSession.h"
#endif

#ifdef QT_WIDGETS_LIB
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
#ifdef HALVEX_TEST_DESKTOP
    DesktopSession desktop(argc, argv);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir home;
    UserDefaults defaults(home.filePath(QStringLiteral("defaults.ini")));
    UserDefaults::setStandard(&defaults);
    // Owned by the listeners from here on.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshProfile(defaults));

    return RUN_ALL_TESTS();
}
