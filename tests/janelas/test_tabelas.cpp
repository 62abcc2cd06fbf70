// The four windows against their tables: each row holds together (unique
// names, parents first, a tab order without gaps, readings that name rows of
// the same table), and the real windows are what their rows say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/programa.h"
#include "engine/janela_calculo.h"
#include "janelas_reais.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/sob_demanda.h"
#include "ui/tabela.h"

namespace {

// The tests below walk this one list, so a table added here is checked by them all; its window
// must then be added to janelaDe too, or the lookup there gives null.
std::vector<const ui::Tabela*> tabelas()
{
    return {&TForm1::tabela(), &TForm2::tabela(), &TForm3::tabela(), &TForm4::tabela()};
}

plat::Form* janelaDe(const ui::Tabela& t)
{
    // The list is built whole before the first comparison, so each call passes Form2, Form3 and
    // Form4 through criadaSePreciso even when Form1 is the match. Form1 is taken as it stands and
    // must already be open.
    for (plat::Form* f : std::vector<plat::Form*>{Form1, &ui::criadaSePreciso(Form2), &ui::criadaSePreciso(Form3),
                                                  &ui::criadaSePreciso(Form4)})
        if (f->name() == t.nome) return f;
    // No window bears the table's name; the caller asserts on this before using the pointer.
    return nullptr;
}

// A type_info object lasts until the program ends, so handing out a reference is sound.
const std::type_info& tipoDe(ui::Tipo tipo)
{
    switch (tipo) {
    case ui::Tipo::Campo: return typeid(plat::Edit);
    case ui::Tipo::Texto: return typeid(plat::StaticText);
    case ui::Tipo::Rotulo: return typeid(plat::Label);
    case ui::Tipo::Painel: return typeid(plat::Panel);
    case ui::Tipo::Quadro: return typeid(plat::GroupBox);
    case ui::Tipo::GrupoDeOpcoes: return typeid(plat::RadioGroup);
    case ui::Tipo::Lista: return typeid(plat::ComboBox);
    case ui::Tipo::Botao: return typeid(plat::SpeedButton);
    }
    // Reached by a value without a case above. No control has type void, so the comparison with
    // the real control fails instead of passing unnoticed.
    return typeid(void);
}

TEST(Tabela, EachTableHoldsTogether)
{
    for (const ui::Tabela* t : tabelas()) {
        SCOPED_TRACE(t->nome);
        std::set<std::string> vistos;
        std::vector<int> ordens;
        // Names enter vistos as the rows are walked, so the parent check sees just the rows up to
        // this one, and order matters as well as existence.
        for (const ui::Linha& l : t->linhas) {
            SCOPED_TRACE(l.nome);
            EXPECT_TRUE(vistos.insert(l.nome).second) << "a second row of that name";
            if (l.pai != nullptr) {
                EXPECT_TRUE(vistos.count(l.pai)) << "its parent's row does not come before it";
            }
            // Zero or less means the row has no place in the tab order.
            if (l.ordemTab > 0) ordens.push_back(l.ordemTab);
        }
        std::sort(ordens.begin(), ordens.end());
        // Sorted, the orders must read 1, 2, 3 and so on. With 1, 2, 2, 4 the third fails (2
        // against 3); with 1, 3 the second does (3 against 2).
        for (std::size_t i = 0; i < ordens.size(); ++i) EXPECT_EQ(ordens[i], static_cast<int>(i) + 1);
        // A second pass, because a reading may name a row further down and vistos is complete only
        // now.
        for (const ui::Linha& l : t->linhas) {
            SCOPED_TRACE(l.nome);
            for (const ui::Fonte& f : l.leitura.nome) EXPECT_TRUE(vistos.count(f.nome)) << f.nome;
            for (const char* d : l.leitura.descricao) EXPECT_TRUE(vistos.count(d)) << d;
            if (l.leitura.lidoCom != nullptr) {
                EXPECT_TRUE(vistos.count(l.leitura.lidoCom)) << l.leitura.lidoCom;
                EXPECT_EQ(l.tipo, ui::Tipo::Rotulo) << "only a label is read with a caption";
            }
        }
    }
}

// The speed buttons' access keys: the letters the README and the manual
// pages list, each a letter of its button's caption, none shared within a
// window, and no caption or item of a window with an "&", which a desktop
// would read as one more access key.
TEST(Tabela, AccessKeysAreLettersOfTheirButtonsAndNeverShared)
{
    const struct {
        const ui::Tabela* tabela;
        const char* botao;
        char tecla;
    } esperadas[] = {
        {&TForm1::tabela(), "SpeedButton1", 'J'},
        {&TForm1::tabela(), "SpeedButton2", 'S'},
        {&TForm2::tabela(), "SpeedButton1", 'C'},
        {&TForm2::tabela(), "SpeedButton2", 'A'},
    };
    // Counted over all tables: the list above proves that the expected keys exist, and the total
    // proves that there are no others.
    int comTecla = 0;
    for (const ui::Tabela* t : tabelas()) {
        SCOPED_TRACE(t->nome);
        // A fresh set per table, so two windows may use the same letter.
        std::set<char> teclas;
        for (const ui::Linha& l : t->linhas) {
            SCOPED_TRACE(l.nome);
            EXPECT_EQ(l.texto.find('&'), std::string::npos);
            for (const std::string& item : l.itens) EXPECT_EQ(item.find('&'), std::string::npos) << item;
            if (l.teclaDeAcesso == 0) continue;
            ++comTecla;
            EXPECT_EQ(l.tipo, ui::Tipo::Botao);
            // Upper case makes "j" and "J" clash. The cast matters because toupper is undefined
            // for a negative char, which a byte of an accented letter can be.
            const char maiuscula = static_cast<char>(std::toupper(static_cast<unsigned char>(l.teclaDeAcesso)));
            EXPECT_TRUE(teclas.insert(maiuscula).second) << "a second button with " << l.teclaDeAcesso;
            std::string legenda = l.texto;
            for (char& c : legenda) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_NE(legenda.find(maiuscula), std::string::npos) << "not a letter of \"" << l.texto << "\"";
        }
    }
    EXPECT_EQ(comTecla, 4);
    for (const auto& e : esperadas) {
        const auto& linhas = e.tabela->linhas;
        const auto l = std::find_if(linhas.begin(), linhas.end(), [&](const ui::Linha& x) {
            // Compared as a string, by characters; two plain char pointers would be compared by
            // address.
            return std::string(x.nome) == e.botao;
        });
        ASSERT_NE(l, linhas.end()) << e.tabela->nome << "." << e.botao;
        EXPECT_EQ(l->teclaDeAcesso, e.tecla) << e.tabela->nome << "." << e.botao;
    }
    // Escape closes the help and about windows only.
    EXPECT_FALSE(TForm1::tabela().fechaComEsc);
    EXPECT_FALSE(TForm2::tabela().fechaComEsc);
    EXPECT_TRUE(TForm3::tabela().fechaComEsc);
    EXPECT_TRUE(TForm4::tabela().fechaComEsc);
}

// The windows are opened once for the whole suite, so what one test changes in them is still there
// for the next.
class JanelasConstruidas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(abreJanelasReais()); }
    static void TearDownTestSuite() { app::destroiJanelas(); }
};

TEST_F(JanelasConstruidas, EachRowIsAControlOfItsKindOnItsParentAtItsPlace)
{
    for (const ui::Tabela* t : tabelas()) {
        SCOPED_TRACE(t->nome);
        plat::Form* janela = janelaDe(*t);
        ASSERT_NE(janela, nullptr);
        EXPECT_EQ(janela->caption(), t->titulo);
        for (const ui::Linha& l : t->linhas) {
            SCOPED_TRACE(l.nome);
            const plat::Control* c = janela->find(l.nome);
            ASSERT_NE(c, nullptr);
            // The exact dynamic type is compared, so a class derived from the expected one would
            // fail too.
            EXPECT_EQ(typeid(*c), tipoDe(l.tipo));
            // A row without a parent sits directly on the window, whose name is the table's.
            EXPECT_EQ(c->parent()->name(), l.pai != nullptr ? l.pai : t->nome);
            const plat::Rect r = c->rect();
            EXPECT_EQ(r.left, l.retangulo.left);
            EXPECT_EQ(r.top, l.retangulo.top);
            // Captions size themselves to their text; the rest keep the
            // layout's size.
            if (l.tipo != ui::Tipo::Texto && l.tipo != ui::Tipo::Rotulo) {
                EXPECT_EQ(r.width, l.retangulo.width);
                EXPECT_EQ(r.height, l.retangulo.height);
            }
        }
    }
}

TEST_F(JanelasConstruidas, EachResultGoesToTheLabelTheEngineNames)
{
    for (const engine::Rotulo r : engine::todosOsRotulos()) {
        const std::string nome = engine::nomeDoRotulo(r);
        // Each mark carries its label's own name, so a result sent to another label leaves the
        // wrong caption on this one.
        Form1->defineLegenda(r, "marca " + nome);
        EXPECT_EQ(Form1->find(nome)->caption(), "marca " + nome);
    }
    // Recalculates after the last check, since the marks are written into windows that outlive
    // this test.
    Form1->calcula();
}

}  // namespace
