#include "ui/construcao.h"

#include <algorithm>
#include <stdexcept>

#include "model/idioma.h"

namespace ui {

namespace {

// Searches only the rows already built, so a parent placed after its child raises just as a
// missing one does.
plat::Control& paiDe(plat::Form& janela, const Linha& linha, const std::vector<Construido>& feitos,
                     const Tabela& tabela)
{
    if (linha.pai == nullptr) return janela;
    // Parents come before their children, so the parent is among the rows
    // already built.
    for (std::size_t i = 0; i < feitos.size(); ++i)
        if (std::string(tabela.linhas[i].nome) == linha.pai) return comoControle(feitos[i]);
    throw std::logic_error(std::string("no parent ") + linha.pai + " before " + tabela.nome + "." + linha.nome);
}

void posiciona(plat::Control& c, const plat::Rect& r) { c.place(r.left, r.top, r.width, r.height); }

std::vector<std::string> itensMostrados(const Linha& linha)
{
    std::vector<std::string> itens;
    for (const std::string& item : linha.itens) itens.push_back(textoMostrado(linha, item));
    return itens;
}

// The control of the row's kind, created on its parent, named and placed,
// its captions in the user's language.
Construido cria(plat::Control& pai, const Linha& linha)
{
    const std::string texto = textoMostrado(linha, linha.texto);
    const auto comNome = [&](auto* c) -> Construido {
        c->setName(linha.nome);
        posiciona(*c, linha.retangulo);
        return c;
    };
    switch (linha.tipo) {
    case Tipo::Campo: {
        auto* e = new plat::Edit(pai);
        comNome(e);
        e->setInitialText(linha.texto);
        return e;
    }
    case Tipo::Texto: return comNome(new plat::StaticText(pai, texto));
    case Tipo::Rotulo: return comNome(new plat::Label(pai, texto, linha.aspecto.negrito));
    case Tipo::Painel: return comNome(new plat::Panel(pai, linha.aspecto.chanfroRebaixado));
    case Tipo::Quadro: return comNome(new plat::GroupBox(pai, texto));
    case Tipo::GrupoDeOpcoes: {
        auto* g = new plat::RadioGroup(pai, texto, itensMostrados(linha));
        comNome(g);
        if (!linha.itens.empty()) g->setItemIndex(0);
        return g;
    }
    case Tipo::Lista: {
        auto* l = new plat::ComboBox(pai, itensMostrados(linha));
        comNome(l);
        if (!linha.texto.empty()) l->setInitialText(linha.texto);
        return l;
    }
    case Tipo::Botao: {
        auto* b = new plat::SpeedButton(pai, texto);
        comNome(b);
        if (linha.teclaDeAcesso != 0) b->setAccessKey(teclaMostrada(linha));
        return b;
    }
    }
    throw std::logic_error(std::string("no kind for ") + linha.nome);
}

void daAspecto(const Construido& feito, const Linha& linha)
{
    plat::Control& c = comoControle(feito);
    if (!linha.dica.empty()) c.setHint(dicaMostrada(linha));
    if (linha.aspecto.fundo) std::get<plat::Panel*>(feito)->setBackground(*linha.aspecto.fundo);
    if (linha.aspecto.corDoTexto) c.setTextColour(*linha.aspecto.corDoTexto);
    if (linha.aspecto.sublinhado) c.setUnderline(true);
}

// Numbers need not be contiguous, only their order counts: rows numbered 3, 0, 1 give the third
// row, then the first, and the second is left out. Rows sharing a number come in no guaranteed
// order.
void daOrdemTab(plat::Form& janela, const Tabela& tabela, const std::vector<Construido>& feitos)
{
    std::vector<std::pair<int, plat::Control*>> comOrdem;
    for (std::size_t i = 0; i < feitos.size(); ++i)
        if (tabela.linhas[i].ordemTab > 0) comOrdem.emplace_back(tabela.linhas[i].ordemTab, &comoControle(feitos[i]));
    if (comOrdem.empty()) return;
    std::sort(comOrdem.begin(), comOrdem.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<plat::Control*> ordem;
    for (const auto& [_, c] : comOrdem) ordem.push_back(c);
    janela.setTabOrder(ordem);
}

}  // namespace

// Keeps a reference to the table, not a copy, so the table must outlive this object.
Construida::Construida(const Tabela& tabela, std::vector<Construido> controles)
    : tabela_(tabela), controles_(std::move(controles))
{
}

// If two rows share a name, the earlier one is returned.
const Construido& Construida::porNome(const std::string& nome) const
{
    for (std::size_t i = 0; i < controles_.size(); ++i)
        if (tabela_.linhas[i].nome == nome) return controles_[i];
    throw std::logic_error("no control " + std::string(tabela_.nome) + "." + nome);
}

Construida constroi(plat::Form& janela, const Tabela& tabela)
{
    janela.setName(tabela.nome);
    janela.setCaption(model::traduz(tabela.titulo));
    janela.setClientSize(tabela.largura, tabela.altura);
    if (tabela.primeiraPosicao) janela.placeOnFirstShow(tabela.primeiraPosicao->x, tabela.primeiraPosicao->y);
    if (tabela.fechaComEsc) janela.setClosesOnEscape(true);

    std::vector<Construido> feitos;
    feitos.reserve(tabela.linhas.size());
    for (const Linha& linha : tabela.linhas) {
        const Construido feito = cria(paiDe(janela, linha, feitos, tabela), linha);
        daAspecto(feito, linha);
        if (linha.membro != nullptr) linha.membro(janela, feito);
        feitos.push_back(feito);
    }
    daOrdemTab(janela, tabela, feitos);
    return Construida(tabela, std::move(feitos));
}

}  // namespace ui
