/*
 * Turns a key press at the current row into a Step, and finds where the current row lands after
 * the rows are rebuilt. step drops keys with Ctrl, Alt or Meta and any current row out of range,
 * lets ListNavigation::moved handle the keys it moves by, and only then handles Right, Left and
 * the pick keys through the helpers below. currentAfter and Left match rows by isSameRow, so a row
 * is found again even when its index or its looks changed.
 */
#include "NodeListNavigation.h"

#include "core/ListNavigation.h"

#include <algorithm>

namespace NodeListNavigation {

namespace {

using Action = Step::Action;
using Kind = NodeListRules::RowKind;

int lastRow(const QList<NodeListRow> &rows)
{
    return static_cast<int>(rows.size()) - 1;
}

// Linear search by isSameRow rather than by every field, so a rebuilt row whose badge or title
// changed still matches; -1 when it is not listed.
int indexOf(const QList<NodeListRow> &rows, const NodeListRow &row)
{
    const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                    [&](const NodeListRow &other) { return other.isSameRow(row); });
    return found == rows.cend() ? -1 : static_cast<int>(found - rows.cbegin());
}

// Only kind and groupId are set, which is all isSameRow compares for a group row.
NodeListRow groupRowOf(const NodeListRow &row)
{
    NodeListRow group;
    group.kind = Kind::group;
    group.groupId = row.groupId;
    return group;
}

Step moveTo(int row)
{
    return {Action::moveTo, row};
}

Step stay()
{
    return {Action::stay, -1};
}

Step right(const QList<NodeListRow> &rows, int current)
{
    const NodeListRow &row = rows[current];
    if (row.kind != Kind::group || !row.showsToggle)
        return stay();
    if (!row.isExpanded)
        return {Action::toggle, current};
    // Bounds check first; an open group with no nodes, or one at the end of the list, stays put.
    const bool hasNodeRow = current < lastRow(rows) && rows[current + 1].kind == Kind::node;
    return hasNodeRow ? moveTo(current + 1) : stay();
}

Step left(const QList<NodeListRow> &rows, int current)
{
    const NodeListRow &row = rows[current];
    // Should the group row not be found, the row is -1, which the model's setCurrentRow ignores.
    if (row.kind == Kind::node)
        return moveTo(indexOf(rows, groupRowOf(row)));
    // A group of one node has no toggle, so Left on it stays.
    return row.isExpanded && row.showsToggle ? Step{Action::toggle, current} : stay();
}

// The nearest row of `before` from `current` on, in the direction `by`, that `after` lists.
int nearestListed(const QList<NodeListRow> &before, int current, int by,
                  const QList<NodeListRow> &after)
{
    // Starts one past `current`: with current 3 and by 1 on six rows, rows 4 and 5 are tried.
    for (int row = current + by; row >= 0 && row < before.size(); row += by) {
        const int found = indexOf(after, before[row]);
        if (found >= 0)
            return found;
    }
    return -1;
}

} // namespace

Step step(const QList<NodeListRow> &rows, int current, int key, Qt::KeyboardModifiers modifiers)
{
    // An empty Step is unhandled, so the key goes on to the window.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // With no rows lastRow is -1, so every current row is out of range here.
    if (current < 0 || current > lastRow(rows))
        return {};
    if (const std::optional<int> row =
            ListNavigation::moved(static_cast<int>(rows.size()), current, key, modifiers))
        return *row == current ? stay() : moveTo(*row);
    switch (key) {
    case Qt::Key_Right:
        return right(rows, current);
    case Qt::Key_Left:
        return left(rows, current);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return {Action::pick, current};
    default:
        return {};
    }
}

int currentAfter(const QList<NodeListRow> &before, int current, const QList<NodeListRow> &after)
{
    if (after.isEmpty())
        return -1;
    if (current < 0 || current >= before.size())
        return 0;
    const NodeListRow &row = before[current];
    // For a group row the second candidate is the same row again; for a node row whose group
    // closed, it finds the group.
    for (const NodeListRow &candidate : {row, groupRowOf(row)}) {
        const int found = indexOf(after, candidate);
        if (found >= 0)
            return found;
    }
    // Below first, then above.
    for (const int by : {1, -1}) {
        const int found = nearestListed(before, current, by, after);
        if (found >= 0)
            return found;
    }
    // None of the old rows survived: the first row.
    return 0;
}

} // namespace NodeListNavigation
