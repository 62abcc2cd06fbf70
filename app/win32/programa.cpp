/*
 * Readies the Win32 back end, title and font before any window exists.
 */
#include "app/win32/programa.h"

#include <string>

#include "app/win32/recursos.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/win32/text.h"
#include "platform/win32/toolkit.h"

namespace app {

namespace {

std::string caminhoDoPrograma()
{
    std::wstring caminho(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, caminho.data(), static_cast<DWORD>(caminho.size()));
        if (n == 0) return "vatrel";
        // A result equal to the buffer size means a cut path: with 260 characters, a path of 300
        // returns 260, so the buffer grows to 520 and the call repeats.
        if (n < caminho.size()) {
            caminho.resize(n);
            return plat::win32::narrow(caminho);
        }
        caminho.resize(caminho.size() * 2);
    }
}

}  // namespace

void preparaAplicacao(HINSTANCE instancia, int comoMostrar)
{
    plat::win32::install(instancia, VATREL_ICONE_PRINCIPAL, comoMostrar);
    plat::Application::instance().setTitleFromProgramPath(caminhoDoPrograma());
    // The face and size the layouts were drawn with: 8 points at 96 dpi.
    plat::setProgramFont({"MS Sans Serif", 11});
    // Needs the back end installed above, since it reads the decimal separator through
    // plat::toolkit().
    preparaPrograma();
}

}  // namespace app
