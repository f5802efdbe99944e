/*
 * Tests NodeListNavigation's two functions over hand-built row lists. step maps a key and its
 * modifiers on the current row to a Step. That Step moves to a row, toggles a group, picks a row
 * or stays, or it is a default Step that leaves the key to the window. currentAfter chooses the
 * current row after the list changes, keeping it on the same row when that row remains or falling
 * back to a nearby one.
 */
#include "shell/NodeListNavigation.h"

#include <gtest/gtest.h>

using namespace NodeListNavigation;
using Action = Step::Action;
using Kind = NodeListRules::RowKind;

namespace {

NodeListRow group(const QString &id, bool showsToggle = false, bool isExpanded = false)
{
    NodeListRow row;
    row.kind = Kind::group;
    row.groupId = id;
    row.showsToggle = showsToggle;
    row.isExpanded = isExpanded;
    return row;
}

NodeListRow node(const QString &groupId, const QString &address)
{
    NodeListRow row;
    row.kind = Kind::node;
    row.groupId = groupId;
    row.address = address;
    return row;
}

// France open with two nodes, Germany of one node, the Netherlands closed.
const QList<NodeListRow> &walked()
{
    // Rows by index: 0 is France (open), 1 is bravo, 2 is delta, 3 is Germany, and 4 is the
    // Netherlands (closed).
    static const QList<NodeListRow> rows{group("FR", true, true), node("FR", "bravo"),
                                         node("FR", "delta"), group("DE"), group("NL", true)};
    return rows;
}

QList<NodeListRow> groups(int count)
{
    QList<NodeListRow> rows;
    for (int index = 0; index < count; ++index)
        rows.append(group(QStringLiteral("G%1").arg(index)));
    return rows;
}

} // namespace

TEST(NodeListNavigation, EachKeyMovesOpensClosesOrPicks)
{
    const struct {
        int current;
        int key;
        Qt::KeyboardModifiers modifiers;
        // A stay Step has row -1 and changes no row, while a default Step, written {}, leaves the
        // key untaken.
        Step step;
    } cases[] = {
        {1, Qt::Key_Up, {}, {Action::moveTo, 0}},
        {0, Qt::Key_Up, {}, {Action::stay, -1}},
        {0, Qt::Key_Down, {}, {Action::moveTo, 1}},
        {4, Qt::Key_Down, {}, {Action::stay, -1}},
        {1, Qt::Key_Down, Qt::KeypadModifier, {Action::moveTo, 2}},
        {3, Qt::Key_Home, {}, {Action::moveTo, 0}},
        {0, Qt::Key_Home, {}, {Action::stay, -1}},
        {1, Qt::Key_End, {}, {Action::moveTo, 4}},
        {4, Qt::Key_End, {}, {Action::stay, -1}},
        // Right opens a closed group, and goes from an open one to its first node.
        {4, Qt::Key_Right, {}, {Action::toggle, 4}},
        {0, Qt::Key_Right, {}, {Action::moveTo, 1}},
        {3, Qt::Key_Right, {}, {Action::stay, -1}},
        {2, Qt::Key_Right, {}, {Action::stay, -1}},
        // Left closes an open group, and goes from a node to its group.
        {0, Qt::Key_Left, {}, {Action::toggle, 0}},
        {2, Qt::Key_Left, {}, {Action::moveTo, 0}},
        {4, Qt::Key_Left, {}, {Action::stay, -1}},
        {3, Qt::Key_Left, {}, {Action::stay, -1}},
        {2, Qt::Key_Return, {}, {Action::pick, 2}},
        {3, Qt::Key_Enter, Qt::KeypadModifier, {Action::pick, 3}},
        {4, Qt::Key_Space, {}, {Action::pick, 4}},
        // Tab, shortcuts and other keys are the window's.
        {1, Qt::Key_Tab, {}, {}},
        {1, Qt::Key_Down, Qt::ControlModifier, {}},
        {1, Qt::Key_Space, Qt::AltModifier, {}},
        {1, Qt::Key_F5, {}, {}},
        {1, Qt::Key_A, {}, {}},
    };
    // Germany, row 3, has one node and no toggle, so both Right and Left stay there; a node row
    // also stays on Right.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.current << " key " << Qt::hex << c.key);
        // KeypadModifier leaves the arrows and Enter working, while Control or Alt makes the key
        // untaken, as the table shows.
        const Step step = NodeListNavigation::step(walked(), c.current, c.key, c.modifiers);
        EXPECT_EQ(int(step.action), int(c.step.action));
        EXPECT_EQ(step.row, c.step.row);
    }
}

TEST(NodeListNavigation, NoRowTakesNoKey)
{
    // An empty list with no current row takes no key, not even Space, which picks on a real row.
    EXPECT_EQ(step({}, -1, Qt::Key_Down, {}), Step{});
    EXPECT_EQ(step({}, -1, Qt::Key_Space, {}), Step{});
}

TEST(NodeListNavigation, TheCurrentRowStaysOnItsRowOrGoesToTheNearestOne)
{
    const QList<NodeListRow> closed{group("FR", true), group("DE"), group("NL", true)};
    // In these cases, a group opening above moves the Netherlands from 2 to 4, and closing France
    // sends delta to France's group row 0. A reorder moves Germany from 3 to 1. A removed node
    // falls back to its group, or to row 0 when its group went too. A removed group gives way to
    // the row now at its index, or to the new last row. Shrinking from 20 rows to 10 clamps 14 to
    // 9. When no row survives the result is 0, and an emptied list gives -1.
    const struct {
        const char *change;
        QList<NodeListRow> before;
        QList<NodeListRow> after;
        int current;
        int expected;
    } cases[] = {
        {"nothing changed", walked(), walked(), 3, 3},
        {"a group above opened",
         closed,
         {group("FR", true, true), node("FR", "bravo"), node("FR", "delta"), group("DE"),
          group("NL", true)},
         2,
         4},
        {"the group of the current node closed", walked(), closed, 2, 0},
        {"a reload ordered every group anew",
         walked(),
         {group("NL", true), group("DE"), group("FR", true, true), node("FR", "bravo"),
          node("FR", "delta")},
         3,
         1},
        {"the node of the current row went",
         walked(),
         {group("FR", true, true), node("FR", "delta"), group("DE"), group("NL", true)},
         1,
         0},
        {"the current group went", closed, {group("FR", true), group("NL", true)}, 1, 1},
        {"the last group went", closed, {group("FR", true), group("DE")}, 2, 1},
        {"the page shrank under the current row", groups(20), groups(10), 14, 9},
        {"a node whose group went", walked(), {group("DE"), group("NL", true)}, 1, 0},
        {"no row stayed", closed, groups(3), 2, 0},
        {"the first rows came", {}, closed, -1, 0},
        {"the last rows went", closed, {}, 1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        EXPECT_EQ(currentAfter(c.before, c.current, c.after), c.expected);
    }
}
