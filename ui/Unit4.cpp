#include "ui/Unit4.h"

#include "ui/Unit1.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"

TForm4* Form4 = nullptr;

using namespace ui;

namespace {

struct Linha {
    const char* nome;
    int l, t, w, h;
    const char* texto;
};

const Linha kLinhas[] = {
    {"StaticText1", 24, 16, 506, 17,
     "Permite calcular interativamente os principais parâmetros de um sistema TRANMISSOR - CABO - ANTENA"},
    {"StaticText2", 24, 40, 505, 17,
     "A metade superior da tela permite alterar os dados de entrada. Os resultados são imediatamente mostrados"},
    {"StaticText3", 24, 64, 401, 17, "na metade inferior da tela, nos paineis TRANSMISSOR, CABO, ANTENA e Sistema."},
    {"StaticText8", 24, 96, 460, 17,
     "No painel \"Determinar:\" há 3 opções básicas de calculos, cada uma com mais duas alternativas."},
    {"StaticText9", 24, 120, 377, 17, "As duas primeiras opções tem como parâmetro fundamental de entrada o cabo."},
    {"StaticText10", 24, 144, 301, 17, "A ultima permite determinar a perda de um cabo desconhecido."},
    {"StaticText11", 24, 168, 439, 17,
     "Parando o mouse em alguns dos textos da tela também mostra ajuda em forma de lembretes."},
    {"StaticText6", 24, 208, 506, 17,
     "Obs: \"no TX\" é a mesma coisa que \"na entrada do cabo\" assim como  \"na antena\" = \"na saida do cabo\"."},
    {"StaticText5", 24, 232, 484, 17,
     "A perda (ou atenuação) do cabo é baseada em 100 MHz, sendo recalculada para outras freqüências,"},
    {"StaticText7", 24, 256, 534, 17,
     "o que pode resultar em um pequeno erro para menos em freqüências acima de 300 MHz (dependendo do cabo)."},
};

}  // namespace

TForm4::TForm4() : plat::Form(plat::Form::Frame::Dialog)
{
    setName("Form4");
    setCaption(" Ajuda");
    setClientSize(569, 313);
    centreOverOnFirstShow(Form1);

    Panel1 = novoPainel(*this, "Panel1", 0, 0, 569, 313, true, true);
    Panel1->setBackground({0, 0, 128});
    for (const auto& linha : kLinhas)
        novoTexto(*Panel1, linha.nome, linha.l, linha.t, linha.w, linha.h, linha.texto)->setTextColour({255, 255, 0});
    novoTexto(*Panel1, "StaticText4", 480, 288, 75, 17, "73 de N0CALL")->setTextColour({0, 255, 255});
    tornaLegivel(*this);
}
