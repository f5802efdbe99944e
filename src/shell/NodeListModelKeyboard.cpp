#include "NodeListModel.h"
#include "NodeListNavigation.h"

void NodeListModel::setCurrentRow(int row)
{
    if (row < 0 || row >= m_rows.size() || row == m_current)
        return;
    m_current = row;
    emit currentRowChanged();
}

bool NodeListModel::keyPressed(int key, int modifiers)
{
    using Action = NodeListNavigation::Step::Action;
    const NodeListNavigation::Step step =
        NodeListNavigation::step(m_rows, m_current, key, Qt::KeyboardModifiers(modifiers));
    switch (step.action) {
    case Action::unhandled:
        return false;
    case Action::stay:
        break;
    case Action::moveTo:
        setCurrentRow(step.row);
        break;
    case Action::toggle:
        toggleExpanded(m_rows[step.row].groupId);
        break;
    case Action::pick:
        select(step.row);
        break;
    }
    return true;
}

// After rows came or went, the view's own current row may stand elsewhere (after a reset, or
// when the current row itself went): the view hears the current row again even when its number
// stayed.
void NodeListModel::followCurrentRow(int current, bool rowsMoved)
{
    if (current == m_current && !rowsMoved)
        return;
    m_current = current;
    emit currentRowChanged();
}
