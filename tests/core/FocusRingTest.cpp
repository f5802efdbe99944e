// Focus rings round controls wherever layouts place them, between pixels as often as not: the
// round ones whole, with no seam where a corner meets a side or one line meets the other, on a
// screen of any scale, and drawn in the very frame they show.
#include "support/ScaledRun.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QPainterPath>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A circle, a capsule and a rounded rectangle, each ring hidden until the test shows it. Both
// lines of a ring are dark on the light backdrop, so the band they make is dark all through.
constexpr auto sceneSource = R"(
import QtQuick
import Halvex.Core

Rectangle {
    width: 400
    height: 100
    color: Theme.backdropTop

    Item {
        x: 10.25; y: 12.5; width: 61; height: 61
        FocusRing { objectName: "circle"; visible: false; radius: width / 2 }
    }
    Item {
        x: 90.5; y: 24.75; width: 120.5; height: 37
        FocusRing { objectName: "capsule"; visible: false; radius: height / 2 }
    }
    Item {
        x: 230.75; y: 18.25; width: 140; height: 52.5
        FocusRing { objectName: "rounded"; visible: false; radius: 14 }
    }
}
)";

const char *rings[] = {"circle", "capsule", "rounded"};

const ScreenScale scales[] = {
    {"factor1_5", 1.5, {QStringLiteral("QT_SCALE_FACTOR=1.5")}},
    {"factor2", 2, {QStringLiteral("QT_SCALE_FACTOR=2")}},
};

// The line between a ring's two lines, where each pixel lies wholly inside the band they make.
QPainterPath middleOf(const QQuickItem *ring)
{
    const qreal line = ring->property("lineWidth").toReal();
    const QRectF edge = ring->mapRectToScene(ring->boundingRect());
    const qreal radius =
        std::min(ring->property("radius").toReal(), std::min(edge.width(), edge.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(edge.adjusted(line, line, -line, -line), radius - line, radius - line);
    return path;
}

// How far the frame's pixel under `point` lies from the line's lightness towards the ground's.
qreal groundShare(const QImage &frame, QPointF point, qreal lineLightness, qreal groundLightness)
{
    const QPointF pixel = point * frame.devicePixelRatio();
    const qreal lightness =
        frame.pixelColor(int(std::floor(pixel.x())), int(std::floor(pixel.y()))).lightnessF();
    return (lightness - lineLightness) / (groundLightness - lineLightness);
}

} // namespace

class FocusRingTest : public testing::TestWithParam<ScreenScale> {
protected:
    FocusRingTest() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // Shows every ring and looks at the next frame: the points along each ring's band where the
    // ground shows through ("seams"), and the window's pixel ratio ("ratio").
    QJsonObject drawn()
    {
        QFile file(folder.filePath(QStringLiteral("Rings.qml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(sceneSource) < 0)
            return {};
        file.close();
        QQuickItem *root = view.load(QUrl::fromLocalFile(file.fileName()), {}, QSize(400, 100));
        if (!root)
            return {};
        for (const char *name : rings)
            view.find(QString::fromLatin1(name))->setVisible(true);
        QImage frame = view.window()->grabWindow();
        frame.setDevicePixelRatio(view.window()->effectiveDevicePixelRatio());
        const qreal ground = root->property("color").value<QColor>().lightnessF();
        QJsonArray seams;
        for (const char *name : rings) {
            const QQuickItem *ring = view.find(QString::fromLatin1(name));
            const qreal line = ring->property("outerColor").value<QColor>().lightnessF();
            const QPainterPath middle = middleOf(ring);
            // Four looks for each pixel of the way round.
            const int steps = int(middle.length() * frame.devicePixelRatio() * 4);
            for (int step = 0; step < steps; ++step) {
                const QPointF point = middle.pointAtPercent(qreal(step) / steps);
                if (groundShare(frame, point, line, ground) > 0.25)
                    seams.append(
                        QStringLiteral("%1 at %2,%3").arg(name).arg(point.x()).arg(point.y()));
            }
        }
        return {{"ratio", view.window()->effectiveDevicePixelRatio()}, {"seams", seams}};
    }

    static void expectWhole(const QJsonObject &record)
    {
        const QJsonArray seams = record.value(QStringLiteral("seams")).toArray();
        QStringList where;
        for (const QJsonValue &seam : seams)
            where.append(seam.toString());
        EXPECT_TRUE(where.isEmpty())
            << where.size()
            << " points of the ground show through: " << where.mid(0, 12).join(u", ").toStdString();
    }

    MessageCollector messages;
    QTemporaryDir folder;
    QQmlEngine engine;
    ViewHarness view{engine};
};

TEST_P(FocusRingTest, RoundRingsAreWholeInTheFrameThatShowsThem)
{
    const QJsonObject record = drawn();
    ASSERT_FALSE(record.isEmpty()) << messages.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    ScaledRun::checkHereAndAt(record, GetParam(), expectWhole);
}

INSTANTIATE_TEST_SUITE_P(Scales, FocusRingTest, testing::ValuesIn(scales),
                         [](const testing::TestParamInfo<ScreenScale> &info) {
                             return info.param.name;
                         });
