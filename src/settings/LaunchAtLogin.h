#pragma once

// Opening the program by itself at login. No state is kept here: the login item is the record.
namespace LaunchAtLogin {

// Registers or unregisters the program's login item unless it is already in the asked state.
// A failure is only logged, as one line.
void setEnabled(bool enabled);

} // namespace LaunchAtLogin
