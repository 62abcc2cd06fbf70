#pragma once

// The Windows back end, on the plain Win32 API: what the program's start-up
// and its test runners call.

#include <windows.h>

#include <functional>

#include "platform/application.h"

namespace plat::win32 {

// Makes this back end the one in use: registers the window classes (forms
// carry the icon resource iconId of the program file) and remembers how the
// program was asked to show its main window (WinMain's nCmdShow).
void install(HINSTANCE instance, int iconId, int showCommand);

// Runs the program's messages until the main window closes; returns the
// exit status it closed with.
int runMessageLoop();

// What runs when the system announces that the user's regional settings
// changed.
void onRegionalSettingsChange(std::function<void()> handler);

// The desktop's error box, beep and web opener.
SystemServices services();

// For the back end itself.
int startupShowCommand();
void regionalSettingsChanged();

}  // namespace plat::win32
