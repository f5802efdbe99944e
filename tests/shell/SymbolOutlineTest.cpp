#include "shell/SymbolOutline.h"

#include "core/SymbolIcons.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(SymbolOutline, TheOutlineCoversWhatTheIconDraws)
{
    constexpr int size = 92;
    const QImage icon = SymbolIcons::render(QStringLiteral("power"), Qt::black, {size, size});
    ASSERT_FALSE(icon.isNull());

    QImage filled(size, size, QImage::Format_ARGB32_Premultiplied);
    filled.fill(Qt::transparent);
    {
        QPainter painter(&filled);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(SymbolOutline::path(QStringLiteral("power"), size), Qt::black);
    }

    int drawn = 0;
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool inIcon = qAlpha(icon.pixel(x, y)) > 127;
            drawn += inIcon ? 1 : 0;
            differing += inIcon != (qAlpha(filled.pixel(x, y)) > 127) ? 1 : 0;
        }
    }
    ASSERT_GT(drawn, 200);
    EXPECT_LT(differing, drawn / 20);
}

TEST(SymbolOutline, UnknownSymbolsHaveNoOutline)
{
    EXPECT_TRUE(SymbolOutline::path(QStringLiteral("no.such.symbol"), 46).isEmpty());
}
