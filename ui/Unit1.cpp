#include "ui/Unit1.h"

#include <array>
#include <optional>
#include <variant>

#include "engine/calcula.h"
#include "engine/regras_campos.h"
#include "model/aritmetica.h"
#include "model/catalogo_cabos.h"
#include "model/idioma.h"
#include "model/textos_numericos.h"
#include "platform/application.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/acessibilidade.h"
#include "ui/construcao.h"
#include "ui/legendas.h"
#include "ui/sob_demanda.h"

// Every input handler stores here and calcula hands it to the engine, so a value outlives the text
// it came from: a field emptied or refused can leave its last good value in use. It has external
// linkage, so renaming it or its type affects other units that declare it.
model::EstadoCalculo estado;
TForm1* Form1 = nullptr;

namespace {

// The shape every numeric field shares: an empty text gives the field's own
// value, or leaves the field as it is when it has none; any other text is
// converted and stored, and a refused one raises before anything is stored.
void armazenaCampo(const plat::Edit* edit, float& campo, std::optional<float> seVazio = std::nullopt)
{
    // Example: Edit1 holding "14" stores 14, and emptied it stores 0.000001. Edit5 passes no value
    // of its own, so emptying it keeps the last resistance. The optional is tested for being
    // given, not for being nonzero, so a field whose own value is 0.0f, such as Edit8, does go to
    // zero.
    const std::string t = edit->text();
    if (!t.empty()) model::armazena(campo, model::parseReal(t));
    else if (seVazio) campo = *seVazio;
}

// The cable list: the catalogue's cables, then the entry that opens the
// custom-cable window.
std::vector<std::string> entradasDaLista()
{
    // The order matters, since ComboBox1Change uses the list index directly as an index into the
    // catalogue. Sorting or filtering here would pair a name with another cable's data.
    std::vector<std::string> entradas;
    for (const auto& cabo : model::catalogoCabos) entradas.emplace_back(cabo.nome);
    // It comes last, at an index equal to the number of catalogue cables; model::kIndiceOutroCabo
    // has to name that same position or ComboBox1Change would not recognise the entry.
    entradas.emplace_back(model::kEntradaOutroCabo);
    return entradas;
}

// What each option of the selector brings up: its group of alternatives is
// enabled, and each alternative shows its own input panel; the cable panel
// shows under options 0 and 1. In the order they are shown and hidden.
constexpr int kQualquer = -1;
// Controls are named by pointer to member, so the table is independent of any form object and is
// applied to one with this->*. The variant keeps the two control types apart, because a panel and
// a group react differently to the same yes or no.
struct EntradaDaOpcao {
    std::variant<plat::Panel* TForm1::*, plat::RadioGroup* TForm1::*> controle;
    std::array<bool, 3> opcoes;  // the options it shows (or is enabled) under
    int alternativa;  // and the alternative of that option, or kQualquer
};
// Several of these panels lie on the same spot: Panel4 and Panel6 have one rectangle, and so do
// Panel3 and Panel8, which also cover Panel1. Two rows that share a place must therefore never
// hold for the same option and alternative, or one panel would hide the other.
const EntradaDaOpcao kEntradasDasOpcoes[] = {
    {&TForm1::Panel1, {true, true, false}, kQualquer},
    {&TForm1::Panel4, {true, false, false}, 1},
    {&TForm1::Panel6, {true, false, false}, 0},
    {&TForm1::RadioGroup2, {true, false, false}, kQualquer},
    {&TForm1::RadioGroup3, {false, true, false}, kQualquer},
    {&TForm1::RadioGroup4, {false, false, true}, kQualquer},
    {&TForm1::Panel2, {false, true, false}, 0},
    {&TForm1::Panel7, {false, true, false}, 1},
    {&TForm1::Panel3, {false, false, true}, 0},
    {&TForm1::Panel8, {false, false, true}, 1},
};
// The group whose item index is the alternative, for each option.
plat::RadioGroup* TForm1::* const kAlternativasDaOpcao[] = {&TForm1::RadioGroup2, &TForm1::RadioGroup3,
                                                            &TForm1::RadioGroup4};

// A panel is shown or hidden; a group of alternatives stays in view, only
// enabled or not.
void mostraOuHabilita(plat::Panel& painel, bool sim) { painel.setVisible(sim); }
// std::visit picks between the two overloads by the control's type, so a third kind of control in
// the table needs an overload of its own to compile.
void mostraOuHabilita(plat::RadioGroup& grupo, bool sim) { grupo.setEnabled(sim); }

}  // namespace

// The constructor calls this while its base class is still being initialised, so nothing here may
// touch a form object; the rows refer to controls by pointer to member only. The table is built on
// the first call and the same one is returned afterwards.
const ui::Tabela& TForm1::tabela()
{
    using namespace ui::legendas;
    using enum ui::Tipo;
    using ui::membro;
    // Given to the labels that carry result figures. Within the result frames Label2, Label22 and
    // Label23 go without it.
    static const ui::Aspecto negrito{.negrito = true};
    // Rows are tied together by their name strings: a row placed in a container follows that
    // container's row and repeats its name, and the accessibility entries refer to other rows by
    // name, even to later ones, as Edit2 does to StaticText4. The engine's labels are looked up by
    // name too, so a renamed row must be renamed everywhere. Starting texts such as "146" do not
    // reach the state, because the handlers are connected later; they have to agree with the
    // values atribuiValoresIniciais sets. A caption such as "Label18" is only what a label holds
    // until it is written.
    static const ui::Tabela t{
        "Form1",
        plat::Form::Frame::Sizeable,
        " VATREL V0.4  Transmissor - Cabo - Antena  :  Relações básicas",
        761,
        505,
        std::nullopt,
        {
            // Frequency, power and gain.
            {GrupoDeOpcoes, "RadioGroup5", nullptr, {0, 0, 761, 257}, " Dados de entrada : ", "", 0,
             {.nome = {"RadioGroup5"}}, membro<&TForm1::RadioGroup5>},
            {Campo, "Edit1", nullptr, {120, 45, 41, 21}, "146", kDicaFrequencia, 1,
             {.nome = {"StaticText1"}, .descricao = {"StaticText2"}}, membro<&TForm1::Edit1>},
            {Texto, "StaticText1", nullptr, {16, 48, 63, 17}, "Freqüência :", kDicaFrequencia},
            {Texto, "StaticText2", nullptr, {168, 48, 26, 17}, "MHz"},
            {Texto, "StaticText3", nullptr, {16, 128, 90, 17}, "Ganho da antena:",
             "Em espaço livre, o ganho em dBi é 2,15 dB maior que o ganho em dBd "},
            {Campo, "Edit2", nullptr, {120, 125, 41, 21}, "0", "", 2,
             {.nome = {"StaticText3"}, .descricao = {"StaticText4"}}, membro<&TForm1::Edit2>},
            {Campo, "Edit3", nullptr, {120, 85, 41, 21}, "100", "", 3,
             {.nome = {"StaticText5"}, .descricao = {"StaticText6"}}, membro<&TForm1::Edit3>},
            {Texto, "StaticText5", nullptr, {16, 88, 98, 17}, "Potência direta TX :"},
            {Texto, "StaticText6", nullptr, {168, 88, 15, 17}, kWatts},

            // Option 1, SWR at the transmitter.
            {Painel, "Panel2", nullptr, {288, 176, 377, 73}, "", "", 0, {}, membro<&TForm1::Panel2>},
            {Rotulo, "Label28", "Panel2", {5, 47, 14, 13}, kPorUm, "", 0, {}, membro<&TForm1::Label28>},
            {Texto, "StaticText20", "Panel2", {5, 16, 103, 17}, kRoeNoTransmissor},
            {Campo, "Edit7", "Panel2", {112, 12, 41, 21}, "1", "", 6,
             {.nome = {"StaticText20"}, .descricao = {"StaticText21", "Label28"}}, membro<&TForm1::Edit7>},
            {Texto, "StaticText21", "Panel2", {160, 16, 18, 17}, kPorUm},

            // Option 0, the antenna's impedance. Its two parts share the unit
            // on their line; the words under each tell which part it is.
            {Painel, "Panel4", nullptr, {296, 176, 369, 73}, "", "", 0, {}, membro<&TForm1::Panel4>},
            {Texto, "StaticText9", "Panel4", {8, 22, 142, 17}, "Impedância da antena :   R ="},
            {Campo, "Edit5", "Panel4", {152, 19, 49, 21}, "50", "", 9,
             {.nome = {"StaticText9"}, .descricao = {"StaticText11", "StaticText7"}}, membro<&TForm1::Edit5>},
            {Texto, "StaticText10", "Panel4", {215, 22, 28, 17}, " j X ="},
            {Campo, "Edit6", "Panel4", {248, 19, 49, 21}, "0", "", 10,
             {.nome = {"StaticText10"}, .descricao = {"StaticText11", "StaticText13"}}, membro<&TForm1::Edit6>},
            {Texto, "StaticText11", "Panel4", {300, 22, 29, 17}, kOhms},
            {Texto, "StaticText7", "Panel4", {128, 46, 75, 17}, "(parte resistiva)"},
            {Texto, "StaticText13", "Panel4", {224, 46, 69, 17}, "(parte reativa)"},

            // Option 0, the antenna's SWR.
            {Painel, "Panel6", nullptr, {296, 176, 369, 73}, "", "", 0, {}, membro<&TForm1::Panel6>},
            {Texto, "StaticText12", "Panel6", {21, 28, 84, 17}, kRoeDaAntena, kDicaRoe},
            {Campo, "Edit4", "Panel6", {104, 25, 41, 21}, "1", "", 11,
             {.nome = {"StaticText12"}, .descricao = {"StaticText8"}}, membro<&TForm1::Edit4>},
            {Texto, "StaticText8", "Panel6", {151, 28, 117, 17}, "/ 1        ( de 1 a infinito )",
             "Infinito: antena em curto ou aberta !"},

            // Option 1, powers at the transmitter.
            {Painel, "Panel7", nullptr, {280, 176, 385, 73}, "", "", 0, {}, membro<&TForm1::Panel7>},
            {Rotulo, "Label27", "Panel7", {192, 48, 11, 13}, kWatts, "", 0, {}, membro<&TForm1::Label27>},
            {Campo, "Edit10", "Panel7", {136, 12, 49, 21}, "", "", 12,
             {.nome = {"StaticText23"}, .descricao = {"StaticText25"}}, membro<&TForm1::Edit10>},
            {Campo, "Edit11", "Panel7", {136, 44, 49, 21}, "0", "", 13,
             {.nome = {"StaticText24"}, .descricao = {"Label27"}}, membro<&TForm1::Edit11>},
            {Texto, "StaticText23", "Panel7", {8, 14, 113, 17}, "Potência direta do TX :"},
            {Texto, "StaticText24", "Panel7", {8, 46, 124, 17}, "Potência refletida no TX :"},
            {Texto, "StaticText25", "Panel7", {192, 14, 15, 17}, kWatts},

            {Texto, "StaticText4", nullptr, {168, 128, 19, 17}, "dBi"},
            {Quadro, "GroupBox1", nullptr, {0, 264, 761, 241}, " Resultados ", "", 0, {.nome = {"GroupBox1"}},
             membro<&TForm1::GroupBox1>},

            // The option selector; each group of alternatives is named after
            // the option it stands beside.
            {GrupoDeOpcoes, "RadioGroup1", nullptr, {224, 8, 529, 161}, " Determinar : ", "", 16,
             {.nome = {"RadioGroup1"}}, membro<&TForm1::RadioGroup1>, {},
             {"o efeito da perda do cabo sobre a ROE no TX, baseado na :",
              "a ROE real da antena, a partir da perda do cabo e medições de :",
              "as perdas do cabo (desconhecido) a partir de medições de :"}},
            {GrupoDeOpcoes, "RadioGroup2", nullptr, {560, 16, 185, 49}, "", "", 17,
             {.nome = {ui::Fonte{"RadioGroup1", 0}}}, membro<&TForm1::RadioGroup2>, {},
             {"ROE da antena", "Impedância da antena"}},
            {GrupoDeOpcoes, "RadioGroup3", nullptr, {560, 64, 185, 49}, "", "", 18,
             {.nome = {ui::Fonte{"RadioGroup1", 1}}}, membro<&TForm1::RadioGroup3>, {},
             {"ROE no transmissor", "Potências no transmissor"}},
            {GrupoDeOpcoes, "RadioGroup4", nullptr, {560, 112, 185, 49}, "", "", 19,
             {.nome = {ui::Fonte{"RadioGroup1", 2}}}, membro<&TForm1::RadioGroup4>, {},
             {"ROE no TX  e  na antena", "Potências no TX  e  na antena"}},

            // The buttons.
            {Painel, "Panel9", nullptr, {672, 176, 81, 73}, "", "", 0, {}, membro<&TForm1::Panel9>,
             {.chanfroRebaixado = true}},
            // Alt+J, not Alt+A, for "Ajuda": across the program's windows
            // Alt+A keeps one meaning, the custom cable's "Aceita".
            {Botao, "SpeedButton1", "Panel9", {8, 8, 65, 25}, "Ajuda", "", 0, {}, membro<&TForm1::SpeedButton1>, {},
             {}, 'J'},
            {Botao, "SpeedButton2", "Panel9", {8, 40, 65, 25}, "Sobre...", "", 0, {}, membro<&TForm1::SpeedButton2>,
             {}, {}, 'S'},

            // Options 0 and 1, the cable.
            {Painel, "Panel1", nullptr, {8, 176, 273, 73}, "", "", 0, {}, membro<&TForm1::Panel1>},
            {Lista, "ComboBox1", "Panel1", {112, 12, 113, 21}, model::catalogoCabos[0].nome, "", 4,
             {.nome = {"StaticText14"}}, membro<&TForm1::ComboBox1>, {}, entradasDaLista()},
            {Texto, "StaticText14", "Panel1", {8, 16, 73, 17}, "Tipo de cabo :"},
            {Texto, "StaticText15", "Panel1", {8, 47, 71, 17}, "Comprimento :"},
            {Campo, "Edit8", "Panel1", {112, 44, 41, 21}, "10", "", 5,
             {.nome = {"StaticText15"}, .descricao = {"StaticText16"}}, membro<&TForm1::Edit8>},
            {Texto, "StaticText16", "Panel1", {160, 47, 12, 17}, "m"},

            // Option 2, powers at both ends.
            {Painel, "Panel8", nullptr, {8, 176, 657, 73}, "", "", 0, {}, membro<&TForm1::Panel8>},
            {Rotulo, "Label1", "Panel8", {216, 14, 11, 13}, kWatts, "", 0, {}, membro<&TForm1::Label1>},
            {Rotulo, "Label26", "Panel8", {216, 46, 11, 13}, kWatts, "", 0, {}, membro<&TForm1::Label26>},
            {Campo, "Edit16", "Panel8", {160, 12, 49, 21}, "100", "", 14,
             {.nome = {"StaticText37"}, .descricao = {"Label1"}}, membro<&TForm1::Edit16>},
            {Campo, "Edit17", "Panel8", {160, 44, 49, 21}, "0", "", 15,
             {.nome = {"StaticText38"}, .descricao = {"Label26"}}, membro<&TForm1::Edit17>},
            {Texto, "StaticText37", "Panel8", {8, 14, 132, 17}, "Potência direta na antena :"},
            {Texto, "StaticText38", "Panel8", {8, 46, 151, 17}, "Potência refletida pela antena :"},

            // Option 2, SWRs at both ends.
            {Painel, "Panel3", nullptr, {8, 176, 657, 73}, "", "", 0, {}, membro<&TForm1::Panel3>},
            {Texto, "StaticText27", "Panel3", {309, 20, 84, 17}, kRoeDaAntena, kDicaRoe},
            {Texto, "StaticText29", "Panel3", {8, 20, 103, 17}, kRoeNoTransmissor,
             "A ROE varia de 1 a infinito , e SEMPRE menor no TX que na antena !"},
            {Campo, "Edit13", "Panel3", {112, 17, 41, 21}, "", "", 7,
             {.nome = {"StaticText29"}, .descricao = {"StaticText30", "StaticText17"}}, membro<&TForm1::Edit13>},
            {Texto, "StaticText30", "Panel3", {159, 20, 18, 17}, kPorUm},
            {Texto, "StaticText26", "Panel3", {439, 20, 18, 17}, kPorUm},
            {Texto, "StaticText17", "Panel3", {8, 48, 122, 17}, "Deve ser maior que 1 / 1"},
            {Texto, "StaticText18", "Panel3", {309, 48, 163, 17}, "Deve ser maior que a ROE no TX"},
            {Campo, "Edit12", "Panel3", {392, 17, 41, 21}, "", "", 8,
             {.nome = {"StaticText27"}, .descricao = {"StaticText26", "StaticText18"}}, membro<&TForm1::Edit12>},

            // Results: each label is read with the caption before it.
            {Quadro, "GroupBox2", "GroupBox1", {8, 16, 249, 137}, " TRANSMISSOR ", "", 0, {.nome = {"GroupBox2"}},
             membro<&TForm1::GroupBox2>},
            {Texto, "StaticText19", "GroupBox2", {16, 32, 36, 17}, kRoe,
             "Relação de onda estacionária na entrada do cabo (lado TX) "},
            {Rotulo, "Label18", "GroupBox2", {64, 32, 46, 13}, "Label18", "", 0, {.lidoCom = "StaticText19"},
             membro<&TForm1::Label18>, negrito},
            {Rotulo, "Label22", "GroupBox2", {152, 32, 38, 13}, "Label22", "", 0, {}, membro<&TForm1::Label22>},
            {Texto, "StaticText40", "GroupBox2", {16, 56, 152, 17}, kCoeficienteDeReflexao,
             "Relação potência refletida/potência direta, no TX"},
            {Rotulo, "Label19", "GroupBox2", {180, 56, 13, 13}, kSemValor, "", 0, {.lidoCom = "StaticText40"},
             membro<&TForm1::Label19>, negrito},
            {Texto, "StaticText22", "GroupBox2", {16, 80, 84, 17}, kPotenciaDireta},
            {Rotulo, "Label20", "GroupBox2", {112, 80, 46, 13}, "Label20", "", 0, {.lidoCom = "StaticText22"},
             membro<&TForm1::Label20>, negrito},
            {Texto, "StaticText39", "GroupBox2", {16, 104, 95, 17}, kPotenciaRefletida},
            {Rotulo, "Label21", "GroupBox2", {120, 104, 46, 13}, "Label21", "", 0, {.lidoCom = "StaticText39"},
             membro<&TForm1::Label21>, negrito},
            {Texto, "StaticText42", "GroupBox2", {8, 144, 4, 4}, ""},

            {Quadro, "GroupBox3", "GroupBox1", {264, 16, 233, 217}, " CABO ", "", 0, {.nome = {"GroupBox3"}},
             membro<&TForm1::GroupBox3>},
            {Rotulo, "Label2", "GroupBox3", {16, 32, 71, 13}, "Perda básica =", "Perda causada apenas pelo cabo ",
             0, {}, membro<&TForm1::Label2>},
            {Rotulo, "Label8", "GroupBox3", {104, 32, 39, 13}, "Label8", "", 0, {.lidoCom = "Label2"},
             membro<&TForm1::Label8>, negrito},
            {Texto, "StaticText54", "GroupBox3", {16, 48, 131, 17}, "Perda por descasamento =",
             "Perda suplementar causada pelo descasamento da antena (ROE da antena >1)"},
            {Rotulo, "Label16", "GroupBox3", {160, 48, 46, 13}, "Label16", "", 0, {.lidoCom = "StaticText54"},
             membro<&TForm1::Label16>, negrito},
            {Texto, "StaticText55", "GroupBox3", {16, 64, 79, 17}, "Perda TOTAL ="},
            {Rotulo, "Label17", "GroupBox3", {104, 64, 46, 13}, "Label17", "", 0, {.lidoCom = "StaticText55"},
             membro<&TForm1::Label17>, negrito},
            {Texto, "StaticText43", "GroupBox3", {16, 88, 68, 17}, "Impedância =",
             "Impedância caracteristica do cabo (considerada resistiva) "},
            {Rotulo, "Label3", "GroupBox3", {96, 88, 39, 13}, "Label3", "", 0, {.lidoCom = "StaticText43"},
             membro<&TForm1::Label3>, negrito},
            {Texto, "StaticText44", "GroupBox3", {16, 104, 70, 17}, kCapacidade,
             "Capacitância por unidade de comprimento "},
            {Rotulo, "Label4", "GroupBox3", {96, 104, 39, 13}, "Label4", "", 0, {.lidoCom = "StaticText44"},
             membro<&TForm1::Label4>, negrito},
            {Texto, "StaticText47", "GroupBox3", {16, 120, 107, 17}, "Fator de velocidade =",
             "Relação velocidade de propagação dentro do cabo / velocidade da luz "},
            {Rotulo, "Label5", "GroupBox3", {128, 120, 39, 13}, "Label5", "", 0, {.lidoCom = "StaticText47"},
             membro<&TForm1::Label5>, negrito},
            {Texto, "StaticText45", "GroupBox3", {16, 160, 114, 17}, "1/4 de onda no cabo ="},
            {Rotulo, "Label6", "GroupBox3", {144, 160, 39, 13}, "Label6", "", 0, {.lidoCom = "StaticText45"},
             membro<&TForm1::Label6>, negrito},
            {Texto, "StaticText46", "GroupBox3", {16, 176, 105, 17}, "Meia onda no cabo ="},
            {Rotulo, "Label7", "GroupBox3", {136, 176, 39, 13}, "Label7", "", 0, {.lidoCom = "StaticText46"},
             membro<&TForm1::Label7>, negrito},

            {Quadro, "GroupBox4", "GroupBox1", {504, 16, 249, 217}, " ANTENA ", "", 0, {.nome = {"GroupBox4"}},
             membro<&TForm1::GroupBox4>},
            {Texto, "StaticText49", "GroupBox4", {16, 32, 36, 17}, kRoe,
             "Relação de onda estacionária na saída do cabo e da antena "},
            {Rotulo, "Label10", "GroupBox4", {64, 32, 46, 13}, "Label10", "", 0, {.lidoCom = "StaticText49"},
             membro<&TForm1::Label10>, negrito},
            {Rotulo, "Label23", "GroupBox4", {152, 32, 38, 13}, "Label23", "", 0, {}, membro<&TForm1::Label23>},
            {Texto, "StaticText52", "GroupBox4", {16, 56, 152, 17}, kCoeficienteDeReflexao,
             "Relação potência refletida/potência direta, na antena "},
            {Rotulo, "Label13", "GroupBox4", {180, 56, 13, 13}, kSemValor, "", 0, {.lidoCom = "StaticText52"},
             membro<&TForm1::Label13>, negrito},
            {Texto, "StaticText50", "GroupBox4", {16, 80, 84, 17}, kPotenciaDireta},
            {Rotulo, "Label11", "GroupBox4", {112, 80, 46, 13}, "Label11", "", 0, {.lidoCom = "StaticText50"},
             membro<&TForm1::Label11>, negrito},
            {Texto, "StaticText51", "GroupBox4", {16, 104, 95, 17}, kPotenciaRefletida},
            {Rotulo, "Label12", "GroupBox4", {124, 104, 46, 13}, "Label12", "", 0, {.lidoCom = "StaticText51"},
             membro<&TForm1::Label12>, negrito},
            {Texto, "StaticText53", "GroupBox4", {16, 128, 98, 17}, "Potência irradiada =",
             "Considerando a eficiência da antena=100% ! "},
            {Rotulo, "Label15", "GroupBox4", {128, 128, 46, 13}, "Label15", "", 0, {.lidoCom = "StaticText53"},
             membro<&TForm1::Label15>, negrito},
            {Texto, "StaticText48", "GroupBox4", {16, 152, 38, 17}, "EIRP =",
             " Potência Isotropica Equivalente Irradiada "},
            {Rotulo, "Label14", "GroupBox4", {64, 152, 46, 13}, "Label14", "", 0, {.lidoCom = "StaticText48"},
             membro<&TForm1::Label14>, negrito},
            {Texto, "StaticText56", "GroupBox4", {16, 176, 143, 17}, "Comprimento de onda no ar ="},
            {Rotulo, "Label9", "GroupBox4", {174, 176, 39, 13}, "Label9", "", 0, {.lidoCom = "StaticText56"},
             membro<&TForm1::Label9>, negrito},

            {Quadro, "GroupBox5", "GroupBox1", {8, 160, 249, 73}, " Sistema ", "", 0, {.nome = {"GroupBox5"}},
             membro<&TForm1::GroupBox5>},
            {Texto, "StaticText58", "GroupBox5", {16, 24, 116, 17}, "Potência total perdida =",
             "Perda no cabo mais perda por descasamento (causada pela ROE da antena) "},
            {Rotulo, "Label24", "GroupBox5", {144, 24, 46, 13}, "Label24", "", 0, {.lidoCom = "StaticText58"},
             membro<&TForm1::Label24>, negrito},
            {Texto, "StaticText59", "GroupBox5", {16, 48, 123, 17}, "Rendimento do sistema =",
             "Relação da potência irradiada / potência do transmissor "},
            {Rotulo, "Label25", "GroupBox5", {144, 48, 46, 13}, "Label25", "", 0, {.lidoCom = "StaticText59"},
             membro<&TForm1::Label25>, negrito},
        },
    };
    return t;
}

TForm1::TForm1() : plat::Form(tabela().moldura)
{
    setMainWindow(true);
    const ui::Construida construida = ui::constroi(*this, tabela());
    // Each label calcula writes, found once by the name the engine keeps
    // with it.
    for (const engine::Rotulo r : engine::todosOsRotulos())
        rotulos_[static_cast<std::size_t>(r)] = &construida.como<plat::Label>(engine::nomeDoRotulo(r));
    mostraPaineisDaOpcao();
    ligaEventos();
    leitor_ = ui::tornaLegivel(*this, construida);
    relatorio_ = ui::preparaRelatorio(*this, construida);
    setContextMenu({{model::traduz(kCopiarResultados), [this] { copiaResultados(); }}});
    // F1 shows the help from any window of the program, as "Ajuda" does.
    plat::setHelpCommand([this] { SpeedButton1Click(); });
}

// The F1 command set in the constructor holds this form's pointer and belongs to the program, not
// to the form. Left in place, the key would call into a destroyed object.
TForm1::~TForm1() { plat::setHelpCommand(nullptr); }

void TForm1::ligaEventos()
{
    // Pairs each field with its own handler. A numeric field added to the table needs a line here
    // as well, or typing in it would neither change the state nor be filtered.
    const std::pair<plat::Edit*, void (TForm1::*)()> campos[] = {
        {Edit1, &TForm1::Edit1Change},   {Edit2, &TForm1::Edit2Change},   {Edit3, &TForm1::Edit3Change},
        {Edit4, &TForm1::Edit4Change},   {Edit5, &TForm1::Edit5Change},   {Edit6, &TForm1::Edit6Change},
        {Edit7, &TForm1::Edit7Change},   {Edit8, &TForm1::Edit8Change},   {Edit10, &TForm1::Edit10Change},
        {Edit11, &TForm1::Edit11Change}, {Edit12, &TForm1::Edit12Change}, {Edit13, &TForm1::Edit13Change},
        {Edit16, &TForm1::Edit16Change}, {Edit17, &TForm1::Edit17Change},
    };
    for (const auto& [edit, handler] : campos) {
        // The handler pointer is copied into the closure, since the closure is called long after
        // this local array is gone.
        edit->onChange = [this, h = handler] { (this->*h)(); };
        // One filter serves all the fields, under the name of Edit2. It gets the key by reference,
        // which is how it can cancel the keystroke.
        edit->onKeyPress = [this](char32_t& key) { Edit2KeyPress(key); };
    }
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    // RadioGroup5 gets no handler: its row lists no options, so it serves as the frame around the
    // input fields.
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
    RadioGroup2->onClick = [this] { RadioGroup2Click(); };
    RadioGroup3->onClick = [this] { RadioGroup3Click(); };
    RadioGroup4->onClick = [this] { RadioGroup4Click(); };
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
}

void TForm1::FormCreate()
{
    // The values come first because calcula reads them. This step is apart from the constructor,
    // so that the label array and leitor_, which calcula writes through, are already in place.
    model::atribuiValoresIniciais(estado);
    calcula();
}

// The form is passed as the engine's view: itemIndex and textoCampo answer its questions,
// defineLegenda and defineTextoCampo take its results. When the engine sets a field's text, that
// field's change handler runs and calls calcula again before the outer call has returned.
void TForm1::calcula() { engine::calcula(estado, *this); }

// ---- Numeric input fields -------------------------------------------------

void TForm1::Edit1Change()
{
    // An emptied field stands for a tiny frequency and not for zero, since wavelength is inversely
    // proportional to frequency and zero would have none. If the text is refused, the exception
    // leaves the handler here and the captions keep the previous results.
    armazenaCampo(Edit1, estado.frequencia, 0.000001f);
    calcula();
}

void TForm1::Edit2Change()
{
    // A lone minus sign is how a negative gain starts: not an error.
    if (Edit2->text() != "-") armazenaCampo(Edit2, estado.ganhoDbi);
    // Going from "3" through "" and "-" to "-2", the gain stays 3 for the two steps in between,
    // then becomes -2. The calculation runs at each step with the gain in force.
    calcula();
}

void TForm1::Edit3Change()
{
    // An empty field changes nothing: the last power stays in force and the two fields that copy
    // this one keep their texts, so they do not flicker to empty while a new number is typed.
    if (!Edit3->text().empty()) {
        // Stored before the copies are made, because setting the other fields runs their handlers,
        // which calculate with this power. A refused text raises here, before either copy is
        // touched.
        armazenaCampo(Edit3, estado.potDiretaTx);
        // Edit10's handler writes the same text back into Edit3. The exchange relies on setText
        // raising no change when the text is already the same; otherwise the two handlers would
        // call each other without end.
        Edit10->setText(Edit3->text());
        // This runs Edit16Change too, so a new transmitter power also replaces the forward power
        // at the antenna for option 2: typing 50 here puts 50 there, whatever was entered before.
        Edit16->setText(Edit3->text());
    }
    calcula();
}

void TForm1::Edit4Change()
{
    // 1 is the lowest SWR there is, that of a perfectly matched antenna, so an empty field counts
    // as no mismatch.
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
    // Reactance is negative for a capacitive antenna, so a lone minus sign has to be let through
    // while the number is being typed. Until a digit follows, the last reactance stays in use.
    if (Edit6->text() != "-") armazenaCampo(Edit6, estado.reatanciaAntena);
    calcula();
}

void TForm1::Edit7Change()
{
    armazenaCampo(Edit7, estado.swrTxOpc1, 1.0f);
    // Runs before the limit is tested, so the test below sees the attenuation that belongs to the
    // current inputs. The limit is physical: with 3 dB of cable loss even a total reflection
    // returns 6 dB down, which shows as an SWR of about 3 at the transmitter, so a 5 could not be
    // measured there. Clearing the field enters this handler again with an empty text, and the
    // nested call does the recalculation.
    calcula();
    // An SWR the cable cannot show at the transmitter is cleared, which
    // recalculates with an SWR of 1.
    if (engine::maiorSwrNoTx(estado.atenuacao) < estado.swrTxOpc1) Edit7->setText("");
}

void TForm1::Edit8Change()
{
    // An empty length counts as no cable at all, unlike the fields that keep their last value.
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
    // The engine's adjustment that follows works on the state alone and the field keeps what was
    // typed. Rewriting the text here would interrupt someone typing 12 at the moment it reads 1.
    // The state may therefore differ from the field for a while.
    armazenaCampo(Edit12, estado.swrAntenaOpc2, 1.0f);
    engine::elevaSwrAntenaOpc2(estado);
    calcula();
}

void TForm1::Edit13Change()
{
    // The order is store, adjust, calculate. The empty field takes the model's minimum for this
    // option, not 1, in keeping with the hint beside it that the value must be greater than 1 / 1.
    armazenaCampo(Edit13, estado.swrTxOpc2, model::kSwrMinimaTxOpc2);
    // Edit12 is rewritten only when the engine reports a change. Setting it runs Edit12Change,
    // which reads the formatted text back, so the antenna's SWR ends up as the rounded value the
    // user sees.
    if (engine::elevaSwrsOpc2PeloTx(estado)) Edit12->setText(model::formatFixed(estado.swrAntenaOpc2, 1, 3));
    calcula();
}

void TForm1::Edit16Change()
{
    armazenaCampo(Edit16, estado.potDiretaAntenaOpc2, 0.0f);
    // The forward power at the antenna is held to the transmitter's. With 100 in Edit3 and 150
    // typed here, a report that the power was limited puts the text back to 100, and this handler
    // runs again on that text.
    if (engine::limitaPotDiretaAntena(estado)) Edit16->setText(Edit3->text());
    calcula();
}

void TForm1::Edit17Change()
{
    // Given no value for an empty text, so clearing the field keeps the last reflected power,
    // while Edit16 goes to zero.
    armazenaCampo(Edit17, estado.potRefletidaAntenaOpc2);
    // The same scheme one step down the chain: here the field falls back on the text of Edit16,
    // the forward power at the antenna.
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
    // Zero tells the caller that nothing was typed. Key 8 is Backspace, which arrives as a
    // character and has to pass for corrections to work. The test sees one character and not its
    // place, so "1-2" can still be typed and is left to parseReal to judge.
    if (!permitido) key = 0;
}

// ---- Cable list ------------------------------------------------------------

void TForm1::ComboBox1Change()
{
    // The index has three cases: a catalogue cable, the custom entry after them, or something
    // outside both, such as a negative index, for which no cable data is copied.
    const int i = ComboBox1->itemIndex();
    if (i >= 0 && i < static_cast<int>(model::catalogoCabos.size())) {
        const auto& cabo = model::catalogoCabos[static_cast<std::size_t>(i)];
        // These four values are all that a cable contributes; the length stays as entered in
        // Edit8.
        estado.perda100 = cabo.perda100;
        estado.capacidade = cabo.capacidade;
        estado.fatorVelocidade = cabo.fatorVelocidade;
        estado.impedanciaCabo = cabo.impedanciaCabo;
    }
    // The window is modeless, so this returns at once and the calculation below still uses the
    // cable data already in the state. Nothing about the cable changes just by picking this entry.
    if (i == model::kIndiceOutroCabo) ui::criadaSePreciso(Form2).showModeless();
    // The custom entry is left out, so after it is picked the state still tells which list entry
    // was selected before.
    if (i < model::kIndiceOutroCabo) estado.caboAnterior = i;
    calcula();
}

// ---- Option selector -------------------------------------------------------

void TForm1::mostraPaineisDaOpcao()
{
    const int opcao = RadioGroup1->itemIndex();
    // Each option has its own group of alternatives, and only the current option's group is
    // consulted. The range test guards the array; without a valid option, everything in the table
    // ends up hidden or disabled.
    const int alternativa = opcao >= 0 && opcao < 3 ? (this->*kAlternativasDaOpcao[opcao])->itemIndex() : -1;
    for (const EntradaDaOpcao& e : kEntradasDasOpcoes) {
        // Example: option 0 with alternative 1 shows Panel1 and Panel4 and enables RadioGroup2.
        // Panel6 is hidden because it wants alternative 0, and the remaining rows fail because
        // their option flag is false.
        const bool mostra = opcao >= 0 && opcao < 3 && e.opcoes[static_cast<std::size_t>(opcao)] &&
                            (e.alternativa == kQualquer || e.alternativa == alternativa);
        // Dereferencing the pointer to member gives a panel or a group, and that type selects the
        // overload.
        std::visit([&](auto membro) { mostraOuHabilita(*(this->*membro), mostra); }, e.controle);
    }
}

void TForm1::RadioGroup1Click()
{
    // The panels are switched before calculating, so the inputs in view already belong to the
    // option whose results appear.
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
    // Label1 stands beside Edit16 and Label26 beside Edit17, so each shows the power its field may
    // not exceed: Edit3's for the first, Edit16's for the second. Edit16Change and Edit17Change
    // fall back on these same two texts.
    escreveLegenda(*Label1, engine::legendaMaximoOpc2(Edit3->text()));
    escreveLegenda(*Label26, engine::legendaMaximoOpc2(Edit16->text()));
}

// ---- Buttons ---------------------------------------------------------------

void TForm1::SpeedButton1Click() { ui::criadaSePreciso(Form4).showModeless(); }

void TForm1::SpeedButton2Click() { ui::criadaSePreciso(Form3).showModeless(); }

void TForm1::copiaResultados() { plat::Application::instance().copyText(relatorio()); }

// ---- What calcula sees -----------------------------------------------------

int TForm1::itemIndex(engine::Grupo grupo) const
{
    // There is no default case, so a compiler that checks switches over enumerations can point out
    // a group added to the engine but not here. The -1 after it covers a value outside the
    // enumeration and reads as no option selected.
    switch (grupo) {
    case engine::Grupo::RadioGroup1: return RadioGroup1->itemIndex();
    case engine::Grupo::RadioGroup2: return RadioGroup2->itemIndex();
    case engine::Grupo::RadioGroup3: return RadioGroup3->itemIndex();
    case engine::Grupo::RadioGroup4: return RadioGroup4->itemIndex();
    }
    return -1;
}

void TForm1::defineLegenda(engine::Rotulo r, const std::string& texto)
{
    // The enumerator is used directly as an array index, so the values of engine::Rotulo must fit
    // rotulos_. The pointers are filled in by the constructor, which looks each label up once;
    // later writes need no search by name.
    escreveLegenda(*rotulos_[static_cast<std::size_t>(r)], texto);
}

void TForm1::escreveLegenda(plat::Label& rotulo, const std::string& texto)
{
    // The caption is set first, so that when leitor_ is told of the change the label already holds
    // its new text. Captions written straight to the label would skip that notice, which is why
    // RadioGroup4Click goes through here as well.
    rotulo.setCaption(texto);
    // A label that carries a field's limit describes that field too.
    leitor_.legendaMudou(rotulo);
}

std::string TForm1::textoCampo(engine::Campo campo) const
{
    // Gives the text as typed, not the number in the state; the two can differ while a field is
    // empty.
    switch (campo) {
    case engine::Campo::Edit3: return Edit3->text();
    case engine::Campo::Edit11: return Edit11->text();
    case engine::Campo::Edit16: return Edit16->text();
    }
    return {};
}

void TForm1::defineTextoCampo(engine::Campo campo, const std::string& texto)
{
    // Setting the text acts like typing it: the field's handler stores the value and recalculates.
    // The engine should therefore write a text that the handler accepts and leaves as it is, or
    // the nested calls would not settle.
    switch (campo) {
    case engine::Campo::Edit3: Edit3->setText(texto); break;
    case engine::Campo::Edit11: Edit11->setText(texto); break;
    case engine::Campo::Edit16: Edit16->setText(texto); break;
    }
}
