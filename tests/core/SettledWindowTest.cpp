// What view tests take for a window that stands still: every motion that ends by itself has
// ended, while the endless ones (a spinner) go on.
#include "support/Settled.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

class SettledWindowTest : public testing::Test {
protected:
    // A spinner that turns for ever beside a fading square and a list of five rows whose rows
    // fade in, fade out and slide, and whose highlight glides to the current row.
    QQuickItem *load()
    {
        const QString path = directory.filePath(QStringLiteral("Stage.qml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write(R"(import QtQuick
Item {
    function addRow() { rows.insert(1, { row: 5 }) }
    function dropRows() { rows.remove(0, 2) }
    function moveOn() { list.currentIndex = 3 }
    Rectangle {
        objectName: "square"
        width: 10; height: 10
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    Rectangle {
        x: 20; width: 10; height: 10
        RotationAnimator on rotation { from: 0; to: 360; duration: 900; loops: Animation.Infinite }
    }
    ListView {
        id: list
        objectName: "list"
        y: 20; width: 100; height: 160
        model: ListModel { id: rows }
        add: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 300 } }
        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 300 } }
        displaced: Transition { NumberAnimation { property: "y"; duration: 300 } }
        highlight: Rectangle { objectName: "highlight"; color: "gold" }
        highlightMoveVelocity: 100
        delegate: Rectangle { objectName: "row"; width: 100; height: 20 }
    }
    Component.onCompleted: {
        for (let row = 0; row < 5; ++row)
            rows.append({ row: row })
    }
})");
        file.close();
        return view.load(QUrl::fromLocalFile(path), {}, QSize(200, 200));
    }

    // The list's rows as they are drawn, top to bottom: "y:opacity" each.
    QStringList rowsDrawn() const
    {
        QStringList drawn;
        const auto *list = view.find(QStringLiteral("list"));
        QList<QQuickItem *> rows =
            list->property("contentItem").value<QQuickItem *>()->childItems();
        std::sort(rows.begin(), rows.end(),
                  [](const QQuickItem *a, const QQuickItem *b) { return a->y() < b->y(); });
        for (const QQuickItem *row : rows) {
            if (row->isVisible() && row->objectName() == QStringLiteral("row"))
                drawn.append(QStringLiteral("%1:%2").arg(row->y()).arg(row->opacity()));
        }
        return drawn;
    }

    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view{engine};
    QTemporaryDir directory;
};

TEST_F(SettledWindowTest, StandsStillOnceEveryMotionThatEndsHasEnded)
{
    QQuickItem *root = load();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Wait::settled(view.window()))
        << movingParts(view.window()).join(u", ").toStdString();

    const struct {
        const char *motion;
        std::function<void()> start;
        std::function<bool()> ended;
    } cases[] = {
        {"a behaviour", [&] { view.find(QStringLiteral("square"))->setProperty("opacity", 0.25); },
         [&] { return view.find(QStringLiteral("square"))->opacity() == 0.25; }},
        {"rows coming in", [&] { QMetaObject::invokeMethod(root, "addRow"); },
         [&] {
             return rowsDrawn() == QStringList({"0:1", "20:1", "40:1", "60:1", "80:1", "100:1"});
         }},
        // The list's Transition objects go on saying they run once their rows are gone.
        {"rows going", [&] { QMetaObject::invokeMethod(root, "dropRows"); },
         [&] {
             return rowsDrawn() == QStringList({"0:1", "20:1", "40:1", "60:1"});
         }},
        {"the highlight gliding", [&] { QMetaObject::invokeMethod(root, "moveOn"); },
         [&] { return view.find(QStringLiteral("highlight"))->y() == 60; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.motion);
        c.start();
        ASSERT_TRUE(Wait::settled(view.window()))
            << movingParts(view.window()).join(u", ").toStdString();
        EXPECT_TRUE(c.ended()) << rowsDrawn().join(u' ').toStdString();
        EXPECT_EQ(movingParts(view.window()), QStringList());
    }
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}
