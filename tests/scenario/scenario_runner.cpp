// Plays a scenario script against the real windows on Qt's offscreen
// platform and prints the transcript: the lines of show and dump, and
// "error: ...", "beep" and "open URL" as they happen.
//
//   scenario_runner FILE     (or the script on standard input for "-" or none)

#include <QApplication>
#include <QCoreApplication>
#include <fstream>
#include <iostream>
#include <string>

#include "app/programa.h"
#include "model/textos_numericos.h"
#include "roteiro.h"
#include "tests/ambiente_qt.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[])
{
    fixaAmbienteQt();
    const std::string arquivo = argc > 1 ? argv[1] : "-";
    std::ifstream entradaArquivo;
    if (arquivo != "-") {
        entradaArquivo.open(arquivo, std::ios::binary);
        if (!entradaArquivo) {
            std::cerr << "cannot read " << arquivo << '\n';
            return 2;
        }
    }
    std::istream& entrada = arquivo == "-" ? std::cin : entradaArquivo;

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
    Form1->show();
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
    app::destroiJanelas();
    return resultado;
}
