#include "ui/acessibilidade.h"

#include <algorithm>

namespace ui {

namespace {

// Several captions read one after another, a pause between them.
std::string emSequencia(const std::vector<std::string>& legendas, std::string (*forma)(const std::string&))
{
    std::string frase;
    for (const std::string& legenda : legendas) {
        const std::string parte = forma(legenda);
        if (parte.empty()) continue;
        if (!frase.empty()) frase += ", ";
        frase += parte;
    }
    return frase;
}

std::vector<std::string> legendasDe(const std::vector<const plat::Control*>& controles)
{
    std::vector<std::string> legendas;
    for (const plat::Control* c : controles) legendas.push_back(c->caption());
    return legendas;
}

// A source's caption: the control's as it shows now, or the item of a radio
// group as its row gives it.
std::string legendaDa(const Construida& construida, const Fonte& fonte)
{
    if (fonte.item < 0) return construida.controle(fonte.nome).caption();
    for (const Linha& linha : construida.tabela().linhas)
        if (std::string(linha.nome) == fonte.nome) return linha.itens.at(static_cast<std::size_t>(fonte.item));
    return {};
}

void descreve(const Leitor::Descrito& d)
{
    d.campo->setAccessibleDescription(emSequencia(legendasDe(d.legendas), formaFalada));
}

}  // namespace

std::string formaFalada(const std::string& legenda)
{
    std::string falada;
    bool branco = false;
    for (const char ch : legenda) {
        if (ch == ' ') {
            branco = true;
            continue;
        }
        if (branco && !falada.empty()) falada += ' ';
        branco = false;
        falada += ch;
    }
    return falada;
}

std::string formaDeNome(const std::string& legenda)
{
    std::string nome = formaFalada(legenda);
    if (!nome.empty() && (nome.back() == ':' || nome.back() == '=')) nome.pop_back();
    while (!nome.empty() && nome.back() == ' ') nome.pop_back();
    return nome;
}

Leitor tornaLegivel(plat::Form& janela, const Construida& construida)
{
    Leitor leitor;
    janela.setAccessibleName(formaDeNome(janela.caption()));
    const std::vector<Linha>& linhas = construida.tabela().linhas;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const Leitura& leitura = linhas[i].leitura;
        plat::Control& controle = comoControle(construida.daLinha(i));
        if (!leitura.nome.empty()) {
            std::vector<std::string> nomes;
            for (const Fonte& f : leitura.nome) nomes.push_back(legendaDa(construida, f));
            controle.setAccessibleName(emSequencia(nomes, formaDeNome));
        }
        if (!leitura.descricao.empty()) {
            Leitor::Descrito d{&controle, {}};
            for (const char* nome : leitura.descricao) d.legendas.push_back(&construida.controle(nome));
            descreve(d);
            leitor.descritos_.push_back(std::move(d));
        }
        if (leitura.lidoCom != nullptr)
            std::get<plat::Label*>(construida.daLinha(i))->readWith(construida.controle(leitura.lidoCom));
    }
    return leitor;
}

void Leitor::legendaMudou(const plat::Control& legenda) const
{
    for (const Descrito& d : descritos_)
        if (std::find(d.legendas.begin(), d.legendas.end(), &legenda) != d.legendas.end()) descreve(d);
}

}  // namespace ui
