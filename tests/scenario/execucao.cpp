#include "execucao.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "app/partida.h"
#include "model/textos_numericos.h"
#include "platform/back_end.h"
#include "roteiro.h"

namespace roteiro {

namespace {

// Whether the script could not be read (rather than having ended): a
// directory opens like a file but gives a read error at once.
bool erroDeLeitura(const std::istream& entrada, bool daEntradaPadrao)
{
    return entrada.bad() || (daEntradaPadrao && std::ferror(stdin));
}

// Plays every line of the script on the windows; the runner's exit status.
int tocaScript(std::istream& entrada, bool daEntradaPadrao, const std::string& nomeDoScript)
{
    int numero = 0;
    try {
        for (std::string linha; std::getline(entrada, linha);) {
            ++numero;
            executaLinha(linha);
        }
    } catch (const ScriptInvalido& e) {
        std::cerr << "line " << numero << ": " << e.what() << '\n';
        return 2;
    } catch (const FimDaExecucao&) {
    }
    if (erroDeLeitura(entrada, daEntradaPadrao)) {
        std::cerr << "cannot read " << nomeDoScript << " after line " << numero << '\n';
        return 2;
    }
    return 0;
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
    // Transcripts are written with the decimal comma, whatever the user's.
    model::defineSeparadorDecimal(",");
    app::Etapas etapas;
    etapas.conduz = [&] {
        plat::toolkit().input().processEvents();
        return tocaScript(entrada, daEntradaPadrao, nomeDoScript);
    };
    return app::executa(etapas);
}

}  // namespace roteiro
