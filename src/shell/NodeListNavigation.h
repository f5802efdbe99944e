#pragma once

#include "NodeListRows.h"

#include <QList>

// How the keyboard walks the node list, as lists and trees do on every desktop: one row is
// current, the arrow keys move it and open or close its group, Enter and Space act on it.
namespace NodeListNavigation {

// What a key does at the current row.
struct Step {
    enum class Action {
        // Not a key of the list: it goes on to the window (Tab, shortcuts).
        unhandled,
        // A key of the list with nothing to do here, such as Up on the first row.
        stay,
        moveTo,
        toggle,
        pick,
    };

    Action action = Action::unhandled;
    // The row moved to, whose group opens or closes, or that is picked.
    int row = -1;

    bool operator==(const Step &) const = default;
};

// Up and Down move by one row, Home and End to the first and last row. Right opens a closed
// group and moves from an open one to its first node; Left closes an open group and moves from
// a node to its group. Enter, Return and Space pick the row. With Ctrl, Alt or Meta held no
// key is the list's.
Step step(const QList<NodeListRow> &rows, int current, int key, Qt::KeyboardModifiers modifiers);

// The row that is current after the rows changed from `before` to `after`: the same row while
// it is listed; else the group row of a node row that went; else the nearest row of `before`
// that is still listed, below it first; else the first row. -1 when no row is left.
int currentAfter(const QList<NodeListRow> &before, int current, const QList<NodeListRow> &after);

} // namespace NodeListNavigation
