/*
 * Builds a window in one pass over its table: the window's own settings first, then for each row
 * the parent is looked up, the control made, its look applied and the window's member filled. The
 * list of controls built so far grows in step with the rows, so one index serves both, and the
 * parent lookup, the tab order and the later search by name all rely on that. A missing parent or
 * name raises std::logic_error.
 */
#include "ui/construcao.h"

#include <algorithm>
#include <stdexcept>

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

// The control of the row's kind, created on its parent, named and placed.
Construido cria(plat::Control& pai, const Linha& linha)
{
    // Hands back the pointer with its own type inside the variant, which the later std::get calls
    // depend on.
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
    case Tipo::Texto: return comNome(new plat::StaticText(pai, linha.texto));
    case Tipo::Rotulo: return comNome(new plat::Label(pai, linha.texto, linha.aspecto.negrito));
    case Tipo::Painel: return comNome(new plat::Panel(pai, linha.aspecto.chanfroRebaixado));
    case Tipo::Quadro: return comNome(new plat::GroupBox(pai, linha.texto));
    case Tipo::GrupoDeOpcoes: {
        auto* g = new plat::RadioGroup(pai, linha.texto, linha.itens);
        comNome(g);
        // Starts with the first item checked; an empty group has no item to check.
        if (!linha.itens.empty()) g->setItemIndex(0);
        return g;
    }
    case Tipo::Lista: {
        auto* l = new plat::ComboBox(pai, linha.itens);
        comNome(l);
        if (!linha.texto.empty()) l->setInitialText(linha.texto);
        return l;
    }
    case Tipo::Botao: {
        auto* b = new plat::SpeedButton(pai, linha.texto);
        comNome(b);
        if (linha.teclaDeAcesso != 0) b->setAccessKey(linha.teclaDeAcesso);
        return b;
    }
    }
    // Reached only when tipo holds none of the enumerators.
    throw std::logic_error(std::string("no kind for ") + linha.nome);
}

void daAspecto(const Construido& feito, const Linha& linha)
{
    plat::Control& c = comoControle(feito);
    if (!linha.dica.empty()) c.setHint(linha.dica);
    // A background on a row that is not a panel raises std::bad_variant_access here.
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
    janela.setCaption(tabela.titulo);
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
    // Waits until the loop ends because the order may name any row's control.
    daOrdemTab(janela, tabela, feitos);
    return Construida(tabela, std::move(feitos));
}

}  // namespace ui
