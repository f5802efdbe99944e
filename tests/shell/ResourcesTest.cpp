/*
 * Checks the bundled fonts and symbol icons. Every theme weight must resolve to its own Public
 * Sans face at the requested size, and start-up registration must skip faces no screen uses. Named
 * symbols must render in the given tint and map to the expected Lucide SVG resources, and the
 * window glyph must have a title bar. The pixel checks look for opaque, strongly tinted pixels, or
 * for rows inked across most of a glyph.
 */
#include "core/SymbolIcons.h"
#include "core/Theme.h"
#include "shell/ShellModules.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, EveryWeightResolvesToItsOwnPublicSansFace)
{
    registerFonts();
    const struct {
        Theme::Weight weight;
        const char *style;
    } cases[] = {
        {Theme::Weight::light, "Light"},   {Theme::Weight::regular, "Regular"},
        {Theme::Weight::medium, "Medium"}, {Theme::Weight::semibold, "SemiBold"},
        {Theme::Weight::bold, "Bold"},     {Theme::Weight::heavy, "ExtraBold"},
        {Theme::Weight::black, "Black"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.style);
        const QFontInfo info(Theme::font(c.weight, 13));
        EXPECT_TRUE(info.family().startsWith(QStringLiteral("Public Sans")));
        // The size must come back as 13 pixels and the style name must match exactly, so a weight
        // that falls back to a neighbouring face fails.
        EXPECT_EQ(info.pixelSize(), 13);
        EXPECT_EQ(info.styleName().toStdString(), c.style);
    }
}

// The start registers the faces the screens draw in; a face no screen uses is registered only
// when a view first asks for it.
TEST(Fonts, TheStartRegistersNoFaceTheScreensDoNotUse)
{
    const QStringList before = QFontDatabase::styles(QStringLiteral("Public Sans"));
    registerFonts();
    const QStringList after = QFontDatabase::styles(QStringLiteral("Public Sans"));
    for (const char *used : {"Regular", "Medium", "SemiBold", "Bold"})
        EXPECT_TRUE(after.contains(QString::fromLatin1(used))) << used;
    for (const char *unused : {"Light", "ExtraBold", "Black"}) {
        const QString style = QString::fromLatin1(unused);
        // A face registered before this call, for instance by an earlier test in the same process,
        // passes; otherwise registerFonts must not have added it.
        EXPECT_TRUE(before.contains(style) || !after.contains(style)) << unused;
    }
}

TEST(SymbolIconsTable, EveryNamedSymbolRendersInItsTint)
{
    for (const char *name : {"power", "gearshape.fill", "chevron.right", "globe", "checkmark"}) {
        SCOPED_TRACE(name);
        const QImage image = SymbolIcons::render(QString::fromLatin1(name), Qt::red, QSize(32, 32));
        ASSERT_FALSE(image.isNull());
        bool tinted = false;
        // Stops at the first opaque, strongly red pixel; faint antialiased edges with alpha 200 or
        // below do not count.
        for (int y = 0; y < image.height() && !tinted; ++y)
            for (int x = 0; x < image.width() && !tinted; ++x)
                tinted = image.pixelColor(x, y).alpha() > 200 &&
                         image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 60;
        EXPECT_TRUE(tinted);
    }
    // An unknown name gives a null image rather than a placeholder.
    EXPECT_TRUE(SymbolIcons::render(QStringLiteral("no.such.symbol"), Qt::red, {16, 16}).isNull());
}

TEST(SymbolIconsTable, EachSymbolIsDrawnWithTheLucideGlyphOfTheSameMeaning)
{
    const struct {
        const char *symbol;
        const char *file;
    } cases[] = {
        {"person.crop.circle", "circle-user"},
        {"person.crop.circle.badge.questionmark", "circle-user"},
        {"questionmark.circle.fill", "circle-help"},
        {"arrow.clockwise", "rotate-cw"},
        {"person.fill", "user"},
        {"macwindow", "app-window"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        EXPECT_EQ(SymbolIcons::resourceFor(QString::fromLatin1(c.symbol)).toStdString(),
                  std::string(":/halvex/icons/") + c.file + ".svg");
    }
}

// "Open App" shows a window: its frame with a title bar below the top edge, not a bare frame.
TEST(SymbolIconsTable, TheWindowGlyphHasATitleBar)
{
    const QImage image = SymbolIcons::render(QStringLiteral("macwindow"), Qt::red, QSize(24, 24));
    ASSERT_FALSE(image.isNull());
    // Bands of rows inked across most of the glyph, from top to bottom.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixelColor(x, y).alpha() > 200 ? 1 : 0;
        // A row counts as across when at least two thirds of its pixels are opaque: 16 of 24 here.
        const bool across = inked >= image.width() * 2 / 3;
        // Bands are counted on entering such a row, so an edge several rows thick counts once.
        bands += across && !inBand ? 1 : 0;
        inBand = across;
    }
    EXPECT_EQ(bands, 3) << "the frame's top edge, the title bar and the bottom edge";
}
