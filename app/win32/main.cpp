// The Windows program: the four windows on the Win32 API, one message loop.

#include <windows.h>

#include "app/win32/programa.h"
#include "app/win32/sai_ao_pintar.h"

int WINAPI WinMain(HINSTANCE instancia, HINSTANCE, LPSTR, int comoMostrar)
{
    app::preparaAplicacao(instancia, comoMostrar);
    app::Etapas etapas;
    etapas.antesDeMostrar = app::saiAoPintarSePedido;
    return app::executa(etapas);
}
