#pragma once

// What assistive tools see of the program's windows: only what is shown. Qt 6.4 lists every
// window among the program's, shown or not, with its title, its objects and the object that
// last had its focus. The faces installed here leave a window that is not shown out of the
// program's windows, and give it no name, no objects and no focus.
namespace AccessibleWindows {

// Gives the application and every Qt Quick window of the process that face; once is enough.
void install();

} // namespace AccessibleWindows
