#include "ui/Unit3.h"

#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"

TForm3* Form3 = nullptr;

// The extern declaration in the header gives this constant external linkage; a const at namespace
// scope would otherwise be private to this file.
const char* const kPaginaInicial = "https://vatrel.example.org/";

namespace {

// Works on its own copy and drops one slash at most: "a/" gives "a", "a//" gives "a/".
std::string semBarraFinal(std::string endereco)
{
    // The empty test comes first because back() on an empty string is undefined.
    if (!endereco.empty() && endereco.back() == '/') endereco.pop_back();
    return endereco;
}

}  // namespace

const ui::Tabela& TForm3::tabela()
{
    using enum ui::Tipo;
    using ui::membro;
    static const ui::Tabela t{
        "Form3",
        plat::Form::Frame::Dialog,
        " Sobre...",
        273,
        153,
        std::nullopt,
        {
            {Painel, "Panel1", nullptr, {0, 0, 273, 153}, "", "", 0, {}, membro<&TForm3::Panel1>,
             {.chanfroRebaixado = true, .fundo = plat::Colour{255, 251, 240}}},
            {Texto, "StaticText1", "Panel1", {32, 24, 214, 17}, "Autor :   Equipe VATREL  (N0CALL)", "", 0, {},
             membro<&TForm3::StaticText1>},
            // The link, the one control that takes the focus.
            {Texto, "StaticText2", "Panel1", {40, 56, 194, 17}, semBarraFinal(kPaginaInicial), "", 1, {},
             membro<&TForm3::StaticText2>, {.corDoTexto = plat::Colour{0, 0, 255}, .sublinhado = true}, {}, 0, false},
            {Texto, "StaticText3", "Panel1", {72, 88, 136, 17}, "vatrel@example.org", "", 0, {},
             membro<&TForm3::StaticText3>, {}, {}, 0, false},
            {Texto, "StaticText4", "Panel1", {88, 120, 95, 17}, "V0.4     21-12-2005", "", 0, {},
             membro<&TForm3::StaticText4>, {}, {}, 0, false},
        },
        true,  // nothing to type in: Escape closes it
    };
    return t;
}

TForm3::TForm3() : plat::Form(tabela().moldura)
{
    const ui::Construida construida = ui::constroi(*this, tabela());
    // Form1 is read here, so the main window has to be created before this one.
    centreOverOnFirstShow(Form1);
    StaticText2->onClick = [this] { StaticText2Click(); };
    ui::tornaLegivel(*this, construida);
}

// Opens the constant and not the caption, which lacks the final slash.
void TForm3::StaticText2Click()
{
    // Handed to the desktop as it is; when nothing can open it, nothing happens.
    plat::Application::instance().openUrl(kPaginaInicial);
}
