// The Windows program: the four windows on the Win32 API, one message loop.

#include <windows.h>

#include <exception>

#include "app/win32/programa.h"
#include "app/win32/sai_ao_pintar.h"
#include "model/aritmetica.h"
#include "platform/win32/toolkit.h"
#include "ui/Unit1.h"

int WINAPI WinMain(HINSTANCE instancia, HINSTANCE, LPSTR, int comoMostrar)
{
    model::preparaAritmetica();
    try {
        app::preparaAplicacao(instancia, comoMostrar);
        app::criaJanelas();
        app::saiAoPintarSePedido();
        Form1->setVisible(true);
        const int resultado = plat::win32::runMessageLoop();
        app::destroiJanelas();
        return resultado;
    } catch (const std::exception& e) {
        // Only the windows' own creation can fail this way, before any
        // event runs: the system refused a window or ran out of memory.
        MessageBoxA(nullptr, e.what(), "vatrel", MB_OK | MB_ICONSTOP);
        return 1;
    }
}
