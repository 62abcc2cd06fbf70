#include "ui/construcao.h"

namespace ui {

namespace {

template <typename C>
C* nomeia(C* c, const char* nome, int l, int t, int w, int h)
{
    c->setName(nome);
    c->place(l, t, w, h);
    return c;
}

}  // namespace

plat::Edit* novoEdit(plat::Control& pai, const char* nome, int l, int t, int w, int h, const std::string& texto)
{
    auto* e = nomeia(new plat::Edit(pai), nome, l, t, w, h);
    e->setInitialText(texto);
    return e;
}

plat::StaticText* novoTexto(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                            const std::string& legenda, const std::string& dica)
{
    auto* s = nomeia(new plat::StaticText(pai, legenda), nome, l, t, w, h);
    if (!dica.empty()) s->setHint(dica);
    return s;
}

plat::Label* novoRotulo(plat::Control& pai, const char* nome, int l, int t, int w, int h, const std::string& legenda,
                        bool negrito)
{
    // A label sizes itself to its caption; the layout gives its corner.
    return nomeia(new plat::Label(pai, legenda, negrito), nome, l, t, w, h);
}

plat::Panel* novoPainel(plat::Control& pai, const char* nome, int l, int t, int w, int h, bool visivel,
                        bool chanfroRebaixado)
{
    auto* p = nomeia(new plat::Panel(pai, chanfroRebaixado), nome, l, t, w, h);
    p->setVisible(visivel);
    return p;
}

plat::GroupBox* novoQuadro(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                           const std::string& titulo)
{
    return nomeia(new plat::GroupBox(pai, titulo), nome, l, t, w, h);
}

plat::RadioGroup* novoGrupoOpcoes(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                                  const std::string& titulo, const std::vector<std::string>& itens)
{
    auto* g = nomeia(new plat::RadioGroup(pai, titulo, itens), nome, l, t, w, h);
    if (!itens.empty()) g->setItemIndex(0);
    return g;
}

plat::ComboBox* novaLista(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                          const std::vector<std::string>& itens)
{
    return nomeia(new plat::ComboBox(pai, itens), nome, l, t, w, h);
}

plat::SpeedButton* novoBotao(plat::Control& pai, const char* nome, int l, int t, int w, int h,
                             const std::string& legenda)
{
    return nomeia(new plat::SpeedButton(pai, legenda), nome, l, t, w, h);
}

}  // namespace ui
