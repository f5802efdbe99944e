#pragma once

#include <Qt>
#include <optional>

// How the arrow keys walk a list that is one Tab stop, as lists do on every desktop.
namespace ListNavigation {

// The row of a list of `count` rows that Up, Down, Home or End moves to from row `current`: by
// one row, or to the first or the last. The moves stop at the ends, where the row stays
// `current`. Nothing for any other key, with Ctrl, Alt or Meta held, or without a current row.
std::optional<int> moved(int count, int current, int key, Qt::KeyboardModifiers modifiers);

} // namespace ListNavigation
