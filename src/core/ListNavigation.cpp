/*
 * Maps a navigation key to the row it moves to in a list, refusing modified keys and a current row
 * outside the list.
 */
#include "ListNavigation.h"

#include <algorithm>

namespace ListNavigation {

std::optional<int> moved(int count, int current, int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    if (current < 0 || current >= count)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Up:
        return std::max(current - 1, 0);
    case Qt::Key_Down:
        // With count 5 and current 4, Down stays at 4.
        return std::min(current + 1, count - 1);
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return count - 1;
    default:
        return std::nullopt;
    }
}

} // namespace ListNavigation
