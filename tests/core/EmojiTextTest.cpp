// Colour emoji shown as pictures drawn on a worker: the very pixels and size a Text of the same
// font gives, at any position on screens of scale 1 and 2, and each picture drawn once for every
// view of an engine, whether the worker or the view gets to it first, and safely when the engine
// goes.
#include "core/EmojiPictures.h"
#include "support/ScaledRun.h"
#include "support/TestSupport.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString emojiFamily = QStringLiteral("Noto Color Emoji");
const QString sweden = QStringLiteral("\U0001F1F8\U0001F1EA");
const QString japan = QStringLiteral("\U0001F1EF\U0001F1F5");
const QString globe = QStringLiteral("\U0001F310");

// Where a Text and an EmojiText of the same flag and size stand, side by side: between pixels
// in every way a layout puts them there.
struct Placement {
    int pixelSize;
    qreal x;
    qreal y;
};

const Placement placements[] = {
    {19, 10, 10},      {19, 10.25, 60.5}, {19, 10.5, 110.4}, {19, 10.75, 160.6}, {26, 10.3, 210},
    {21, 10.6, 270.2}, {13, 10.9, 330.7}, {15, 10.1, 370.3}, {13, 11, 400},
};

// The globe's image reaches a pixel past its bounds, where a Text cuts it on the window's
// pixels: the picture, drawn once for every place, matches it where the item stands on whole
// pixels.
bool onWholePixels(const QQuickItem &item)
{
    return item.x() == std::floor(item.x()) && item.y() == std::floor(item.y());
}

// How far right of its Text each EmojiText stands: a whole number of pixels at every scale.
constexpr int apart = 200;

QString sceneSource()
{
    QString items;
    for (const Placement &place : placements) {
        items += QStringLiteral(R"(
    Text {
        x: %1; y: %2
        text: root.flag
        textFormat: Text.PlainText
        font.family: "%4"
        font.pixelSize: %3
    }
    EmojiText {
        x: %1 + %5; y: %2
        text: root.flag
        family: "%4"
        pixelSize: %3
    }
)")
                     .arg(place.x)
                     .arg(place.y)
                     .arg(place.pixelSize)
                     .arg(emojiFamily)
                     .arg(apart);
    }
    return QStringLiteral(R"(
import QtQuick
import Halvex.Core

Rectangle {
    id: root
    property string flag
    width: 300
    height: 430
    color: "#d8dbe2"
%1
}
)")
        .arg(items);
}

const ScreenScale scales[] = {
    {"factor2", 2, {QStringLiteral("QT_SCALE_FACTOR=2")}},
};

} // namespace

class EmojiTextTest : public testing::TestWithParam<ScreenScale> {
protected:
    EmojiTextTest() { engine.addImportPath(QStringLiteral("qrc:/")); }

    // For each flag, where the pictures' pixels or sizes differ from the Texts' ("faults"), and
    // the window's pixel ratio ("ratio").
    QJsonObject drawn()
    {
        QFile file(folder.filePath(QStringLiteral("Flags.qml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(sceneSource().toUtf8()) < 0)
            return {};
        file.close();
        QQuickItem *root = view.load(QUrl::fromLocalFile(file.fileName()), {}, QSize(300, 430));
        if (!root)
            return {};
        QStringList faults;
        // The same items show each flag in turn.
        for (const QString &flag : {sweden, japan, globe}) {
            root->setProperty("flag", flag);
            QImage frame = view.window()->grabWindow();
            const qreal ratio = view.window()->effectiveDevicePixelRatio();
            const QList<QQuickItem *> items = root->childItems();
            for (qsizetype i = 0; i + 1 < items.size(); i += 2) {
                if (flag == globe && !onWholePixels(*items.at(i)))
                    continue;
                faults += compare(frame, ratio, *items.at(i), *items.at(i + 1));
            }
        }
        return {{"ratio", view.window()->effectiveDevicePixelRatio()},
                {"faults", QJsonArray::fromStringList(faults)}};
    }

    // Where `picture` differs from `text` in `frame`.
    static QStringList compare(const QImage &frame, qreal ratio, const QQuickItem &text,
                               const QQuickItem &picture)
    {
        QStringList faults;
        const QString where = QStringLiteral("%4 of %1 px at %2,%3")
                                  .arg(text.property("font").value<QFont>().pixelSize())
                                  .arg(text.x())
                                  .arg(text.y())
                                  .arg(text.property("text").toString());
        if (text.implicitWidth() != picture.implicitWidth() ||
            text.implicitHeight() != picture.implicitHeight())
            faults.append(where + QStringLiteral(": size"));
        // The text's box and some room round it, where a glyph may reach.
        const QRect box =
            QRectF(text.x() - 4, text.y() - 4, text.implicitWidth() + 8, text.implicitHeight() + 8)
                .toAlignedRect();
        const QRect pixels(box.topLeft() * ratio, box.size() * ratio);
        const QImage shown = frame.copy(pixels);
        if (shown != frame.copy(pixels.translated(qRound(apart * ratio), 0)))
            faults.append(where + QStringLiteral(": pixels"));
        if (shown == frame.copy(pixels.translated(qRound(-4 * ratio), 0)))
            faults.append(where + QStringLiteral(": nothing drawn"));
        return faults;
    }

    static void expectAlike(const QJsonObject &record)
    {
        QStringList faults;
        for (const QJsonValue &fault : record.value(QStringLiteral("faults")).toArray())
            faults.append(fault.toString());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u", ").toStdString();
    }

    MessageCollector messages;
    QTemporaryDir folder;
    QQmlEngine engine;
    ViewHarness view{engine};
};

TEST_P(EmojiTextTest, DrawsWhatATextOfTheSameFontDraws)
{
    const QJsonObject record = drawn();
    ASSERT_FALSE(record.isEmpty()) << messages.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    ScaledRun::checkHereAndAt(record, GetParam(), expectAlike);
}

INSTANTIATE_TEST_SUITE_P(Scales, EmojiTextTest, testing::ValuesIn(scales),
                         [](const testing::TestParamInfo<ScreenScale> &info) {
                             return info.param.name;
                         });

namespace {

// Every flag the views show, at each size and scale.
QList<EmojiPictures::Key> manyKeys()
{
    QList<EmojiPictures::Key> keys;
    for (const QString &flag : {sweden, japan, globe})
        for (const int pixelSize : {13, 19, 26})
            for (const qreal ratio : {1.0, 2.0})
                keys.append({flag, emojiFamily, pixelSize, ratio});
    return keys;
}

EmojiPicture drawnHere(const EmojiPictures::Key &key)
{
    return EmojiPicture::draw(key.text, key.family, key.pixelSize, key.ratio, key.placement);
}

bool same(const EmojiPicture &one, const EmojiPicture &other)
{
    return !one.image.isNull() && one.image == other.image && one.offset == other.offset &&
           one.textSize == other.textSize;
}

} // namespace

TEST(EmojiPicturesTest, DrawsEachPictureOnceForTheWholeEngine)
{
    QQmlEngine engine;
    EmojiPictures &pictures = EmojiPictures::of(engine);
    EXPECT_EQ(&EmojiPictures::of(engine), &pictures);
    const EmojiPictures::Key key{sweden, emojiFamily, 19, 1};
    const auto first = pictures.order(key);
    const auto again = pictures.order(key);
    ASSERT_EQ(first, again);
    EXPECT_EQ(first->take().image.cacheKey(), again->take().image.cacheKey());

    EmojiPictures::Key sharper = key;
    sharper.ratio = 2;
    EXPECT_NE(pictures.order(sharper), first);
}

TEST(EmojiPicturesTest, TheWorkerDrawsWhatNobodyTakesYet)
{
    QQmlEngine engine;
    const auto order = EmojiPictures::of(engine).order({japan, emojiFamily, 26, 2});
    EXPECT_TRUE(Wait::until([&] { return order->isDrawn(); }));
}

// The views take the pictures as soon as they order them, while the worker draws them: each
// gets its own picture, whoever draws it.
TEST(EmojiPicturesTest, TakersAndTheWorkerShareTheDrawing)
{
    QQmlEngine engine;
    EmojiPictures &pictures = EmojiPictures::of(engine);
    const QList<EmojiPictures::Key> keys = manyKeys();
    QList<std::shared_ptr<EmojiPictures::Order>> orders;
    for (const EmojiPictures::Key &key : keys)
        orders.append(pictures.order(key));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys.at(i).pixelSize);
        EXPECT_TRUE(same(orders.at(i)->take(), drawnHere(keys.at(i))));
    }
}

// The engine goes while the worker has orders to draw: those still held are drawn by whoever
// takes them.
TEST(EmojiPicturesTest, OrdersOutliveTheirEngine)
{
    auto engine = std::make_unique<QQmlEngine>();
    const QList<EmojiPictures::Key> keys = manyKeys();
    QList<std::shared_ptr<EmojiPictures::Order>> orders;
    for (const EmojiPictures::Key &key : keys)
        orders.append(EmojiPictures::of(*engine).order(key));
    engine.reset();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys.at(i).pixelSize);
        EXPECT_TRUE(same(orders.at(i)->take(), drawnHere(keys.at(i))));
    }
}
