#pragma once

// Start-up of the Windows program, shared with its scenario runner and the
// tests that drive the real windows.

#include <windows.h>

#include "app/janelas.h"
#include "app/partida.h"

namespace app {

// Application-wide settings made before any window exists: the Win32 back
// end with the program icon and how the main window is to be shown, the
// title from the program file, the font, then what every program shares
// (preparaPrograma).
void preparaAplicacao(HINSTANCE instancia, int comoMostrar);

}  // namespace app
