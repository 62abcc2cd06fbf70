#include "ui/acessibilidade.h"

#include <algorithm>
#include <cstddef>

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
        if (std::string(linha.nome) == fonte.nome)
            return textoMostrado(linha, linha.itens.at(static_cast<std::size_t>(fonte.item)));
    return {};
}

// Whether a later caption ends with this one as words of its own: a unit
// ("/ 1") that a note repeats after its figure ("Deve ser maior que 1 / 1").
bool repetidaAdiante(const std::string& parte, const std::vector<std::string>& seguintes)
{
    for (const std::string& seguinte : seguintes) {
        if (parte.empty() || seguinte.size() <= parte.size()) continue;
        const std::size_t inicio = seguinte.size() - parte.size();
        if (seguinte.compare(inicio, parte.size(), parte) == 0 && seguinte[inicio - 1] == ' ') return true;
    }
    return false;
}

// A field's unit and notes, each heard once: a unit that a note ends with is
// heard there, beside the figure it belongs to, and not on its own before it.
void descreve(const Leitor::Descrito& d)
{
    std::vector<std::string> faladas;
    for (const std::string& legenda : legendasDe(d.legendas)) faladas.push_back(formaFalada(legenda));
    std::vector<std::string> ouvidas;
    for (std::size_t i = 0; i < faladas.size(); ++i) {
        const std::vector<std::string> seguintes(faladas.begin() + static_cast<std::ptrdiff_t>(i) + 1, faladas.end());
        if (!repetidaAdiante(faladas[i], seguintes)) ouvidas.push_back(faladas[i]);
    }
    d.campo->setAccessibleDescription(emSequencia(ouvidas, formaFalada));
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
