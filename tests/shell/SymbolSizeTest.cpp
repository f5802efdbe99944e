// The symbols and images at the sizes the design gives them, in a layout as the screens place
// them: the same size in points on a screen of every scale.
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

struct DesignedSymbol {
    const char *where;
    const char *item;
    qreal size;
};

// Where the screens show each size.
const DesignedSymbol designed[] = {
    {"settings: the up-down marks beside Appearance and Protocol",
     R"(Icon { name: "chevron.up.chevron.down"; size: 11 })", 11},
    {"tray panel: the hovered row's bolt", R"(Icon { name: "bolt.fill"; size: 12 })", 12},
    {"settings: the chevron of a row", R"(Icon { name: "chevron.right"; size: 13 })", 13},
    {"node list: the warning triangle of a load error",
     R"(Icon { name: "exclamationmark.triangle.fill"; size: 14 })", 14},
    {"main window: the account chip's person", R"(Icon { name: "person.crop.circle"; size: 15 })",
     15},
    {"sign-in: the envelope in the e-mail field", R"(Icon { name: "envelope.fill"; size: 15 })",
     15},
    {"account: the Devices header's symbol",
     R"(Icon { name: "laptopcomputer.and.iphone"; size: 16 })", 16},
    {"sign-in: the Apple mark", R"(Icon { name: "applelogo"; size: 17 })", 17},
    {"sign-in: the Google mark",
     R"(PointImage { source: "qrc:/halvex/images/GoogleG.svg"; size: 18 })", 18},
    {"tray panel: the status emblem's shield",
     R"(Icon { name: "shield.lefthalf.filled"; size: 20 })", 20},
    {"main window: the logo tile", R"(Icon { name: "LogoMark"; size: 22 })", 22},
    {"account: the close button", R"(Icon { name: "xmark.circle.fill"; size: 26 })", 26},
    {"account: the guest's person",
     R"(Icon { name: "person.crop.circle.badge.questionmark"; size: 30 })", 30},
    {"language chooser: the badge's globe", R"(Icon { name: "globe"; size: 34 })", 34},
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
        qml += "    RowLayout { " + QByteArray(symbol.item) + " }\n";
    return qml + "}\n";
}

} // namespace

class SymbolSizeTest : public testing::TestWithParam<ScreenScale> {
protected:
    SymbolSizeTest()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolIcons::install(engine);
    }

    // The size each symbol took in its row, in the table's order, and the window's pixel ratio.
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
        return {{"ratio", view.window()->effectiveDevicePixelRatio()}, {"sizes", sizes}};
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

    MessageCollector messages;
    QTemporaryDir folder;
    QQmlEngine engine;
    ViewHarness view{engine};
};

TEST_P(SymbolSizeTest, EachSymbolTakesItsDesignedSizeInPoints)
{
    const QJsonObject record = laidOut();
    ASSERT_FALSE(record.isEmpty()) << messages.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warnings().join(u'\n').toStdString();
    if (ScaledRun::handToParent(record))
        return;
    expectTheDesignedSizes(record);
    const std::optional<QJsonObject> scaled = ScaledRun::rerun(GetParam());
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->value(QStringLiteral("ratio")).toDouble(), GetParam().ratio);
    expectTheDesignedSizes(*scaled);
}

INSTANTIATE_TEST_SUITE_P(Scales, SymbolSizeTest, testing::ValuesIn(scales),
                         [](const testing::TestParamInfo<ScreenScale> &info) {
                             return info.param.name;
                         });
