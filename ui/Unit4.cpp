/*
 * Shows a page of fixed help text that reads no state and handles no events of its own. The
 * constructor builds the panel and its lines from tabela(), asks to be centred over Form1, which
 * therefore has to exist first, and then gives the window its spoken name.
 */
#include "ui/Unit4.h"

#include "ui/Unit1.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"

TForm4* Form4 = nullptr;

// The rows run from top to bottom of the page, not by the numbers in their names. Some sentences
// span two rows, StaticText2 running on into StaticText3 and StaticText5 into StaticText7, so a
// change of wording has to keep both halves in step.
const ui::Tabela& TForm4::tabela()
{
    using enum ui::Tipo;
    using ui::membro;
    // Yellow lines of text on navy, signed in cyan.
    static const ui::Aspecto texto{.corDoTexto = plat::Colour{255, 255, 0}};
    // Both looks are set up before the table because its rows use them. Only the text colour is
    // given; the other members keep their defaults.
    static const ui::Aspecto assinatura{.corDoTexto = plat::Colour{0, 255, 255}};
    // The text rows pass nullptr where the panel passes its member, so the class keeps no pointer
    // to them. Each line has a fixed width that a longer text would have to fit: the widest,
    // StaticText7, runs from 24 to 558 in a window 569 wide.
    static const ui::Tabela t{
        "Form4",
        plat::Form::Frame::Dialog,
        " Ajuda",
        569,
        313,
        std::nullopt,
        {
            {Painel, "Panel1", nullptr, {0, 0, 569, 313}, "", "", 0, {}, membro<&TForm4::Panel1>,
             {.chanfroRebaixado = true, .fundo = plat::Colour{0, 0, 128}}},
            {Texto, "StaticText1", "Panel1", {24, 16, 506, 17},
             "Permite calcular interativamente os principais parâmetros de um sistema TRANMISSOR - CABO - ANTENA",
             "", 0, {}, nullptr, texto},
            {Texto, "StaticText2", "Panel1", {24, 40, 505, 17},
             "A metade superior da tela permite alterar os dados de entrada. Os resultados são imediatamente "
             "mostrados",
             "", 0, {}, nullptr, texto},
            {Texto, "StaticText3", "Panel1", {24, 64, 401, 17},
             "na metade inferior da tela, nos paineis TRANSMISSOR, CABO, ANTENA e Sistema.", "", 0, {}, nullptr,
             texto},
            {Texto, "StaticText8", "Panel1", {24, 96, 460, 17},
             "No painel \"Determinar:\" há 3 opções básicas de calculos, cada uma com mais duas alternativas.", "",
             0, {}, nullptr, texto},
            {Texto, "StaticText9", "Panel1", {24, 120, 377, 17},
             "As duas primeiras opções tem como parâmetro fundamental de entrada o cabo.", "", 0, {}, nullptr,
             texto},
            {Texto, "StaticText10", "Panel1", {24, 144, 301, 17},
             "A ultima permite determinar a perda de um cabo desconhecido.", "", 0, {}, nullptr, texto},
            {Texto, "StaticText11", "Panel1", {24, 168, 439, 17},
             "Parando o mouse em alguns dos textos da tela também mostra ajuda em forma de lembretes.", "", 0, {},
             nullptr, texto},
            {Texto, "StaticText6", "Panel1", {24, 208, 506, 17},
             "Obs: \"no TX\" é a mesma coisa que \"na entrada do cabo\" assim como  \"na antena\" = \"na saida "
             "do cabo\".",
             "", 0, {}, nullptr, texto},
            {Texto, "StaticText5", "Panel1", {24, 232, 484, 17},
             "A perda (ou atenuação) do cabo é baseada em 100 MHz, sendo recalculada para outras freqüências,", "",
             0, {}, nullptr, texto},
            {Texto, "StaticText7", "Panel1", {24, 256, 534, 17},
             "o que pode resultar em um pequeno erro para menos em freqüências acima de 300 MHz (dependendo do "
             "cabo).",
             "", 0, {}, nullptr, texto},
            {Texto, "StaticText4", "Panel1", {480, 288, 75, 17}, "73 de N0CALL", "", 0, {}, nullptr, assinatura},
        },
        true,  // nothing to type in: Escape closes it
    };
    return t;
}

TForm4::TForm4() : plat::Form(tabela().moldura)
{
    const ui::Construida construida = ui::constroi(*this, tabela());
    centreOverOnFirstShow(Form1);
    // No row here carries a spoken name or description, so only the window itself is named, from
    // its caption without the leading space. With nothing to keep up to date, the returned Leitor
    // is not stored.
    ui::tornaLegivel(*this, construida);
}
