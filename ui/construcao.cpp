#include "ui/construcao.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <algorithm>

namespace ui {

namespace {

template <typename W>
W* nomeia(W* w, const char* nome, int l, int t, int wd, int h)
{
    w->setObjectName(nome);
    plat::place(w, l, t, wd, h);
    return w;
}

// Our font runs a few per cent wider than the one the layout was drawn with
// on some long lines; letters set slightly closer keep such a caption within
// the width the layout gives it, so nothing beside it is overlapped or clipped.
void cabeNaLarguraDoProjeto(QWidget* w, int larguraDoProjeto)
{
    const int largura = w->sizeHint().width();
    if (largura <= larguraDoProjeto || largura <= 0) return;
    QFont fonte = w->font();
    fonte.setLetterSpacing(QFont::PercentageSpacing, std::max(94.0, 100.0 * larguraDoProjeto / largura));
    w->setFont(fonte);
}

}  // namespace

plat::Edit* novoEdit(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& texto)
{
    auto* e = nomeia(new plat::Edit(pai), nome, l, t, w, h);
    e->setInitialText(texto);
    return e;
}

plat::StaticText* novoTexto(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& legenda,
                            const std::string& dica)
{
    auto* s = nomeia(new plat::StaticText(pai, legenda), nome, l, t, w, h);
    cabeNaLarguraDoProjeto(s, w);
    s->resize(s->sizeHint().width(), h);
    if (!dica.empty()) plat::setHint(s, dica);
    return s;
}

plat::Label* novoRotulo(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& legenda,
                        bool negrito)
{
    // A label sizes itself to its caption; the layout gives its corner.
    auto* r = nomeia(new plat::Label(pai, legenda, negrito), nome, l, t, w, h);
    r->adjustSize();
    return r;
}

plat::Panel* novoPainel(QWidget* pai, const char* nome, int l, int t, int w, int h, bool visivel,
                        bool chanfroRebaixado)
{
    auto* p = nomeia(new plat::Panel(pai, chanfroRebaixado), nome, l, t, w, h);
    p->setVisible(visivel);
    return p;
}

plat::GroupBox* novoQuadro(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& titulo)
{
    return nomeia(new plat::GroupBox(pai, titulo), nome, l, t, w, h);
}

plat::RadioGroup* novoGrupoOpcoes(QWidget* pai, const char* nome, int l, int t, int w, int h,
                                  const std::string& titulo, const std::vector<std::string>& itens)
{
    auto* g = nomeia(new plat::RadioGroup(pai, titulo, itens), nome, l, t, w, h);
    if (!itens.empty()) g->setItemIndex(0);
    return g;
}

plat::SpeedButton* novoBotao(QWidget* pai, const char* nome, int l, int t, int w, int h, const std::string& legenda)
{
    return nomeia(new plat::SpeedButton(pai, legenda), nome, l, t, w, h);
}

void defineCorDoTexto(QWidget* w, int vermelho, int verde, int azul)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(vermelho, verde, azul));
    w->setPalette(p);
}

void ordemTabulacao(const std::vector<QWidget*>& ordem)
{
    for (std::size_t i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

}  // namespace ui
