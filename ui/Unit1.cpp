#include "ui/Unit1.h"

#include <optional>

#include "engine/calcula.h"
#include "engine/regras_campos.h"
#include "model/aritmetica.h"
#include "model/catalogo_cabos.h"
#include "model/textos_numericos.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"

model::EstadoCalculo estado;
TForm1* Form1 = nullptr;

using namespace ui;

namespace {

// The shape every numeric field shares: an empty text gives the field's own
// value, or leaves the field as it is when it has none; any other text is
// converted and stored, and a refused one raises before anything is stored.
void armazenaCampo(const plat::Edit* edit, float& campo, std::optional<float> seVazio = std::nullopt)
{
    const std::string t = edit->text();
    if (!t.empty()) model::armazena(campo, model::parseReal(t));
    else if (seVazio) campo = *seVazio;
}


}  // namespace

TForm1::TForm1() : plat::Form(plat::Form::Frame::Sizeable)
{
    setName("Form1");
    setMainWindow(true);
    setCaption(" VATREL V0.4  Transmissor - Cabo - Antena  :  Relações básicas");
    setClientSize(761, 505);
    criaEntradas();
    criaPaineisDeEntrada();
    criaResultados();
    ligaEventos();
    tornaLegivel(*this);
}

void TForm1::criaEntradas()
{
    const std::string dicaFrequencia = "Deve ser maior que 1 kHz";
    RadioGroup5 = novoGrupoOpcoes(*this, "RadioGroup5", 0, 0, 761, 257, " Dados de entrada : ", {});
    Edit1 = novoEdit(*this, "Edit1", 120, 45, 41, 21, "146");
    Edit1->setHint(dicaFrequencia);
    novoTexto(*this, "StaticText1", 16, 48, 63, 17, "Freqüência :", dicaFrequencia);
    novoTexto(*this, "StaticText2", 168, 48, 26, 17, "MHz");
    novoTexto(*this, "StaticText3", 16, 128, 90, 17, "Ganho da antena:",
              "Em espaço livre, o ganho em dBi é 2,15 dB maior que o ganho em dBd ");
    Edit2 = novoEdit(*this, "Edit2", 120, 125, 41, 21, "0");
    Edit3 = novoEdit(*this, "Edit3", 120, 85, 41, 21, "100");
    novoTexto(*this, "StaticText5", 16, 88, 98, 17, "Potência direta TX :");
    novoTexto(*this, "StaticText6", 168, 88, 15, 17, "W");
}

void TForm1::criaPaineisDeEntrada()
{
    const std::string dicaSwr = "A ROE varia de 1 a infinito ";

    Panel2 = novoPainel(*this, "Panel2", 288, 176, 377, 73, false);
    Label28 = novoRotulo(*Panel2, "Label28", 5, 47, 14, 13, "/ 1");
    novoTexto(*Panel2, "StaticText20", 5, 16, 103, 17, "ROE no transmissor :");
    Edit7 = novoEdit(*Panel2, "Edit7", 112, 12, 41, 21, "1");
    novoTexto(*Panel2, "StaticText21", 160, 16, 18, 17, "/ 1");

    Panel4 = novoPainel(*this, "Panel4", 296, 176, 369, 73, false);
    novoTexto(*Panel4, "StaticText9", 8, 22, 142, 17, "Impedância da antena :   R =");
    Edit5 = novoEdit(*Panel4, "Edit5", 152, 19, 49, 21, "50");
    novoTexto(*Panel4, "StaticText10", 215, 22, 28, 17, " j X =");
    Edit6 = novoEdit(*Panel4, "Edit6", 248, 19, 49, 21, "0");
    novoTexto(*Panel4, "StaticText11", 300, 22, 29, 17, "ohms");
    novoTexto(*Panel4, "StaticText7", 128, 46, 75, 17, "(parte resistiva)");
    novoTexto(*Panel4, "StaticText13", 224, 46, 69, 17, "(parte reativa)");

    Panel6 = novoPainel(*this, "Panel6", 296, 176, 369, 73, true);
    novoTexto(*Panel6, "StaticText12", 21, 28, 84, 17, "ROE da antena :", dicaSwr);
    Edit4 = novoEdit(*Panel6, "Edit4", 104, 25, 41, 21, "1");
    novoTexto(*Panel6, "StaticText8", 151, 28, 117, 17, "/ 1        ( de 1 a infinito )",
              "Infinito: antena em curto ou aberta !");

    Panel7 = novoPainel(*this, "Panel7", 280, 176, 385, 73, false);
    Label27 = novoRotulo(*Panel7, "Label27", 192, 48, 11, 13, "W");
    Edit10 = novoEdit(*Panel7, "Edit10", 136, 12, 49, 21, "");
    Edit11 = novoEdit(*Panel7, "Edit11", 136, 44, 49, 21, "0");
    novoTexto(*Panel7, "StaticText23", 8, 14, 113, 17, "Potência direta do TX :");
    novoTexto(*Panel7, "StaticText24", 8, 46, 124, 17, "Potência refletida no TX :");
    novoTexto(*Panel7, "StaticText25", 192, 14, 15, 17, "W");

    novoTexto(*this, "StaticText4", 168, 128, 19, 17, "dBi");

    GroupBox1 = novoQuadro(*this, "GroupBox1", 0, 264, 761, 241, " Resultados ");

    RadioGroup1 = novoGrupoOpcoes(*this, "RadioGroup1", 224, 8, 529, 161, " Determinar : ",
                                  {"o efeito da perda do cabo sobre a ROE no TX, baseado na :",
                                   "a ROE real da antena, a partir da perda do cabo e medições de :",
                                   "as perdas do cabo (desconhecido) a partir de medições de :"});
    RadioGroup2 = novoGrupoOpcoes(*this, "RadioGroup2", 560, 16, 185, 49, "", {"ROE da antena", "Impedância da antena"});
    RadioGroup3 = novoGrupoOpcoes(*this, "RadioGroup3", 560, 64, 185, 49, "",
                                  {"ROE no transmissor", "Potências no transmissor"});
    RadioGroup3->setEnabled(false);
    RadioGroup4 = novoGrupoOpcoes(*this, "RadioGroup4", 560, 112, 185, 49, "",
                                  {"ROE no TX  e  na antena", "Potências no TX  e  na antena"});
    RadioGroup4->setEnabled(false);

    Panel9 = novoPainel(*this, "Panel9", 672, 176, 81, 73, true, true);
    SpeedButton1 = novoBotao(*Panel9, "SpeedButton1", 8, 8, 65, 25, "Ajuda");
    SpeedButton2 = novoBotao(*Panel9, "SpeedButton2", 8, 40, 65, 25, "Sobre...");

    Panel1 = novoPainel(*this, "Panel1", 8, 176, 273, 73, true);
    std::vector<std::string> entradas;
    for (const auto& cabo : model::catalogoCabos) entradas.emplace_back(cabo.nome);
    entradas.emplace_back(model::kEntradaOutroCabo);
    ComboBox1 = novaLista(*Panel1, "ComboBox1", 112, 12, 113, 21, entradas);
    ComboBox1->setInitialText(model::catalogoCabos[0].nome);
    novoTexto(*Panel1, "StaticText14", 8, 16, 73, 17, "Tipo de cabo :");
    novoTexto(*Panel1, "StaticText15", 8, 47, 71, 17, "Comprimento :");
    Edit8 = novoEdit(*Panel1, "Edit8", 112, 44, 41, 21, "10");
    novoTexto(*Panel1, "StaticText16", 160, 47, 12, 17, "m");

    Panel8 = novoPainel(*this, "Panel8", 8, 176, 657, 73, false);
    Label1 = novoRotulo(*Panel8, "Label1", 216, 14, 11, 13, "W");
    Label26 = novoRotulo(*Panel8, "Label26", 216, 46, 11, 13, "W");
    Edit16 = novoEdit(*Panel8, "Edit16", 160, 12, 49, 21, "100");
    Edit17 = novoEdit(*Panel8, "Edit17", 160, 44, 49, 21, "0");
    novoTexto(*Panel8, "StaticText37", 8, 14, 132, 17, "Potência direta na antena :");
    novoTexto(*Panel8, "StaticText38", 8, 46, 151, 17, "Potência refletida pela antena :");

    Panel3 = novoPainel(*this, "Panel3", 8, 176, 657, 73, false);
    novoTexto(*Panel3, "StaticText27", 309, 20, 84, 17, "ROE da antena :", dicaSwr);
    novoTexto(*Panel3, "StaticText29", 8, 20, 103, 17, "ROE no transmissor :",
              "A ROE varia de 1 a infinito , e SEMPRE menor no TX que na antena !");
    Edit13 = novoEdit(*Panel3, "Edit13", 112, 17, 41, 21, "");
    novoTexto(*Panel3, "StaticText30", 159, 20, 18, 17, "/ 1");
    novoTexto(*Panel3, "StaticText26", 439, 20, 18, 17, "/ 1");
    novoTexto(*Panel3, "StaticText17", 8, 48, 122, 17, "Deve ser maior que 1 / 1");
    novoTexto(*Panel3, "StaticText18", 309, 48, 163, 17, "Deve ser maior que a ROE no TX");
    Edit12 = novoEdit(*Panel3, "Edit12", 392, 17, 41, 21, "");

    setTabOrder({Edit1, Edit2, Edit3, ComboBox1, Edit8, Edit7, Edit13, Edit12, Edit5, Edit6, Edit4, Edit10, Edit11,
                    Edit16, Edit17, RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup4});
}

void TForm1::criaResultados()
{
    GroupBox2 = novoQuadro(*GroupBox1, "GroupBox2", 8, 16, 249, 137, " TRANSMISSOR ");
    novoTexto(*GroupBox2, "StaticText19", 16, 32, 36, 17, "ROE =",
              "Relação de onda estacionária na entrada do cabo (lado TX) ");
    Label18 = novoRotulo(*GroupBox2, "Label18", 64, 32, 46, 13, "Label18", true);
    Label22 = novoRotulo(*GroupBox2, "Label22", 152, 32, 38, 13, "Label22");
    novoTexto(*GroupBox2, "StaticText40", 16, 56, 152, 17, "Coef. de reflexão de potência =",
              "Relação potência refletida/potência direta, no TX");
    Label19 = novoRotulo(*GroupBox2, "Label19", 180, 56, 13, 13, "---", true);
    novoTexto(*GroupBox2, "StaticText22", 16, 80, 84, 17, "Potência direta =");
    Label20 = novoRotulo(*GroupBox2, "Label20", 112, 80, 46, 13, "Label20", true);
    novoTexto(*GroupBox2, "StaticText39", 16, 104, 95, 17, "Potência refletida =");
    Label21 = novoRotulo(*GroupBox2, "Label21", 120, 104, 46, 13, "Label21", true);
    novoTexto(*GroupBox2, "StaticText42", 8, 144, 4, 4, "");

    GroupBox3 = novoQuadro(*GroupBox1, "GroupBox3", 264, 16, 233, 217, " CABO ");
    Label2 = novoRotulo(*GroupBox3, "Label2", 16, 32, 71, 13, "Perda básica =");
    Label2->setHint("Perda causada apenas pelo cabo ");
    Label8 = novoRotulo(*GroupBox3, "Label8", 104, 32, 39, 13, "Label8", true);
    novoTexto(*GroupBox3, "StaticText54", 16, 48, 131, 17, "Perda por descasamento =",
              "Perda suplementar causada pelo descasamento da antena (ROE da antena >1)");
    Label16 = novoRotulo(*GroupBox3, "Label16", 160, 48, 46, 13, "Label16", true);
    novoTexto(*GroupBox3, "StaticText55", 16, 64, 79, 17, "Perda TOTAL =");
    Label17 = novoRotulo(*GroupBox3, "Label17", 104, 64, 46, 13, "Label17", true);
    novoTexto(*GroupBox3, "StaticText43", 16, 88, 68, 17, "Impedância =",
              "Impedância caracteristica do cabo (considerada resistiva) ");
    Label3 = novoRotulo(*GroupBox3, "Label3", 96, 88, 39, 13, "Label3", true);
    novoTexto(*GroupBox3, "StaticText44", 16, 104, 70, 17, "Capacidade =", "Capacitância por unidade de comprimento ");
    Label4 = novoRotulo(*GroupBox3, "Label4", 96, 104, 39, 13, "Label4", true);
    novoTexto(*GroupBox3, "StaticText47", 16, 120, 107, 17, "Fator de velocidade =",
              "Relação velocidade de propagação dentro do cabo / velocidade da luz ");
    Label5 = novoRotulo(*GroupBox3, "Label5", 128, 120, 39, 13, "Label5", true);
    novoTexto(*GroupBox3, "StaticText45", 16, 160, 114, 17, "1/4 de onda no cabo =");
    Label6 = novoRotulo(*GroupBox3, "Label6", 144, 160, 39, 13, "Label6", true);
    novoTexto(*GroupBox3, "StaticText46", 16, 176, 105, 17, "Meia onda no cabo =");
    Label7 = novoRotulo(*GroupBox3, "Label7", 136, 176, 39, 13, "Label7", true);

    GroupBox4 = novoQuadro(*GroupBox1, "GroupBox4", 504, 16, 249, 217, " ANTENA ");
    novoTexto(*GroupBox4, "StaticText49", 16, 32, 36, 17, "ROE =",
              "Relação de onda estacionária na saída do cabo e da antena ");
    Label10 = novoRotulo(*GroupBox4, "Label10", 64, 32, 46, 13, "Label10", true);
    Label23 = novoRotulo(*GroupBox4, "Label23", 152, 32, 38, 13, "Label23");
    novoTexto(*GroupBox4, "StaticText52", 16, 56, 152, 17, "Coef. de reflexão de potência =",
              "Relação potência refletida/potência direta, na antena ");
    Label13 = novoRotulo(*GroupBox4, "Label13", 180, 56, 13, 13, "---", true);
    novoTexto(*GroupBox4, "StaticText50", 16, 80, 84, 17, "Potência direta =");
    Label11 = novoRotulo(*GroupBox4, "Label11", 112, 80, 46, 13, "Label11", true);
    novoTexto(*GroupBox4, "StaticText51", 16, 104, 95, 17, "Potência refletida =");
    Label12 = novoRotulo(*GroupBox4, "Label12", 124, 104, 46, 13, "Label12", true);
    novoTexto(*GroupBox4, "StaticText53", 16, 128, 98, 17, "Potência irradiada =",
              "Considerando a eficiência da antena=100% ! ");
    Label15 = novoRotulo(*GroupBox4, "Label15", 128, 128, 46, 13, "Label15", true);
    novoTexto(*GroupBox4, "StaticText48", 16, 152, 38, 17, "EIRP =", " Potência Isotropica Equivalente Irradiada ");
    Label14 = novoRotulo(*GroupBox4, "Label14", 64, 152, 46, 13, "Label14", true);
    novoTexto(*GroupBox4, "StaticText56", 16, 176, 143, 17, "Comprimento de onda no ar =");
    Label9 = novoRotulo(*GroupBox4, "Label9", 174, 176, 39, 13, "Label9", true);

    GroupBox5 = novoQuadro(*GroupBox1, "GroupBox5", 8, 160, 249, 73, " Sistema ");
    novoTexto(*GroupBox5, "StaticText58", 16, 24, 116, 17, "Potência total perdida =",
              "Perda no cabo mais perda por descasamento (causada pela ROE da antena) ");
    Label24 = novoRotulo(*GroupBox5, "Label24", 144, 24, 46, 13, "Label24", true);
    novoTexto(*GroupBox5, "StaticText59", 16, 48, 123, 17, "Rendimento do sistema =",
              "Relação da potência irradiada / potência do transmissor ");
    Label25 = novoRotulo(*GroupBox5, "Label25", 144, 48, 46, 13, "Label25", true);
}

void TForm1::ligaEventos()
{
    const std::pair<plat::Edit*, void (TForm1::*)()> campos[] = {
        {Edit1, &TForm1::Edit1Change},   {Edit2, &TForm1::Edit2Change},   {Edit3, &TForm1::Edit3Change},
        {Edit4, &TForm1::Edit4Change},   {Edit5, &TForm1::Edit5Change},   {Edit6, &TForm1::Edit6Change},
        {Edit7, &TForm1::Edit7Change},   {Edit8, &TForm1::Edit8Change},   {Edit10, &TForm1::Edit10Change},
        {Edit11, &TForm1::Edit11Change}, {Edit12, &TForm1::Edit12Change}, {Edit13, &TForm1::Edit13Change},
        {Edit16, &TForm1::Edit16Change}, {Edit17, &TForm1::Edit17Change},
    };
    for (const auto& [edit, handler] : campos) {
        edit->onChange = [this, h = handler] { (this->*h)(); };
        edit->onKeyPress = [this](char32_t& key) { Edit2KeyPress(key); };
    }
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
    RadioGroup2->onClick = [this] { RadioGroup2Click(); };
    RadioGroup3->onClick = [this] { RadioGroup3Click(); };
    RadioGroup4->onClick = [this] { RadioGroup4Click(); };
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
}

void TForm1::FormCreate()
{
    model::atribuiValoresIniciais(estado);
    calcula();
}

void TForm1::calcula() { engine::calcula(estado, *this); }

// ---- Numeric input fields -------------------------------------------------

void TForm1::Edit1Change()
{
    armazenaCampo(Edit1, estado.frequencia, 0.000001f);
    calcula();
}

void TForm1::Edit2Change()
{
    // A lone minus sign is how a negative gain starts: not an error.
    if (Edit2->text() != "-") armazenaCampo(Edit2, estado.ganhoDbi);
    calcula();
}

void TForm1::Edit3Change()
{
    if (!Edit3->text().empty()) {
        armazenaCampo(Edit3, estado.potDiretaTx);
        Edit10->setText(Edit3->text());
        Edit16->setText(Edit3->text());
    }
    calcula();
}

void TForm1::Edit4Change()
{
    armazenaCampo(Edit4, estado.swrAntena, 1.0f);
    calcula();
}

void TForm1::Edit5Change()
{
    armazenaCampo(Edit5, estado.resistenciaAntena);
    calcula();
}

void TForm1::Edit6Change()
{
    if (Edit6->text() != "-") armazenaCampo(Edit6, estado.reatanciaAntena);
    calcula();
}

void TForm1::Edit7Change()
{
    armazenaCampo(Edit7, estado.swrTxOpc1, 1.0f);
    calcula();
    // An SWR the cable cannot show at the transmitter is cleared, which
    // recalculates with an SWR of 1.
    if (engine::maiorSwrNoTx(estado.atenuacao) < estado.swrTxOpc1) Edit7->setText("");
}

void TForm1::Edit8Change()
{
    armazenaCampo(Edit8, estado.comprimento, 0.0f);
    calcula();
}

void TForm1::Edit10Change()
{
    // The second forward-power field only mirrors Edit3, whose handler
    // recalculates; its own conversion just reports a bad text.
    Edit3->setText(Edit10->text());
    model::parseReal(Edit10->text());
}

void TForm1::Edit11Change()
{
    armazenaCampo(Edit11, estado.potRefletidaTx, 0.0f);
    calcula();
}

void TForm1::Edit12Change()
{
    armazenaCampo(Edit12, estado.swrAntenaOpc2, 1.0f);
    engine::elevaSwrAntenaOpc2(estado);
    calcula();
}

void TForm1::Edit13Change()
{
    armazenaCampo(Edit13, estado.swrTxOpc2, 1.01f);
    if (engine::elevaSwrsOpc2PeloTx(estado)) Edit12->setText(model::formatFixed(estado.swrAntenaOpc2, 1, 3));
    calcula();
}

void TForm1::Edit16Change()
{
    armazenaCampo(Edit16, estado.potDiretaAntenaOpc2, 0.0f);
    if (engine::limitaPotDiretaAntena(estado)) Edit16->setText(Edit3->text());
    calcula();
}

void TForm1::Edit17Change()
{
    armazenaCampo(Edit17, estado.potRefletidaAntenaOpc2);
    if (engine::limitaPotRefletidaAntena(estado)) Edit17->setText(Edit16->text());
    calcula();
}

void TForm1::Edit2KeyPress(char32_t& key)
{
    // Only what a signed decimal number is made of gets typed; the field
    // beeps for anything else. Both "," and "." pass whatever the separator;
    // a separator of another kind ("٫" in Arabic locales) passes too, or no
    // decimal could be typed at all.
    const bool permitido = key == 8 || key == U',' || key == U'-' || key == U'.' || (key >= U'0' && key <= U'9') ||
                           key == model::caractereSeparadorDecimal();
    if (!permitido) key = 0;
}

// ---- Cable list ------------------------------------------------------------

void TForm1::ComboBox1Change()
{
    const int i = ComboBox1->itemIndex();
    if (i >= 0 && i < static_cast<int>(model::catalogoCabos.size())) {
        const auto& cabo = model::catalogoCabos[static_cast<std::size_t>(i)];
        estado.perda100 = cabo.perda100;
        estado.capacidade = cabo.capacidade;
        estado.fatorVelocidade = cabo.fatorVelocidade;
        estado.impedanciaCabo = cabo.impedanciaCabo;
    }
    if (i == model::kIndiceOutroCabo) Form2->showModeless();
    if (i < model::kIndiceOutroCabo) estado.caboAnterior = i;
    calcula();
}

// ---- Option selector -------------------------------------------------------

void TForm1::mostraPaineisDaOpcao()
{
    const int opcao = RadioGroup1->itemIndex();
    Panel1->setVisible(opcao == 0 || opcao == 1);
    Panel4->setVisible(opcao == 0 && RadioGroup2->itemIndex() == 1);
    Panel6->setVisible(opcao == 0 && RadioGroup2->itemIndex() == 0);
    RadioGroup2->setEnabled(opcao == 0);
    RadioGroup3->setEnabled(opcao == 1);
    RadioGroup4->setEnabled(opcao == 2);
    Panel2->setVisible(opcao == 1 && RadioGroup3->itemIndex() == 0);
    Panel7->setVisible(opcao == 1 && RadioGroup3->itemIndex() == 1);
    Panel3->setVisible(opcao == 2 && RadioGroup4->itemIndex() == 0);
    Panel8->setVisible(opcao == 2 && RadioGroup4->itemIndex() == 1);
}

void TForm1::RadioGroup1Click()
{
    mostraPaineisDaOpcao();
    calcula();
}

void TForm1::RadioGroup2Click()
{
    mostraPaineisDaOpcao();
    calcula();
}

void TForm1::RadioGroup3Click()
{
    mostraPaineisDaOpcao();
    // The forward-power field of the powers alternative shows the power in force.
    Edit10->setText(Edit3->text());
    calcula();
}

void TForm1::RadioGroup4Click()
{
    // Only the two hint labels change; the results wait for the next input.
    mostraPaineisDaOpcao();
    escreveLegenda(*Label1, engine::legendaMaximoOpc2(Edit3->text()));
    escreveLegenda(*Label26, engine::legendaMaximoOpc2(Edit16->text()));
}

// ---- Buttons ---------------------------------------------------------------

void TForm1::SpeedButton1Click() { Form4->showModeless(); }

void TForm1::SpeedButton2Click() { Form3->showModeless(); }

// ---- What calcula sees -----------------------------------------------------

int TForm1::itemIndex(engine::Grupo grupo) const
{
    switch (grupo) {
    case engine::Grupo::RadioGroup1: return RadioGroup1->itemIndex();
    case engine::Grupo::RadioGroup2: return RadioGroup2->itemIndex();
    case engine::Grupo::RadioGroup3: return RadioGroup3->itemIndex();
    case engine::Grupo::RadioGroup4: return RadioGroup4->itemIndex();
    }
    return -1;
}

plat::Label* TForm1::rotulo(engine::Rotulo r) const
{
    // Each label by its layout name, which the engine keeps with the label.
    return dynamic_cast<plat::Label*>(find(engine::nomeDoRotulo(r)));
}

void TForm1::defineLegenda(engine::Rotulo r, const std::string& texto) { escreveLegenda(*rotulo(r), texto); }

void TForm1::escreveLegenda(plat::Label& rotulo, const std::string& texto)
{
    rotulo.setCaption(texto);
    // A label that carries a field's limit describes that field too.
    legendaMudou(*this, rotulo);
}

std::string TForm1::textoCampo(engine::Campo campo) const
{
    switch (campo) {
    case engine::Campo::Edit3: return Edit3->text();
    case engine::Campo::Edit11: return Edit11->text();
    case engine::Campo::Edit16: return Edit16->text();
    }
    return {};
}

void TForm1::defineTextoCampo(engine::Campo campo, const std::string& texto)
{
    switch (campo) {
    case engine::Campo::Edit3: Edit3->setText(texto); break;
    case engine::Campo::Edit11: Edit11->setText(texto); break;
    case engine::Campo::Edit16: Edit16->setText(texto); break;
    }
}
