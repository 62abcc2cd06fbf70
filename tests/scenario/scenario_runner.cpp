// Plays a scenario script against the real windows on Qt's offscreen
// platform and prints the transcript: the lines of show and dump, and
// "error: ...", "beep" and "open URL" as they happen.
//
//   scenario_runner FILE     (or the script on standard input for "-" or none)
//
// Exit status 0 after the whole script; 2, with a message on standard error,
// for a script it cannot read or understand.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/programa.h"
#include "model/textos_numericos.h"
#include "roteiro.h"
#include "tests/ambiente_qt.h"
#include "ui/Unit1.h"

namespace {

// Whether the script could not be read (rather than having ended): a
// directory opens like a file but gives a read error at once.
bool erroDeLeitura(const std::istream& entrada, bool daEntradaPadrao)
{
    return entrada.bad() || (daEntradaPadrao && std::ferror(stdin));
}

}  // namespace

int main(int argc, char* argv[])
{
    fixaAmbienteQt();
    const std::string arquivo = argc > 1 ? argv[1] : "-";
    const bool daEntradaPadrao = arquivo == "-";
    const std::string nomeDoScript = daEntradaPadrao ? "standard input" : arquivo;
    std::ifstream entradaArquivo;
    if (!daEntradaPadrao) entradaArquivo.open(arquivo, std::ios::binary);
    std::istream& entrada = daEntradaPadrao ? std::cin : entradaArquivo;
    // A script that does not open, or opens but cannot be read (a directory),
    // is refused before the windows are made.
    const bool aberto = daEntradaPadrao || entradaArquivo.is_open();
    if (aberto) entrada.peek();
    if (!aberto || erroDeLeitura(entrada, daEntradaPadrao)) {
        std::cerr << "cannot read " << nomeDoScript << '\n';
        return 2;
    }

    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication aplicacao(qtArgc, qtArgv);
    app::preparaAplicacao(aplicacao, "vatrel");
    roteiro::instalaGravadores([](const std::string& linha) {
        std::cout << linha << '\n';
        std::cout.flush();
    });
    model::defineSeparadorDecimal(",");
    app::criaJanelas();
    Form1->setVisible(true);
    QCoreApplication::processEvents();

    int resultado = 0;
    int numero = 0;
    try {
        for (std::string linha; std::getline(entrada, linha);) {
            ++numero;
            roteiro::executaLinha(linha);
        }
    } catch (const roteiro::ScriptInvalido& e) {
        std::cerr << "line " << numero << ": " << e.what() << '\n';
        resultado = 2;
    } catch (const roteiro::FimDaExecucao&) {
    }
    if (resultado == 0 && erroDeLeitura(entrada, daEntradaPadrao)) {
        std::cerr << "cannot read " << nomeDoScript << " after line " << numero << '\n';
        resultado = 2;
    }
    app::destroiJanelas();
    return resultado;
}
