/*
 * Checks ListNavigation::moved, which gives the row a key selects in a list of count rows, or
 * nullopt when the key is not handled. Up and Down move by one and stop at the ends, and Home and
 * End jump to row 0 and count − 1. The keypad and Shift modifiers still move, while Ctrl, Alt,
 * Meta, other keys, a current row outside 0..count−1 and an empty list give no row.
 */
#include "core/ListNavigation.h"

#include <gtest/gtest.h>

TEST(ListNavigation, TheArrowsHomeAndEndMoveWithinTheListAndStopAtItsEnds)
{
    const struct {
        const char *name;
        int count;
        int current;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<int> row;
    } cases[] = {
        {"Down", 10, 3, Qt::Key_Down, {}, 4},
        {"Up", 10, 3, Qt::Key_Up, {}, 2},
        {"Home", 10, 3, Qt::Key_Home, {}, 0},
        {"End", 10, 3, Qt::Key_End, {}, 9},
        {"Up on the first row", 10, 0, Qt::Key_Up, {}, 0},
        {"Down on the last row", 10, 9, Qt::Key_Down, {}, 9},
        {"a single row", 1, 0, Qt::Key_End, {}, 0},
        {"keypad Down", 10, 3, Qt::Key_Down, Qt::KeypadModifier, 4},
        {"Shift+Down", 10, 3, Qt::Key_Down, Qt::ShiftModifier, 4},
        {"Ctrl+Down", 10, 3, Qt::Key_Down, Qt::ControlModifier, std::nullopt},
        {"Alt+Up", 10, 3, Qt::Key_Up, Qt::AltModifier, std::nullopt},
        {"Meta+End", 10, 3, Qt::Key_End, Qt::MetaModifier, std::nullopt},
        {"Space", 10, 3, Qt::Key_Space, {}, std::nullopt},
        {"Tab", 10, 3, Qt::Key_Tab, {}, std::nullopt},
        {"Right", 10, 3, Qt::Key_Right, {}, std::nullopt},
        {"no current row", 10, -1, Qt::Key_Down, {}, std::nullopt},
        {"a current row past the end", 10, 10, Qt::Key_Up, {}, std::nullopt},
        {"no rows", 0, 0, Qt::Key_Home, {}, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListNavigation::moved(c.count, c.current, c.key, c.modifiers), c.row);
    }
}
