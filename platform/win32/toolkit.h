#pragma once

// The Windows back end, on the plain Win32 API: what the program's start-up
// and its test runners call.

#include <windows.h>

#include "platform/application.h"

namespace plat::win32 {

// Makes this back end the one in use: registers the window classes (forms
// carry the icon resource iconId of the program file) and remembers how the
// program was asked to show its main window (WinMain's nCmdShow).
void install(HINSTANCE instance, int iconId, int showCommand);

// The desktop's error box, beep and web opener.
SystemServices services();

// For the back end itself.
int startupShowCommand();
void regionalSettingsChanged();

}  // namespace plat::win32
