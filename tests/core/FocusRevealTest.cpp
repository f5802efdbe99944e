/*
 * Checks FocusReveal::revealedContentY, which scrolls the content just far enough to show an
 * item's span with a margin of 8 on each side, and never past either end of the content.
 */
#include "core/FocusReveal.h"

#include <gtest/gtest.h>

// A view 600 high over content 1500 high; the span is an item's top and bottom in the content.
TEST(FocusReveal, TheContentMovesTheLeastThatShowsTheSpanWithItsMargin)
{
    // For example, a span from 780 to 820 seen from 200 needs 820 + 8 - 600 = 228; a span at 1460
    // to 1500 would need 908, which is clamped to 1500 - 600 = 900.
    struct Case {
        const char *what;
        qreal contentY;
        qreal top;
        qreal bottom;
        qreal revealed;
    };
    // clang-format off
    const Case cases[] = {
        {"already in view",                  200,  300,  340,  200},
        {"in view up to the margin",         200,  208,  792,  200},
        {"above, cut at the top",            200,  190,  230,  182},
        {"far above",                        900,  100,  140,   92},
        {"at the content's top",             900,    4,   44,    0},
        {"below, cut at the bottom",         200,  780,  820,  228},
        {"far below",                          0, 1200, 1240,  648},
        {"at the content's end",               0, 1460, 1500,  900},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(FocusReveal::revealedContentY(c.contentY, 600, 1500, c.top, c.bottom), c.revealed)
            << c.what;
}

// Even a span that the margin would push beyond the view's edge leaves the offset at 0 when the
// content is 400 high.
TEST(FocusReveal, ContentShorterThanTheViewNeverScrolls)
{
    EXPECT_EQ(FocusReveal::revealedContentY(0, 600, 400, 360, 398), 0);
    EXPECT_EQ(FocusReveal::revealedContentY(0, 600, 400, 2, 40), 0);
}
