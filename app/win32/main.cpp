// The Windows program: the four windows on the Win32 API, one message loop.

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/linha_de_comando.h"
#include "app/win32/catalogos.h"
#include "app/win32/em_execucao.h"
#include "app/win32/programa.h"
#include "app/win32/sai_ao_pintar.h"
#include "platform/application.h"
#include "platform/win32/text.h"

namespace {

// The arguments after the program's name, in UTF-8, as the C runtime split
// them for a wide entry point: the shell's own splitter would load the
// shell's library at every start.
std::vector<std::string> argumentosDaLinha()
{
    std::vector<std::string> lidos;
    for (int i = 1; i < __argc && __wargv != nullptr && __wargv[i] != nullptr; ++i)
        lidos.push_back(plat::win32::narrow(__wargv[i]));
    return lidos;
}

// A program without a console tells the usage text in a message box.
void mostraUso(const std::string& antes, UINT icone)
{
    const std::string texto = antes + app::textoDeUso("vatrel");
    MessageBoxW(nullptr, plat::win32::wide(texto).c_str(),
                plat::win32::wide(plat::Application::instance().title()).c_str(), MB_OK | icone);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instancia, HINSTANCE, LPWSTR, int comoMostrar)
{
    app::preparaAplicacao(instancia, comoMostrar);
    const app::PedidoDaLinha pedido = app::leLinhaDeComando(argumentosDaLinha());
    if (!pedido.erro.empty()) {
        mostraUso("vatrel: " + pedido.erro + "\n\n", MB_ICONERROR);
        return 2;
    }
    if (pedido.ajuda) {
        mostraUso("", MB_ICONINFORMATION);
        return 0;
    }
    app::usaCatalogo(app::idiomaEscolhido(pedido.idioma));
    // Held until the program ends, when the system closes it. Another copy
    // of the program running holds it too: that is no error.
    CreateMutexW(nullptr, FALSE, VATREL_MUTEX_EM_EXECUCAO);
    app::Etapas etapas;
    etapas.antesDeMostrar = app::saiAoPintarSePedido;
    return app::executa(etapas);
}
