// The four Windows windows in each language the program carries a
// catalogue for: every translated caption fits where its Portuguese one was
// drawn (the rule of tests/dados/legendas_que_cabem.h, the same as on
// Linux), measured as the Win32 back end measures a caption, in the program
// font at 96 dpi.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/janelas.h"
#include "model/catalogos_embutidos.h"
#include "model/idioma.h"
#include "platform/win32/internal.h"
#include "platform/win32/text.h"
#include "tests/dados/legendas_que_cabem.h"
#include "tests/windows/janela_principal.h"
#include "ui/Unit1.h"

namespace {

using dados::Janela;
using dados::janelas;

class Idioma : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(model::usaCatalogoEmbutido(GetParam()));
        mostraJanelaPrincipal();
    }
    void TearDown() override
    {
        app::destroiJanelas();
        model::defineTradutor({});
    }
};

// The face a font of the program draws in, as the system found it.
std::wstring faceDe(HFONT fonte)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ antes = SelectObject(dc, fonte);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, antes);
    DeleteDC(dc);
    return face;
}

TEST_P(Idioma, EveryTranslatedCaptionFitsWhereThePortugueseOneWasDrawn)
{
    // The face the layouts were drawn in, not a stand-in for it.
    ASSERT_EQ(faceDe(plat::win32::programFont(96, false, false)), L"MS Sans Serif");
    int medidas = 0;
    for (const Janela& j : janelas()) {
        SCOPED_TRACE(j.tabela->nome);
        // A caption is drawn in the program font, bold or underlined as its
        // row asks; a group's title and items in the plain one.
        const dados::Mede mede = [&j](const std::string& controle, dados::Onde onde, const std::string& texto) {
            const ui::Linha* l = dados::detalhe::linhaDe(*j.tabela, controle.c_str());
            const bool proprio = l != nullptr && onde != dados::Onde::ItemDoGrupo && onde != dados::Onde::TituloDoGrupo;
            const HFONT fonte =
                plat::win32::programFont(96, proprio && l->aspecto.negrito, proprio && l->aspecto.sublinhado);
            return static_cast<int>(plat::win32::textExtent(plat::win32::wide(texto), fonte).cx);
        };
        for (const dados::Exigencia& e : dados::exigencias(*j.tabela, mede)) {
            SCOPED_TRACE(e.controle + ": \"" + e.mostrado + "\"");
            ++medidas;
            plat::Control* c = j.form->find(e.controle);
            ASSERT_NE(c, nullptr);
            // What is measured is what the window shows; a label's caption
            // is calcula's by now.
            if (e.onde == dados::Onde::Legenda && e.tipo != ui::Tipo::Rotulo) {
                EXPECT_EQ(c->caption(), e.mostrado);
            }
            EXPECT_LE(mede(e.controle, e.onde, e.mostrado), e.largura)
                << "wider than " << e.porque << " (Portuguese: \"" << e.portugues << "\")";
        }
    }
    EXPECT_GT(medidas, 100);
}

INSTANTIATE_TEST_SUITE_P(Catalogos, Idioma, ::testing::ValuesIn(model::idiomasEmbutidos()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
