// The symbols and images at the sizes the design gives them, in a layout as the screens place
// them: the same size in points on a screen of every scale, drawn at its pixel ratio.
#include "core/SymbolIcons.h"
#include "support/ScaledRun.h"
#include "support/Settled.h"
#include "support/ViewHarness.h"

#include <QFile>
#include <QJsonArray>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A symbol of the icon table, or the Google mark where `symbol` is null, at a size the design
// gives it.
struct DesignedSymbol {
    const char *where;
    const char *symbol;
    int size;

    QByteArray item() const
    {
        const QByteArray size = QByteArray::number(this->size);
        if (!symbol)
            return "PointImage { source: \"qrc:/halvex/images/GoogleG.svg\"; size: " + size + " }";
        return "Icon { name: \"" + QByteArray(symbol) + "\"; size: " + size + " }";
    }
};

// Where the screens show each size.
const DesignedSymbol designed[] = {
    {"settings: the up-down marks beside Appearance and Protocol", "chevron.up.chevron.down", 11},
    {"tray panel: the hovered row's bolt", "bolt.fill", 12},
    {"settings: the chevron of a row", "chevron.right", 13},
    {"node list: the warning triangle of a load error", "exclamationmark.triangle.fill", 14},
    {"main window: the account chip's person", "person.crop.circle", 15},
    {"sign-in: the envelope in the e-mail field", "envelope.fill", 15},
    {"account: the Devices header's symbol", "laptopcomputer.and.iphone", 16},
    {"sign-in: the Apple mark", "applelogo", 17},
    {"sign-in: the Google mark", nullptr, 18},
    {"tray panel: the status emblem's shield", "shield.lefthalf.filled", 20},
    {"main window: the logo tile", "LogoMark", 22},
    {"account: the close button", "xmark.circle.fill", 26},
    {"account: the guest's person", "person.crop.circle.badge.questionmark", 30},
    {"language chooser: the badge's globe", "globe", 34},
};

const ScreenScale scales[] = {
    {"factor1_25", 1.25, {QStringLiteral("QT_SCALE_FACTOR=1.25")}},
    {"factor1_5", 1.5, {QStringLiteral("QT_SCALE_FACTOR=1.5")}},
    {"factor2", 2, {QStringLiteral("QT_SCALE_FACTOR=2")}},
};

// Each designed symbol in a row of its own, as the screens' layouts hold them.
QByteArray rows()
{
    QByteArray qml = "import QtQuick\nimport QtQuick.Layouts\nimport Halvex.Core\n"
                     "ColumnLayout {\n    spacing: 0\n";
    for (const DesignedSymbol &symbol : designed)
        qml += "    RowLayout { " + symbol.item() + " }\n";
    return qml + "}\n";
}

// The symbol images as the program draws them, noting the size in pixels each was asked for.
class RecordingSymbols : public SymbolImageProvider {
public:
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        requested.insert(id.section(u'?', 0, 0),
                         QJsonArray{requestedSize.width(), requestedSize.height()});
        return SymbolImageProvider::requestImage(id, size, requestedSize);
    }

    QJsonObject requested;
};

} // namespace

class SymbolSizeTest : public testing::TestWithParam<ScreenScale> {
protected:
    SymbolSizeTest()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.addImageProvider(QStringLiteral("symbol"), symbols);
    }

    // The size each symbol took in its row, in the table's order ("sizes"), the pixels each
    // symbol image was drawn with ("pixels") and the window's pixel ratio ("ratio").
    QJsonObject laidOut()
    {
        QFile file(folder.filePath(QStringLiteral("Rows.qml")));
        if (!file.open(QIODevice::WriteOnly) || file.write(rows()) < 0)
            return {};
        file.close();
        QQuickItem *column = view.load(QUrl::fromLocalFile(file.fileName()), {}, QSize(200, 400));
        if (!column || !Wait::settled(view.window()))
            return {};
        QJsonArray sizes;
        for (QQuickItem *row : column->childItems()) {
            const QQuickItem *symbol = row->childItems().value(0);
            sizes.append(QJsonArray{symbol->width(), symbol->height(), row->height()});
        }
        return {{"ratio", view.window()->effectiveDevicePixelRatio()},
                {"sizes", sizes},
                {"pixels", symbols->requested}};
    }

    void expectTheDesignedSizes(const QJsonObject &record)
    {
        const QJsonArray sizes = record.value(QStringLiteral("sizes")).toArray();
        ASSERT_EQ(sizes.size(), qsizetype(std::size(designed)));
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            SCOPED_TRACE(designed[i].where);
            const QJsonArray size = sizes.at(i).toArray();
            EXPECT_DOUBLE_EQ(size.at(0).toDouble(), designed[i].size) << "width";
            EXPECT_DOUBLE_EQ(size.at(1).toDouble(), designed[i].size) << "height";
            EXPECT_DOUBLE_EQ(size.at(2).toDouble(), designed[i].size) << "the row's height";
        }
    }

    // Each symbol image was drawn at the window's pixel ratio: as sharp as the screen, and no
    // larger than it shows.
    void expectDrawnAtTheRatio(const QJsonObject &record)
    {
        const qreal ratio = record.value(QStringLiteral("ratio")).toDouble();
        const QJsonObject pixels = record.value(QStringLiteral("pixels")).toObject();
        for (const DesignedSymbol &symbol : designed) {
            if (!symbol.symbol)
                continue;
            SCOPED_TRACE(symbol.where);
            const int side = qRound(symbol.size * ratio);
            EXPECT_EQ(pixels.value(QLatin1String(symbol.symbol)), (QJsonArray{side, side}));
        }
    }

    MessageCollector messages;
    QTemporaryDir folder;
    // Owned by the engine.
    RecordingSymbols *symbols = new RecordingSymbols;
    QQmlEngine engine;
    ViewHarness view{engine};
};

TEST_P(SymbolSizeTest, EachSymbolTakesItsDesignedSizeInPoints)
{
    const QJsonObject record = laidOut();
    ASSERT_FALSE(record.isEmpty()) << messages.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    ScaledRun::checkHereAndAt(record, GetParam(), [this](const QJsonObject &drawn) {
        expectTheDesignedSizes(drawn);
        expectDrawnAtTheRatio(drawn);
    });
}

INSTANTIATE_TEST_SUITE_P(Scales, SymbolSizeTest, testing::ValuesIn(scales),
                         [](const testing::TestParamInfo<ScreenScale> &info) {
                             return info.param.name;
                         });
