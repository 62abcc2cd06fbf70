// Plays a scenario script against the real Win32 windows and prints the
// transcript, byte for byte as the runner on Linux does: the lines of show
// and dump, and "error: ...", "beep" and "open URL" as they happen.
//
//   scenario_runner FILE     (or the script on standard input for "-" or none)
//   scenario_runner --layout FormN   (prints the window's table; see tabela_da_janela.h)
//
// Exit status 0 after the whole script; 2, with a message on standard error,
// for a script it cannot read or understand.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "app/win32/programa.h"
#include "execucao.h"
#include "tabela_da_janela.h"

int main(int argc, char* argv[])
{
    // Lines end in "\n" alone, and a script's bytes are read as they are.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    if (const auto estado = roteiro::imprimeTabelaPedida(argc, argv)) return *estado;
    return roteiro::executaScript(argc, argv, [] { app::preparaAplicacao(GetModuleHandleW(nullptr), SW_SHOWNORMAL); });
}
