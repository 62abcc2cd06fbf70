// Plays a scenario script against the real windows on Qt's offscreen
// platform and prints the transcript: the lines of show and dump, and
// "error: ...", "beep" and "open URL" as they happen.
//
//   scenario_runner FILE     (or the script on standard input for "-" or none)
//   scenario_runner --layout FormN   (prints the window's table; see tabela_da_janela.h)
//
// Exit status 0 after the whole script; 2, with a message on standard error,
// for a script it cannot read or understand.

#include <QApplication>
#include <optional>

#include "app/programa.h"
#include "execucao.h"
#include "tabela_da_janela.h"
#include "tests/ambiente_qt.h"

int main(int argc, char* argv[])
{
    if (const auto estado = roteiro::imprimeTabelaPedida(argc, argv)) return *estado;
    fixaAmbienteQt();
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    std::optional<QApplication> aplicacao;
    return roteiro::executaScript(argc, argv, [&] {
        aplicacao.emplace(qtArgc, qtArgv);
        app::preparaAplicacao(*aplicacao, "vatrel");
    });
}
