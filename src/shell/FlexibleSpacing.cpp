/*
 * Gives each spacer whose minimum exceeds the equal share its minimum, and shares the rest again
 * until nothing changes. It then rounds the running sum down to whole points. The setters
 * recompute the lengths and announce them only when the result differs.
 */
#include "FlexibleSpacing.h"

#include <cmath>

namespace {

// Equal shares of `room`, each at least its minimum.
QList<double> equalShares(double room, const QList<double> &minimums)
{
    QList<double> lengths(minimums.size(), -1);
    qsizetype open = minimums.size();
    bool settled = false;
    // Each pass fixes any spacer whose minimum beats the current share. Room 100 with minimums
    // {10, 60, 0} gives 33.3 each, fixes 60, then shares 40 as 20 each: {20, 60, 20}.
    while (!settled && open > 0) {
        settled = true;
        const double each = room / static_cast<double>(open);
        for (qsizetype index = 0; index < minimums.size(); ++index) {
            if (lengths[index] < 0 && minimums[index] > each) {
                lengths[index] = minimums[index];
                room -= minimums[index];
                --open;
                settled = false;
            }
        }
    }
    // When every spacer is fixed, open is 0 and the division is skipped.
    const double each = open > 0 ? room / static_cast<double>(open) : 0;
    for (double &length : lengths) {
        if (length < 0)
            length = each;
    }
    return lengths;
}

} // namespace

QList<double> FlexibleSpacing::share(double room, const QList<double> &minimums)
{
    QList<double> lengths = equalShares(room, minimums);
    // Whole points that add up as the exact shares do.
    double end = 0;
    double roundedEnd = 0;
    for (double &length : lengths) {
        end += length;
        // Flooring the running total, not each length, keeps the errors from adding up: {2.5, 2.5,
        // 2.5} reaches 2, 5 and 7, giving {2, 3, 2}.
        const double next = std::floor(end);
        length = next - roundedEnd;
        roundedEnd = next;
    }
    return lengths;
}

void FlexibleSpacing::setRoom(double room)
{
    if (room == m_room)
        return;
    m_room = room;
    emit roomChanged();
    update();
}

void FlexibleSpacing::setMinimums(const QList<double> &minimums)
{
    if (minimums == m_minimums)
        return;
    m_minimums = minimums;
    emit minimumsChanged();
    update();
}

void FlexibleSpacing::update()
{
    QList<double> lengths = share(m_room, m_minimums);
    if (lengths == m_lengths)
        return;
    m_lengths = std::move(lengths);
    emit lengthsChanged();
}
