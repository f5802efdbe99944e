// The sheets over one window open one at a time, in the order they were asked for.
#include "shell/SheetTurn.h"

#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<SheetTurn> ask(QWindow &window)
{
    auto turn = std::make_unique<SheetTurn>();
    turn->setWindow(&window);
    turn->setWanted(true);
    return turn;
}

} // namespace

TEST(SheetTurnTest, EachSheetWaitsForTheOnesAskedForBefore)
{
    QWindow window;
    const auto first = ask(window);
    const auto second = ask(window);
    const auto third = ask(window);
    EXPECT_TRUE(first->granted());
    EXPECT_FALSE(second->granted());
    EXPECT_FALSE(third->granted());

    first->setWanted(false);
    EXPECT_FALSE(first->granted());
    EXPECT_TRUE(second->granted());
    EXPECT_FALSE(third->granted());

    // Asked for again, it waits behind the one that waited already.
    first->setWanted(true);
    second->setWanted(false);
    EXPECT_TRUE(third->granted());
    EXPECT_FALSE(first->granted());
}

TEST(SheetTurnTest, ASheetThatGoesPassesItsTurnOn)
{
    QWindow window;
    auto open = ask(window);
    auto waiting = ask(window);
    const auto last = ask(window);
    waiting.reset();
    open.reset();
    EXPECT_TRUE(last->granted());
}

TEST(SheetTurnTest, SheetsOfOtherWindowsDoNotWait)
{
    QWindow one;
    QWindow other;
    const auto first = ask(one);
    const auto second = ask(other);
    EXPECT_TRUE(first->granted());
    EXPECT_TRUE(second->granted());

    // Moved to the window whose sheet is open, it waits there.
    second->setWindow(&one);
    EXPECT_FALSE(second->granted());
}
