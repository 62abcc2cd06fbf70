// What a screen reader is told of each control when the windows open, from
// nomes_acessiveis.tsv (compiled in): one list for the checks of both
// desktops.
#pragma once

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "nomes_acessiveis_dados.h"

namespace dados {

struct NomeAcessivel {
    std::string nome;
    std::string descricao;
};

namespace detalhe {

inline std::vector<std::string> camposDaLinha(const std::string& linha)
{
    std::vector<std::string> campos;
    std::string::size_type inicio = 0;
    for (;;) {
        const auto tab = linha.find('\t', inicio);
        campos.push_back(linha.substr(inicio, tab - inicio));
        if (tab == std::string::npos) return campos;
        inicio = tab + 1;
    }
}

// "Form1.Edit1" to its name and description.
inline std::map<std::string, NomeAcessivel> leTabela()
{
    std::map<std::string, NomeAcessivel> tabela;
    std::istringstream linhas(kNomesAcessiveisTsv);
    std::string linha;
    while (std::getline(linhas, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        const auto c = camposDaLinha(linha);
        if (c.size() != 4) throw std::runtime_error("nomes_acessiveis.tsv: not four fields in: " + linha);
        tabela[c[0] + "." + c[1]] = {c[2], c[3]};
    }
    return tabela;
}

}  // namespace detalhe

// The name and description of control CONTROLE of window JANELA (a window's
// own title under its own name: "Form1", "Form1").
inline const NomeAcessivel& nomeAcessivel(const std::string& janela, const std::string& controle)
{
    static const std::map<std::string, NomeAcessivel> tabela = detalhe::leTabela();
    const auto achado = tabela.find(janela + "." + controle);
    if (achado == tabela.end()) throw std::runtime_error("nomes_acessiveis.tsv has no " + janela + "." + controle);
    return achado->second;
}

}  // namespace dados
