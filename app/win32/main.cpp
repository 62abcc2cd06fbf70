// The Windows program: the four windows on the Win32 API, one message loop.

#include <windows.h>

#include "app/win32/em_execucao.h"
#include "app/win32/programa.h"
#include "app/win32/sai_ao_pintar.h"

int WINAPI WinMain(HINSTANCE instancia, HINSTANCE, LPSTR, int comoMostrar)
{
    // Held until the program ends, when the system closes it. Another copy
    // of the program running holds it too: that is no error.
    CreateMutexW(nullptr, FALSE, VATREL_MUTEX_EM_EXECUCAO);
    app::preparaAplicacao(instancia, comoMostrar);
    app::Etapas etapas;
    etapas.antesDeMostrar = app::saiAoPintarSePedido;
    return app::executa(etapas);
}
