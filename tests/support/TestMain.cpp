// Test entry shared by every test program: a GUI application (a widget application where the
// program is built with HALVEX_TEST_WIDGETS) on the offscreen platform, private user defaults
// and a private keychain schema for this process.
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"

#ifdef HALVEX_TEST_WIDGETS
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);

    QTemporaryDir home;
    UserDefaults defaults(home.filePath(QStringLiteral("defaults.ini")));
    UserDefaults::setStandard(&defaults);
    SecretServiceKeychain keychain(QStringLiteral("com.qz.halvex.Test%1")
                                       .arg(QCoreApplication::applicationPid()));
    Keychain::setShared(&keychain);

    return RUN_ALL_TESTS();
}
