#pragma once

// The real main window for the tests that look at it on Windows: made and
// shown as the program shows it, but without taking the activation from
// whatever runs beside the test, with the decimal comma the tests' figures
// are written in; everything it does on showing done.
#include <windows.h>

#include "app/win32/programa.h"
#include "model/textos_numericos.h"
#include "platform/back_end.h"
#include "ui/Unit1.h"

inline void mostraJanelaPrincipal()
{
    app::preparaAplicacao(GetModuleHandleW(nullptr), SW_SHOWNOACTIVATE);
    model::defineSeparadorDecimal(",");
    app::criaJanelas();
    Form1->setVisible(true);
    plat::toolkit().input().processEvents();
}
