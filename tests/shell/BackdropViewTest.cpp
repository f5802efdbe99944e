/*
 * Loads the shell's Backdrop scene in light and dark appearance, which is the bool parameter, and
 * checks that loading yields an item and leaves no collected warnings; each test first registers
 * the shell modules and prepares the engine.
 */
#include "shell/ShellModules.h"
#include "support/ViewHarness.h"

#include <QQmlEngine>
#include <gtest/gtest.h>

class ShellView : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        registerShellModules();
        prepareEngine(engine);
    }

    MessageCollector messages;
    QQmlEngine engine;
};

TEST_P(ShellView, BackdropLoadsWithoutWarnings)
{
    ViewHarness view(engine);
    view.setDark(GetParam());
    ASSERT_NE(view.load(QUrl(u"qrc:/Halvex/Shell/Backdrop.qml"_qs)), nullptr);
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Appearances, ShellView, ::testing::Values(false, true));
