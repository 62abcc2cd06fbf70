#pragma once

// Start-up of the Windows program, shared with its scenario runner.

#include <windows.h>

#include "app/janelas.h"

namespace app {

// Application-wide settings made before any window exists: the Win32 back
// end with the program icon and how the main window is to be shown, the
// title from the program file, the font, the decimal separator and its
// re-reading when the user's regional settings change.
void preparaAplicacao(HINSTANCE instancia, int comoMostrar);

// Reads the decimal separator from the user's regional settings.
void leSeparadorDoLocal();

}  // namespace app
