/*
 * Checks the bundled pictures. SymbolIcons must render template images in a given tint, and an SVG
 * mark must draw in its four colours. The globe animation must use only features the Qt Lottie
 * player draws, and must end on the frame it starts with. Helpers count the pixels near a colour,
 * find the largest channel difference between two images, and walk the animation's nested shape
 * lists. The last test writes a throwaway QML player, steps it to three frames with gotoAndStop,
 * and compares grabbed window images once each one stops changing.
 */
#include "core/SymbolIcons.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQmlEngine>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts the pixels that are mostly opaque and close to `colour`.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Alpha above 200 leaves out antialiased edges. Each channel may differ by up to 39,
            // so (230, 20, 20) still counts for (255, 0, 0), since 25 and 20 are both under 40.
            if (pixel.alpha() > 200 && qAbs(pixel.red() - colour.red()) < 40 &&
                qAbs(pixel.green() - colour.green()) < 40 &&
                qAbs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

int largestChannelDifference(const QImage &a, const QImage &b)
{
    // Images of different sizes count as fully different, because 255 is the most any channel can
    // differ.
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// An unreadable resource, or text that is not a JSON object, gives an empty object, which the
// caller's isEmpty assertion catches.
QJsonObject globeDocument()
{
    QFile file(QStringLiteral(":/halvex/animations/NetworkGlobe.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Every shape type inside `items`, and whether any property is driven by an expression.
void collectShapes(const QJsonArray &items, QSet<QString> &types, bool &expressions)
{
    for (const QJsonValue value : items) {
        const QJsonObject item = value.toObject();
        types.insert(item.value(u"ty").toString());
        // Every member of the item is checked. Any object member holding an "x" key counts as a
        // property driven by an expression.
        for (auto it = item.begin(); it != item.end(); ++it)
            if (it->isObject() && it->toObject().contains(u"x"))
                expressions = true;
        // Groups nest their shapes under "it". A missing member gives an empty array, which ends
        // the recursion.
        collectShapes(item.value(u"it").toArray(), types, expressions);
    }
}

} // namespace

TEST(TemplateImages, TheLogoMarkIsDrawnInItsTint)
{
    // More than 300 red pixels and no black ones at 64×64 show that the tint colours the mark and
    // that no untinted black is left.
    const QImage logo = SymbolIcons::render(QStringLiteral("LogoMark"), Qt::red, QSize(64, 64));
    ASSERT_EQ(logo.size(), QSize(64, 64));
    EXPECT_GT(pixelsOf(logo, Qt::red), 300);
    EXPECT_EQ(pixelsOf(logo, Qt::black), 0);
    EXPECT_EQ(SymbolIcons::resourceFor(QStringLiteral("LogoMark")),
              QStringLiteral(":/halvex/images/LogoMark.svg"));
}

TEST(TemplateImages, TheShadowKeepsItsOwnSizeAndTakesTheTintsColourAndOpacity)
{
    // An empty requested size keeps the image's own 128×128. The tint's alpha of 102 (40%) reaches
    // the centre pixel within 2, and the corner stays fully transparent.
    const QImage shadow =
        SymbolIcons::render(QStringLiteral("RoundedShadow"), QColor(0, 0, 255, 102), QSize());
    ASSERT_EQ(shadow.size(), QSize(128, 128));
    const QColor centre = shadow.pixelColor(64, 64);
    EXPECT_EQ(centre.blue(), 255);
    EXPECT_EQ(centre.red(), 0);
    EXPECT_NEAR(centre.alpha(), 102, 2);
    EXPECT_EQ(shadow.pixelColor(0, 0).alpha(), 0);
}

TEST(Images, TheGoogleMarkIsAFourColourG)
{
    QSvgRenderer renderer(QStringLiteral(":/halvex/images/GoogleG.svg"));
    ASSERT_TRUE(renderer.isValid());
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // The mark is drawn at 96×96 on a transparent canvas, and each of the four colours must cover
    // more than 200 pixels.
    for (const char *colour : {"#EA4335", "#FBBC05", "#34A853", "#4285F4"}) {
        SCOPED_TRACE(colour);
        EXPECT_GT(pixelsOf(image, QColor(QLatin1String(colour))), 200);
    }
}

TEST(NetworkGlobe, UsesOnlyWhatTheQtPlayerDraws)
{
    const QJsonObject doc = globeDocument();
    ASSERT_FALSE(doc.isEmpty());
    EXPECT_EQ(doc.value(u"ip").toInt(-1), 0) << "the looping view's player begins at frame 0";
    // The length is (op − ip) / fr. For example, op 120 and ip 0 at 30 frames per second give 4
    // seconds, which is inside the allowed 2 to 8.
    const double seconds =
        (doc.value(u"op").toDouble() - doc.value(u"ip").toDouble()) / doc.value(u"fr").toDouble();
    EXPECT_GE(seconds, 2.0);
    EXPECT_LE(seconds, 8.0);
    // The animation must stand alone, with an empty asset list.
    EXPECT_TRUE(doc.value(u"assets").toArray().isEmpty());

    QSet<QString> types;
    bool expressions = false;
    for (const QJsonValue value : doc.value(u"layers").toArray()) {
        const QJsonObject layer = value.toObject();
        EXPECT_EQ(layer.value(u"ty").toInt(), 4) << "shape layers only";
        EXPECT_FALSE(layer.contains(u"ef")) << "no effects";
        collectShapes(layer.value(u"shapes").toArray(), types, expressions);
    }
    EXPECT_FALSE(expressions);
    // QSet::contains with a set requires all of the argument's members, so a single type outside
    // this list fails, and the types found are printed.
    const QSet<QString> drawn{u"gr"_qs, u"el"_qs, u"rc"_qs, u"sh"_qs,
                              u"fl"_qs, u"st"_qs, u"tr"_qs, u"tm"_qs};
    EXPECT_TRUE(drawn.contains(types)) << QStringList(types.values()).join(u',').toStdString();
}

TEST(NetworkGlobe, TheLastFrameIsTheFirstSoTheLoopHasNoSeam)
{
    // With autoPlay off, only gotoAndStop moves the player, so each grab shows the frame asked
    // for.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Player.qml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("import QtQuick\nimport Qt.labs.lottieqt\n"
               "LottieAnimation { autoPlay: false\n"
               "    source: \"qrc:/halvex/animations/NetworkGlobe.json\" }\n");
    file.close();

    MessageCollector messages;
    QQmlEngine engine;
    ViewHarness view(engine);
    QQuickItem *player = view.load(QUrl::fromLocalFile(path), {}, QSize(300, 300));
    ASSERT_NE(player, nullptr);
    // startFrame and endFrame are read only once the status reaches 2.
    ASSERT_TRUE(Wait::until([&] { return player->property("status").toInt() == 2; }));
    const int first = player->property("startFrame").toInt();
    const int last = player->property("endFrame").toInt();

    // The player's render thread draws each frame ahead; wait until the window shows it. Its
    // frame cache only looks forward, so the frames are visited in order.
    const auto grab = [&] { return view.window()->grabWindow(); };
    QMetaObject::invokeMethod(player, "gotoAndStop", Q_ARG(int, first));
    QImage opening;
    // The first grab that shows any pixel of the given colour means the animation has drawn. That
    // grab is kept in opening.
    ASSERT_TRUE(
        Wait::until([&] { return pixelsOf(opening = grab(), QColor(0xE5, 0x09, 0x14)) > 0; }));
    // A slow build may still show a frame on the way: take the picture once it stands still.
    const auto settled = [&] {
        QImage shown = grab();
        // Grabs repeatedly until two grabs in a row match, and returns that picture. The wait's
        // condition never holds, so each round waits out its full 40. After 50 rounds the last
        // grab is returned as it is.
        for (int round = 0; round < 50; ++round) {
            Wait::until([] { return false; }, 40);
            QImage again = grab();
            if (again == shown)
                return shown;
            shown = std::move(again);
        }
        return shown;
    };
    opening = settled();
    // Jumps to a frame, waits until the window differs from the previous picture so the new frame
    // is known to have arrived, then returns the settled picture.
    const auto frame = [&](int number, const QImage &before) {
        QMetaObject::invokeMethod(player, "gotoAndStop", Q_ARG(int, number));
        EXPECT_TRUE(Wait::until([&] { return grab() != before; })) << "frame " << number;
        return settled();
    };
    // The middle frame is the integer mean; for example, frames 0 and 120 give 60.
    const QImage middle = frame((first + last) / 2, opening);
    const QImage closing = frame(last, middle);

    // More than 50 shows the frames really differ. At most 2 between the opening and closing
    // frames allows rendering noise while still requiring a seamless loop.
    EXPECT_GT(largestChannelDifference(opening, middle), 50) << "the animation moves";
    EXPECT_LE(largestChannelDifference(opening, closing), 2);
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
}
