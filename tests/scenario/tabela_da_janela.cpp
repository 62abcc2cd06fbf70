/*
 * Serves the --layout request from the windows' static tables alone: the arguments pick one of the
 * four tables by name, and its rows go to standard output. Nothing here needs an application
 * object or a toolkit, so a runner can call it before it sets either up.
 */
#include "tabela_da_janela.h"

#include <iostream>
#include <string>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/tabela.h"

namespace roteiro {

namespace {

const ui::Tabela* tabelaDe(const std::string& janela)
{
    for (const ui::Tabela* t : {&TForm1::tabela(), &TForm2::tabela(), &TForm3::tabela(), &TForm4::tabela()})
        if (janela == t->nome) return t;
    return nullptr;
}

void imprime(const ui::Tabela& t)
{
    std::cout << t.nome << " Form - ";
    if (t.primeiraPosicao) std::cout << t.primeiraPosicao->x << ' ' << t.primeiraPosicao->y;
    else std::cout << "- -";
    std::cout << ' ' << t.largura << ' ' << t.altura << " \"" << t.titulo << "\"\n";
    for (const ui::Linha& l : t.linhas) {
        const plat::Rect& r = l.retangulo;
        // A row without a parent belongs directly to the window, so the window's own name is
        // printed in the parent column.
        std::cout << l.nome << ' ' << ui::nomeDoTipo(l.tipo) << ' ' << (l.pai != nullptr ? l.pai : t.nome) << ' '
                  << r.left << ' ' << r.top << ' ' << r.width << ' ' << r.height << " \"" << l.texto << "\"\n";
    }
    std::cout.flush();
}

}  // namespace

std::optional<int> imprimeTabelaPedida(int argc, char* argv[])
{
    if (argc < 2 || std::string(argv[1]) != "--layout") return std::nullopt;
    // A missing or surplus argument is handled like an unknown name: each leaves t null and ends
    // in the usage line.
    const ui::Tabela* t = argc == 3 ? tabelaDe(argv[2]) : nullptr;
    if (t == nullptr) {
        std::cerr << "usage: scenario_runner --layout Form1|Form2|Form3|Form4\n";
        return 2;
    }
    imprime(*t);
    return 0;
}

}  // namespace roteiro
