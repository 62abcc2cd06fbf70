// Which captions of a window must fit in the user's language, and in how
// many pixels: the rule is written once here, over the window tables, and
// each desktop's fit check gives it its own way of measuring a text in a
// control's font. The windows' layouts were drawn for the Portuguese
// captions; a translation must fit the same places, never move them.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/textos.h"
#include "model/idioma.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/sob_demanda.h"
#include "ui/tabela.h"

namespace dados {

enum class Onde {
    Legenda,         // a static text's, label's or button's caption
    TituloDoGrupo,   // a group box's or radio group's title
    ItemDoGrupo,     // one item of a radio group
    TextoDoCalculo,  // what calcula writes into a result label, with a figure
};

struct Exigencia {
    std::string controle;   // the row's name
    ui::Tipo tipo;          // and kind
    Onde onde;
    std::string portugues;  // as the table or calcula writes it
    std::string mostrado;   // the same in the language in force
    int largura;            // the widest it may be, in pixels at 96 dpi
    std::string porque;     // where that width comes from, for a failure's message
};

// A text's width in the font the named control of the window draws it in
// (a radio group's items may have another than its title), at 96 dpi, with
// the letters at their own spacing: a desktop that squeezes a caption into
// its place does not make a translation fit.
using Mede = std::function<int(const std::string& controle, Onde onde, const std::string& texto)>;

// A group's title stands inside its frame, clear of both corners.
inline constexpr int kFolgaDoTitulo = 8;

// The figure calcula's words are measured with: as wide as calcula writes one.
inline constexpr const char* kFiguraDeMedida = "1234,5";

// Which labels calcula writes its words into, and which words.
struct TextoDoCalculo {
    const char* rotulo;
    const char* texto;
};
inline constexpr TextoDoCalculo kTextosDoCalculo[] = {
    {"Label28", engine::textos::kLimiteDaSwrNoTx}, {"Label27", engine::textos::kMaximoOpc1},
    {"Label1", engine::textos::kMaximoOpc2},       {"Label26", engine::textos::kMaximoOpc2},
    {"Label8", engine::textos::kInfinita},         {"Label18", engine::textos::kInfinita},
    {"Label10", engine::textos::kInfinita},        {"Label14", engine::textos::kEirpNula},
};

namespace detalhe {

inline std::string comFigura(std::string texto)
{
    const std::size_t onde = texto.find("%s");
    if (onde != std::string::npos) texto.replace(onde, 2, kFiguraDeMedida);
    return texto;
}

// The room a label has on its line: from its left edge to the first
// control of the same parent that starts to its right on that line, or to
// the parent's right edge.
inline int espacoNaLinha(const ui::Tabela& tabela, const ui::Linha& rotulo)
{
    int fim = tabela.largura;
    for (const ui::Linha& l : tabela.linhas) {
        if (rotulo.pai != nullptr && std::string(l.nome) == rotulo.pai) fim = l.retangulo.width;
    }
    const plat::Rect& r = rotulo.retangulo;
    for (const ui::Linha& l : tabela.linhas) {
        if (&l == &rotulo || (l.pai == nullptr) != (rotulo.pai == nullptr)) continue;
        if (l.pai != nullptr && std::string(l.pai) != rotulo.pai) continue;
        const plat::Rect& o = l.retangulo;
        const bool naLinha = o.top < r.top + r.height && r.top < o.top + o.height;
        if (naLinha && o.left > r.left) fim = std::min(fim, o.left);
    }
    return fim - r.left;
}

inline const ui::Linha* linhaDe(const ui::Tabela& tabela, const char* nome)
{
    for (const ui::Linha& l : tabela.linhas)
        if (std::string(l.nome) == nome) return &l;
    return nullptr;
}

}  // namespace detalhe

// Every caption of the window that the user reads in his language, with the
// width it may take:
// - a static text, label or button: its rectangle's width, or the
//   Portuguese caption's own width where that is wider already;
// - a group's title: the group's width less kFolgaDoTitulo on each side;
// - a radio group's item: the widest Portuguese item of the same group;
// - calcula's words in a result label: the room on the label's line, or the
//   Portuguese words' own width where those are wider already.
// Not a field's text (a number), a cable's name, an address or a version,
// which read the same in every language.
inline std::vector<Exigencia> exigencias(const ui::Tabela& tabela, const Mede& mede)
{
    std::vector<Exigencia> e;
    for (const ui::Linha& l : tabela.linhas) {
        const std::string mostrado = ui::textoMostrado(l, l.texto);
        const bool traduzivel = l.traduzido && !l.texto.empty() && l.texto != l.nome;
        switch (l.tipo) {
        case ui::Tipo::Texto:
        case ui::Tipo::Rotulo:
        case ui::Tipo::Botao:
            if (traduzivel) {
                const int propria = mede(l.nome, Onde::Legenda, l.texto);
                const bool excede = propria > l.retangulo.width;
                e.push_back({l.nome, l.tipo, Onde::Legenda, l.texto, mostrado, std::max(propria, l.retangulo.width),
                             excede ? "the Portuguese caption's own width" : "its rectangle's width"});
            }
            break;
        case ui::Tipo::Quadro:
        case ui::Tipo::GrupoDeOpcoes:
            if (traduzivel)
                e.push_back({l.nome, l.tipo, Onde::TituloDoGrupo, l.texto, mostrado,
                             l.retangulo.width - 2 * kFolgaDoTitulo, "the group's width less its corners"});
            if (l.tipo == ui::Tipo::GrupoDeOpcoes && l.traduzido) {
                int maisLargo = 0;
                for (const std::string& item : l.itens) maisLargo = std::max(maisLargo, mede(l.nome, Onde::ItemDoGrupo, item));
                for (const std::string& item : l.itens)
                    e.push_back({l.nome, l.tipo, Onde::ItemDoGrupo, item, ui::textoMostrado(l, item), maisLargo,
                                 "the widest Portuguese item of the group"});
            }
            break;
        case ui::Tipo::Campo:
        case ui::Tipo::Painel:
        case ui::Tipo::Lista: break;
        }
    }
    for (const TextoDoCalculo& t : kTextosDoCalculo) {
        const ui::Linha* l = detalhe::linhaDe(tabela, t.rotulo);
        if (l == nullptr) continue;
        const std::string portugues = detalhe::comFigura(t.texto);
        const int propria = mede(l->nome, Onde::TextoDoCalculo, portugues);
        const int espaco = detalhe::espacoNaLinha(tabela, *l);
        e.push_back({l->nome, l->tipo, Onde::TextoDoCalculo, portugues, detalhe::comFigura(model::traduz(t.texto)),
                     std::max(propria, espaco),
                     propria > espaco ? "the Portuguese words' own width" : "the room on the label's line"});
    }
    return e;
}

// The program's four windows, each with its table; the three made when
// first opened are made now.
struct Janela {
    const ui::Tabela* tabela;
    plat::Form* form;
};

inline std::vector<Janela> janelas()
{
    return {{&TForm1::tabela(), Form1},
            {&TForm2::tabela(), &ui::criadaSePreciso(Form2)},
            {&TForm3::tabela(), &ui::criadaSePreciso(Form3)},
            {&TForm4::tabela(), &ui::criadaSePreciso(Form4)}};
}

}  // namespace dados
