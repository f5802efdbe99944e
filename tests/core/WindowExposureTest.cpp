/*
 * Checks that WindowExposure tracks whether a window can be seen, both through the binding a QML
 * item reads and through the static isExposed. The fixture writes a one-line QML file to a
 * temporary folder and loads it through ViewHarness on its own engine. FakeWindowOcclusion marks
 * windows as covered, and MessageCollector gathers warnings, which must stay empty. Each test
 * changes the window or the item's parent and then waits for the item's property to reach the
 * expected value.
 */
#include "core/WindowExposure.h"

#include "support/FakeWindowOcclusion.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// exposed is the value both the item's property and isExposed must reach after act runs.
struct Step {
    const char *what;
    std::function<void(QQuickWindow &, FakeWindowOcclusion &)> act;
    bool exposed;
};

} // namespace

// Members are built in declaration order, so the engine exists before the view that takes it and
// is destroyed after it.
class WindowExposureTest : public testing::Test {
protected:
    WindowExposureTest() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // An item that reads whether its window can be seen.
    QQuickItem *load()
    {
        const QString path = directory.filePath(QStringLiteral("Seen.qml"));
        QFile file(path);
        // A failed write gives null, which the tests assert against.
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write("import QtQuick\nimport Halvex.Core\n"
                   "Item { property bool seen: WindowExposure.exposed }\n");
        file.close();
        return view.load(QUrl::fromLocalFile(path), {}, QSize(200, 100));
    }

    MessageCollector messages;
    FakeWindowOcclusion occlusion;
    QQmlEngine engine;
    ViewHarness view{engine};
    QTemporaryDir directory;
};

TEST_F(WindowExposureTest, FollowsWhetherTheWindowCanBeSeen)
{
    QQuickItem *item = load();
    ASSERT_NE(item, nullptr);
    // The window must be exposed once before the first reading of the property means anything.
    ASSERT_TRUE(Wait::until([&] { return view.window()->isExposed(); }));
    EXPECT_TRUE(item->property("seen").toBool());

    const Step steps[] = {
        {"minimised", [](QQuickWindow &window, FakeWindowOcclusion &) { window.showMinimized(); },
         false},
        {"restored", [](QQuickWindow &window, FakeWindowOcclusion &) { window.showNormal(); },
         true},
        {"covered by another window",
         [](QQuickWindow &window, FakeWindowOcclusion &covering) {
             // Covering leaves the window shown and unminimised, yet it must count as not seen.
             covering.setCovered(&window, true);
         },
         false},
        {"uncovered",
         [](QQuickWindow &window, FakeWindowOcclusion &covering) {
             covering.setCovered(&window, false);
         },
         true},
        {"closed", [](QQuickWindow &window, FakeWindowOcclusion &) { window.close(); }, false},
        {"opened again", [](QQuickWindow &window, FakeWindowOcclusion &) { window.show(); }, true},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*view.window(), occlusion);
        // The property may change only after the window's events are processed, so the test polls
        // instead of reading it at once.
        EXPECT_TRUE(Wait::until([&] { return item->property("seen").toBool() == step.exposed; }));
        // The C++ query must agree with the QML property at each step.
        EXPECT_EQ(WindowExposure::isExposed(view.window()), step.exposed);
    }
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}

TEST_F(WindowExposureTest, FollowsTheItemIntoAnotherWindowAndOutOfAny)
{
    QQuickItem *item = load();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(Wait::until([&] { return item->property("seen").toBool(); }));

    QQuickWindow hidden;
    item->setParentItem(hidden.contentItem());
    // Moving the item into a window that is not yet shown must turn the property false at once,
    // with no wait.
    EXPECT_FALSE(item->property("seen").toBool());
    hidden.show();
    EXPECT_TRUE(Wait::until([&] { return item->property("seen").toBool(); }));

    item->setParentItem(nullptr);
    EXPECT_FALSE(item->property("seen").toBool());
    // With no window at all, the static query answers false.
    EXPECT_FALSE(WindowExposure::isExposed(nullptr));
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}
