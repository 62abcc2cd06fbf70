#include "ui/Unit3.h"


#include "platform/application.h"
#include "ui/Unit1.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"

TForm3* Form3 = nullptr;

const char* const kPaginaInicial = "https://vatrel.example.org/";

using namespace ui;

namespace {

std::string semBarraFinal(std::string endereco)
{
    if (!endereco.empty() && endereco.back() == '/') endereco.pop_back();
    return endereco;
}

}  // namespace

TForm3::TForm3() : plat::Form(plat::Form::Frame::Dialog)
{
    setName("Form3");
    setCaption(" Sobre...");
    setClientSize(273, 153);
    centreOverOnFirstShow(Form1);

    Panel1 = novoPainel(*this, "Panel1", 0, 0, 273, 153, true, true);
    Panel1->setBackground({255, 251, 240});
    StaticText1 = novoTexto(*Panel1, "StaticText1", 32, 24, 214, 17, "Autor :   Equipe VATREL  (N0CALL)");
    StaticText2 = novoTexto(*Panel1, "StaticText2", 40, 56, 194, 17, semBarraFinal(kPaginaInicial));
    StaticText2->setTextColour({0, 0, 255});
    StaticText2->setUnderline(true);
    StaticText3 = novoTexto(*Panel1, "StaticText3", 72, 88, 136, 17, "vatrel@example.org");
    StaticText4 = novoTexto(*Panel1, "StaticText4", 88, 120, 95, 17, "V0.4     21-12-2005");

    StaticText2->onClick = [this] { StaticText2Click(); };
    tornaLegivel(*this);
}

void TForm3::StaticText2Click()
{
    // Handed to the desktop as it is; when nothing can open it, nothing happens.
    plat::Application::instance().openUrl(kPaginaInicial);
}
