#pragma once

// What assistive tools see of the Qt Quick items. Qt 6.4 reports every item as enabled and
// knows no busy or expanded state; the items' faces installed here add the effective enabled
// state (a disabled item takes no action either), the focus on the one focused item of a shown
// window, and the role and states of `AccessibleState`, and name each action once.
namespace AccessibleItems {

// Gives every accessible Qt Quick item of the process that face; once is enough.
void install();

} // namespace AccessibleItems
