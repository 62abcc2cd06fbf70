#include "execucao.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/janelas.h"
#include "model/textos_numericos.h"
#include "platform/back_end.h"
#include "roteiro.h"
#include "ui/Unit1.h"

namespace roteiro {

namespace {

// Whether the script could not be read (rather than having ended): a
// directory opens like a file but gives a read error at once.
bool erroDeLeitura(const std::istream& entrada, bool daEntradaPadrao)
{
    return entrada.bad() || (daEntradaPadrao && std::ferror(stdin));
}

}  // namespace

int executaScript(int argc, char* argv[], const std::function<void()>& preparaPrograma)
{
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

    preparaPrograma();
    instalaGravadores([](const std::string& linha) {
        std::cout << linha << '\n';
        std::cout.flush();
    });
    model::defineSeparadorDecimal(",");
    app::criaJanelas();
    Form1->setVisible(true);
    plat::toolkit().input().processEvents();

    int resultado = 0;
    int numero = 0;
    try {
        for (std::string linha; std::getline(entrada, linha);) {
            ++numero;
            executaLinha(linha);
        }
    } catch (const ScriptInvalido& e) {
        std::cerr << "line " << numero << ": " << e.what() << '\n';
        resultado = 2;
    } catch (const FimDaExecucao&) {
    }
    if (resultado == 0 && erroDeLeitura(entrada, daEntradaPadrao)) {
        std::cerr << "cannot read " << nomeDoScript << " after line " << numero << '\n';
        resultado = 2;
    }
    app::destroiJanelas();
    return resultado;
}

}  // namespace roteiro
