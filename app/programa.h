#pragma once

// Start-up of the Linux program, shared with its scenario runner and the
// tests that drive the real windows.

#include "app/janelas.h"
#include "app/partida.h"

class QApplication;

namespace app {

// Application-wide settings made before any window exists: the Qt back end,
// the title from the program file, the font, the icon, then what every
// program shares (preparaPrograma).
void preparaAplicacao(QApplication& aplicacao, const char* caminhoDoPrograma);

}  // namespace app
