// Every caption of the four windows fits where the layout puts it, in the
// program's own language and in each one whose catalogue the program file
// carries: measured in the program's font at 96 dpi, as the Windows back end
// measures it ("MS Sans Serif", 8 points, Wine's metrics under Wine), a text,
// a label or a radio item ends before the next control to its right on its
// line and inside its parent; a button's caption and a group's title fit
// their width. The back end sizes a caption to its text, so one that did not
// fit would run under its neighbour or past its parent's edge.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/programa.h"
#include "model/catalogo_mo.h"
#include "model/catalogos_embutidos.h"
#include "model/idioma.h"
#include "platform/back_end.h"
#include "platform/win32/internal.h"
#include "platform/win32/text.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/tabela.h"

namespace {

using ui::Linha;
using ui::Tabela;
using ui::Tipo;

SIZE tamanho(const std::string& texto, bool negrito = false)
{
    return plat::win32::textExtent(plat::win32::wide(texto), plat::win32::programFont(96, negrito, false));
}
int largura(const std::string& texto, bool negrito = false) { return tamanho(texto, negrito).cx; }

// Where a radio item's caption starts, right of its item's left edge: the
// system's mark (13 pixels at 96 dpi) and the gap after it.
constexpr int kAntesDoTextoDoItem = 17;
// A button's caption keeps this much of its width free on each side for
// its edge; a group's title starts this far in and keeps as much after it.
constexpr int kMargemDoBotao = 3;
constexpr int kMargemDoTitulo = 8;

struct Legenda {
    std::string texto;
    plat::Rect onde;  // in its parent's coordinates, the text's own size
};

// The captions a row shows in the language in force, where they stand.
std::vector<Legenda> legendasDe(const Linha& linha)
{
    const plat::Rect& r = linha.retangulo;
    std::vector<Legenda> legendas;
    if ((linha.tipo == Tipo::Texto || linha.tipo == Tipo::Rotulo) && !linha.texto.empty() &&
        linha.texto != linha.nome) {
        // Drawn from the top of its rectangle, one line.
        const std::string texto = ui::textoMostrado(linha, linha.texto);
        const SIZE t = tamanho(texto, linha.aspecto.negrito);
        legendas.push_back({texto, {r.left, r.top, t.cx, t.cy}});
    }
    if (linha.tipo == Tipo::GrupoDeOpcoes && !linha.itens.empty()) {
        const int alturaDoTitulo = tamanho("0").cy;
        const auto lugares =
            plat::radioItemPlaces(r.width, r.height, alturaDoTitulo, static_cast<int>(linha.itens.size()));
        for (std::size_t i = 0; i < lugares.size(); ++i) {
            const std::string texto = ui::textoMostrado(linha, linha.itens[i]);
            const plat::Rect& l = lugares[i];
            legendas.push_back({texto, {r.left + l.left + kAntesDoTextoDoItem,
                                        r.top + l.top + (l.height - alturaDoTitulo) / 2, largura(texto),
                                        alturaDoTitulo}});
        }
    }
    return legendas;
}

bool mesmaLinha(const plat::Rect& a, const plat::Rect& b)
{
    return a.top < b.top + b.height && b.top < a.top + a.height;
}

// What does not fit in table TABELA, in the language in force, one line each.
std::vector<std::string> naoCabem(const Tabela& tabela)
{
    std::vector<std::string> faltas;
    const auto larguraDoPai = [&tabela](const char* pai) {
        if (pai == nullptr) return tabela.largura;
        for (const Linha& l : tabela.linhas)
            if (std::string(l.nome) == pai) return l.retangulo.width;
        return 0;
    };
    for (const Linha& linha : tabela.linhas) {
        const std::string onde = std::string(tabela.nome) + "." + linha.nome;
        if (linha.tipo == Tipo::Botao) {
            const std::string texto = ui::textoMostrado(linha, linha.texto);
            if (largura(texto) > linha.retangulo.width - 2 * kMargemDoBotao)
                faltas.push_back(onde + ": \"" + texto + "\" is wider than its button");
        }
        if ((linha.tipo == Tipo::Quadro || linha.tipo == Tipo::GrupoDeOpcoes) && !linha.texto.empty()) {
            const std::string texto = ui::textoMostrado(linha, linha.texto);
            if (largura(texto) > linha.retangulo.width - 2 * kMargemDoTitulo)
                faltas.push_back(onde + ": the title \"" + texto + "\" is wider than its group");
        }
        for (const Legenda& legenda : legendasDe(linha)) {
            const int fim = legenda.onde.left + legenda.onde.width;
            if (fim > larguraDoPai(linha.pai))
                faltas.push_back(onde + ": \"" + legenda.texto + "\" runs past its parent's edge");
            for (const Linha& vizinho : tabela.linhas) {
                const plat::Rect& v = vizinho.retangulo;
                const bool irmao = (vizinho.pai == nullptr) == (linha.pai == nullptr) &&
                                   (linha.pai == nullptr || std::string(vizinho.pai) == linha.pai);
                if (&vizinho == &linha || !irmao || v.left <= legenda.onde.left ||
                    !mesmaLinha(v, legenda.onde) || fim <= v.left)
                    continue;
                faltas.push_back(onde + ": \"" + legenda.texto + "\" ends at " + std::to_string(fim) + ", under " +
                                 vizinho.nome + " from " + std::to_string(v.left));
            }
        }
    }
    return faltas;
}

class LegendasCabem : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { app::preparaAplicacao(GetModuleHandleW(nullptr), SW_HIDE); }
    void TearDown() override { model::defineTradutor({}); }
};

TEST_P(LegendasCabem, EmCadaJanela)
{
    const std::string idioma = GetParam();
    std::optional<model::CatalogoMo> catalogo;
    if (idioma != "pt") {
        const auto bytes = model::catalogoEmbutido(idioma);
        ASSERT_TRUE(bytes);
        catalogo = model::CatalogoMo::le(*bytes);
        ASSERT_TRUE(catalogo);
        model::defineTradutor([&catalogo](const char* texto) { return catalogo->procura(texto); });
    }
    for (const Tabela* tabela : {&TForm1::tabela(), &TForm2::tabela(), &TForm3::tabela(), &TForm4::tabela()})
        for (const std::string& falta : naoCabem(*tabela)) ADD_FAILURE() << idioma << ": " << falta;
}

std::vector<std::string> idiomas()
{
    std::vector<std::string> todos{"pt"};
    for (const std::string& i : model::idiomasEmbutidos()) todos.push_back(i);
    return todos;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, LegendasCabem, testing::ValuesIn(idiomas()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
