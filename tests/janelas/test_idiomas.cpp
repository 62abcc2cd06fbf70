// The four real windows in each language the program carries a catalogue
// for: every translated caption fits where its Portuguese one was drawn (the
// rule of tests/dados/legendas_que_cabem.h, measured as the Qt back end
// measures a caption, in the program's own font), and each button's access
// key is a letter of its translated caption, no two alike in a window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QRadioButton>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/janelas.h"
#include "janelas_reais.h"
#include "model/catalogos_embutidos.h"
#include "model/idioma.h"
#include "platform/qt/caption_sizes.h"
#include "tests/dados/legendas_que_cabem.h"
#include "ui/Unit1.h"

namespace {

using dados::Janela;
using dados::janelas;

QWidget* widgetDe(plat::Form& form, const std::string& nome)
{
    plat::Control* c = form.find(nome);
    return c != nullptr ? plat::qt::widget(*c) : nullptr;
}

// The font a control draws that text in: a radio group's items are
// buttons of their own.
QFont fonteDe(QWidget& w, dados::Onde onde)
{
    const auto itens = w.findChildren<QRadioButton*>();
    QFont f = onde == dados::Onde::ItemDoGrupo && !itens.isEmpty() ? itens.first()->font() : w.font();
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    return f;
}

// A text's width as the back end sizes a caption for it.
int larguraDe(const QFont& fonte, const std::string& texto)
{
    QLabel sonda;
    sonda.setFont(fonte);
    sonda.setTextFormat(Qt::PlainText);
    sonda.setMargin(0);
    sonda.setWordWrap(false);
    sonda.setText(QString::fromStdString(texto));
    return plat::qt::captionSize(sonda).width();
}

std::string maiusculas(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

class Idioma : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(model::usaCatalogoEmbutido(GetParam()));
        ASSERT_TRUE(abreJanelasReais());
        for (const Janela& j : janelas()) j.form->setVisible(true);
    }
    void TearDown() override
    {
        app::destroiJanelas();
        model::defineTradutor({});
    }
};

TEST_P(Idioma, EveryTranslatedCaptionFitsWhereThePortugueseOneWasDrawn)
{
    int medidas = 0;
    int traduzidas = 0;
    for (const Janela& j : janelas()) {
        SCOPED_TRACE(j.tabela->nome);
        const dados::Mede mede = [&j](const std::string& controle, dados::Onde onde, const std::string& texto) {
            QWidget* w = widgetDe(*j.form, controle);
            return w != nullptr ? larguraDe(fonteDe(*w, onde), texto) : -1;
        };
        for (const dados::Exigencia& e : dados::exigencias(*j.tabela, mede)) {
            SCOPED_TRACE(e.controle + ": \"" + e.mostrado + "\"");
            QWidget* w = widgetDe(*j.form, e.controle);
            ASSERT_NE(w, nullptr);
            // The program's own face, not whatever the machine would give.
            EXPECT_EQ(QFontInfo(fonteDe(*w, e.onde)).family(), "Liberation Sans");
            ++medidas;
            if (e.mostrado != e.portugues) ++traduzidas;
            // What is measured is what the window shows; a label's caption
            // is calcula's by now.
            if (e.onde == dados::Onde::Legenda && e.tipo != ui::Tipo::Rotulo) {
                const auto* texto = qobject_cast<QLabel*>(w);
                const QString mostrado =
                    texto != nullptr ? texto->text() : qobject_cast<QAbstractButton*>(w)->text().remove('&');
                EXPECT_EQ(mostrado.toStdString(), e.mostrado);
            }
            EXPECT_LE(mede(e.controle, e.onde, e.mostrado), e.largura)
                << "wider than " << e.porque << " (Portuguese: \"" << e.portugues << "\")";
        }
    }
    // Every window's captions were measured, and most of them translated.
    EXPECT_GT(medidas, 100);
    EXPECT_GT(traduzidas, medidas / 2);
}

TEST_P(Idioma, AccessKeysAreLettersOfTheTranslatedCaptionsAndNeverShared)
{
    int comTecla = 0;
    for (const Janela& j : janelas()) {
        SCOPED_TRACE(j.tabela->nome);
        std::set<char> teclas;
        for (const ui::Linha& l : j.tabela->linhas) {
            if (l.teclaDeAcesso == 0) continue;
            SCOPED_TRACE(l.nome);
            ++comTecla;
            // The catalogue gives one letter, not the Portuguese one left as it was.
            const std::string traduzida = model::traduz(ui::chaveDaTecla(l));
            ASSERT_EQ(traduzida.size(), 1U) << "no key in the catalogue for \"" << l.texto << "\"";
            const char tecla = static_cast<char>(std::toupper(static_cast<unsigned char>(ui::teclaMostrada(l))));
            EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(tecla))) << tecla;
            EXPECT_TRUE(teclas.insert(tecla).second) << "a second button with " << tecla;
            const std::string legenda = ui::textoMostrado(l, l.texto);
            EXPECT_NE(maiusculas(legenda).find(tecla), std::string::npos)
                << tecla << " is no letter of \"" << legenda << "\"";
        }
    }
    EXPECT_EQ(comTecla, 4);
}

INSTANTIATE_TEST_SUITE_P(Catalogos, Idioma, ::testing::ValuesIn(model::idiomasEmbutidos()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// The languages the program is translated into, each with its catalogue.
TEST(Catalogos, EnglishAndSpanishAreCarried)
{
    EXPECT_EQ(model::idiomasEmbutidos(), (std::vector<std::string>{"en", "es"}));
}

}  // namespace
