// calcula on whole recalculations: line figures, the three options and the
// results panels, each row from the start values as window creation leaves
// them (or from the bare start values), with a comma as the decimal separator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "casos_calculo.h"
#include "model/textos_numericos.h"

namespace {

// The start-up captions of the four panels and of the cable data.
const std::vector<Texto> kLegendasDePartida = {
    {R::Label3, "50 ohms"}, {R::Label4, "101 pF/m"}, {R::Label5, "66,6 %"},
    {R::Label22, "(ref: 50 ohms)"}, {R::Label23, "(ref: 50 ohms)"},
    {R::Label6, "34,20 cm"}, {R::Label7, "68,40 cm"}, {R::Label9, "2,05 m"},
    {R::Label8, "2,03 dB"}, {R::Label13, "0,000"}, {R::Label11, "62,66 W"},
    {R::Label12, "0,00 W"}, {R::Label15, "62,66 W"}, {R::Label14, "62,66 W = 47,97 dBm"},
    {R::Label10, "1,00 / 1"}, {R::Label16, "0,00 dB"}, {R::Label17, "2,03 dB"},
    {R::Label20, "100,00 W"}, {R::Label21, "0,00 mW"}, {R::Label19, "0,0000"},
    {R::Label18, "1,00 / 1"}, {R::Label24, "37,34 W"}, {R::Label25, "62,70 %"},
};

// Shared by the rows whose frequency is below 0,001, where the two cable lengths and the
// wavelength are all expected blank.
const std::vector<Texto> kComprimentosEmBranco = {{R::Label6, ""}, {R::Label7, ""}, {R::Label9, ""}};

// First step of the rows that need a state already computed for an antenna SWR of 3, with
// 9.8164587 W reflected at the TX. What the row changes afterwards then acts on those results and
// not on the matched start values.
void swrDaAntena3(E& e, J& j)
{
    e.swrAntena = 3;
    // Without this run only swrAntena would be 3, and the coefficients and powers would still be
    // those of an SWR of 1.
    j.recalcula();
}

// The figures of a row hang together and can be checked by hand. For SwrDaAntena3, ((3 - 1) / (3 +
// 1))^2 = 0.25; 0.25 x 62.662457 = 15.665614 W come back from the antenna; divided by the ratio
// 1.5958519 they are 9.8164587 W at the TX, which over 100 W is 0.098164588. Designated
// initialisers must follow the order in which CasoCalculo declares its members.
const CasoCalculo kRecalculos[] = {
    // ---- start-up and the state carried between runs
    {.nome = "ValoresIniciais",
     .fonte = "documented start-up figures: state, cable data, lengths and the four panels; Label1, Label26, "
              "Label27, Label28 belong to options 1 and 2 and stay untouched",
     .valores = {{"ganhoLinear", "1"}, {"perdaBasica", "2.0299516"}, {"atenuacao", "1.5958519"},
                 {"coefReflexaoAntena", "0"}, {"potDiretaAntena", "62.662457"}, {"potRefletidaAntena", "0"},
                 {"potIrradiada", "62.662457"}, {"perdaDescasamento", "0"}, {"potRefletidaTx", "0"},
                 {"coefReflexaoTx", "0"}, {"swrTx", "1"}, {"potPerdida", "37.337543"}, {"swrAntena", "1"}},
     .legendas = kLegendasDePartida,
     .outrosCamposMantidos = true,
     .outrasLegendasMantidas = true,
     .partida = Partida::ValoresIniciais},
    {.nome = "SwrDaAntena3",
     .fonte = "documented figures for the start values with an antenna SWR of 3 (state and panels)",
     .ajuste = [](E& e, J&) { e.swrAntena = 3; },
     .valores = {{"coefReflexaoAntena", "0.25"}, {"potRefletidaAntena", "15.665614"}, {"potIrradiada", "46.996841"},
                 {"perdaDescasamento", "1.2493875"}, {"potRefletidaTx", "9.8164587"},
                 {"coefReflexaoTx", "0.098164588"}, {"swrTx", "1.9125321"}, {"potPerdida", "53.003159"}},
     .legendas = {{R::Label13, "0,250"}, {R::Label12, "15,67 W"}, {R::Label15, "47,00 W"},
                  {R::Label14, "47,00 W = 46,72 dBm"}, {R::Label10, "3,00 / 1"}, {R::Label16, "1,25 dB"},
                  {R::Label17, "3,28 dB"}, {R::Label21, "9,82 W"}, {R::Label19, "0,0980"},
                  {R::Label18, "1,91 / 1"}, {R::Label24, "53,00 W"}, {R::Label25, "47,00 %"}}},
    {.nome = "Ganho6SoMudaOEirp",
     .fonte = "documented: with 6 dBi the ratio is 3.9810019, the EIRP reads 187,09 W = 52,72 dBm, nothing else changes",
     .ajuste = [](E& e, J& j) { swrDaAntena3(e, j); e.ganhoDbi = 6; },
     .valores = {{"ganhoLinear", "3.9810019"}},
     .legendas = {{R::Label14, "187,09 W = 52,72 dBm"}},
     .outrosCamposMantidos = true},
    {.nome = "AlternativaDeImpedanciaSubstituiSwrDaAntena",
     .fonte = "documented: from an antenna SWR of 3, alternative 1 with R 50, X 0 on 50 ohms sets swrAntena to 1",
     .ajuste = [](E& e, J& j) { swrDaAntena3(e, j); seleciona(j, 0, 1); },
     .valores = {{"coefReflexaoAntena", "0"}, {"gamaAntena", "0"}, {"swrAntena", "1"}},
     .legendas = {{R::Label10, "1,00 / 1"}}},
    {.nome = "VoltaAAlternativa0MantemASwrCalculada",
     .fonte = "documented: back in alternative 0 the SWR computed by alternative 1 (1) stays, not the 3 last typed",
     .ajuste = [](E& e, J& j) { swrDaAntena3(e, j); seleciona(j, 0, 1); j.recalcula(); seleciona(j, 0, 0); },
     .valores = {{"swrAntena", "1"}, {"coefReflexaoAntena", "0"}},
     .legendas = {{R::Label10, "1,00 / 1"}, {R::Label13, "0,000"}}},

    // ---- frequency floor, gain ratio, electrical lengths
    {.nome = "Frequencia0NaOpcao0",
     .fonte = "documented: a zero frequency becomes 9.999999975e-7, lengths blank, loss 0.000168 dB, ratio 1.0000387",
     .ajuste = [](E& e, J&) { e.frequencia = 0; },
     .valores = {{"frequencia", "9.999999975e-7"}, {"perdaBasica", "0.000168"}, {"atenuacao", "1.0000387"}},
     .legendas = kComprimentosEmBranco},
    {.nome = "Frequencia0NaOpcao1",
     .fonte = "documented: the same loss and ratio in option 1",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 0); e.frequencia = 0; },
     .valores = {{"frequencia", "9.999999975e-7"}, {"perdaBasica", "0.000168"}, {"atenuacao", "1.0000387"}},
     .legendas = kComprimentosEmBranco},
    {.nome = "Frequencia0_0009DeixaComprimentosEmBranco",
     .fonte = "documented: 0,0009 is stored as 0.00089999998 and blanks the three lengths",
     .ajuste = [](E& e, J&) { e.frequencia = 0.0009f; },
     .valores = {{"frequencia", "0.00089999998"}},
     .legendas = kComprimentosEmBranco},
    {.nome = "Frequencia0_001EmQuilometros",
     .fonte = "documented: 0,001 (0.0010000000475) gives 49,95 km, 99,90 km and 300,00 km",
     .ajuste = [](E& e, J&) { e.frequencia = 0.001f; },
     .valores = {{"frequencia", "0.0010000000475"}},
     .legendas = {{R::Label6, "49,95 km"}, {R::Label7, "99,90 km"}, {R::Label9, "300,00 km"}}},
    {.nome = "Frequencia300Da100CmEmMetros",
     .fonte = "documented: exactly 100 cm is shown as 1,00 m; the two cable lengths are independent: "
              "0.666 x 7500 / 300 = 16.65 cm -> 16,70 (3 digits), 33.3 cm -> 33,30",
     .ajuste = [](E& e, J&) { e.frequencia = 300; },
     .legendas = {{R::Label6, "16,70 cm"}, {R::Label7, "33,30 cm"}, {R::Label9, "1,00 m"}}},
    {.nome = "Frequencia0_3Da1000MetrosNaoQuilometros",
     .fonte = "documented: 300 / 0.30000001 = 999.99996 is not above 1000 and shows 1000,00 m; "
              "independent: 166.5 m -> 166,50 and 333 m -> 333,00",
     .ajuste = [](E& e, J&) { e.frequencia = 0.3f; },
     .legendas = {{R::Label6, "166,50 m"}, {R::Label7, "333,00 m"}, {R::Label9, "1000,00 m"}}},
    {.nome = "ExatamenteMilMetrosFicaEmMetros",
     .fonte = "independent: velocity factor 0.625 at 0.046875 MHz (both exact singles) makes the quarter wave "
              "exactly 1000 m, which is not above 1000; the half wave, 2000 m, and the wavelength, 6400 m, are",
     .ajuste = [](E& e, J&) { e.fatorVelocidade = 0.625f; e.frequencia = 0.046875f; },
     .legendas = {{R::Label5, "62,5 %"}, {R::Label6, "1000,00 m"}, {R::Label7, "2,00 km"}, {R::Label9, "6,40 km"}}},
    {.nome = "Ganho10dBi",
     .fonte = "documented: e^(10 / 4.343) is stored as 9.9997072, not 10",
     .ajuste = [](E& e, J&) { e.ganhoDbi = 10; },
     .valores = {{"ganhoLinear", "9.9997072"}}},
    {.nome = "Ganho20dBi",
     .fonte = "documented: e^(20 / 4.343) is stored as 99.994148",
     .ajuste = [](E& e, J&) { e.ganhoDbi = 20; },
     .valores = {{"ganhoLinear", "99.994148"}}},
    {.nome = "Opcao2NaoRecalculaAPerdaDoCabo",
     .fonte = "documented: in option 2 a new frequency, length or cable changes only the cable data and length "
              "labels; lengths at 300 MHz as in Frequencia300Da100CmEmMetros",
     .ajuste = [](E& e, J& j) {
         seleciona(j, 2, 0);
         // This run settles the results of option 2 first, taking the loss in Label8 from 2,03 dB
         // to 0,00 dB. Without it, the change made by the option itself would mix with the effect
         // of the new cable data, and the row could not claim that the other fields stay.
         j.recalcula();
         e.frequencia = 300;
         // In option 0 the loss follows the length, as Cabo500Metros shows. Label8 staying at 0,00
         // dB with a new length and a new perda100 is what tells that option 2 leaves the loss
         // alone.
         e.comprimento = 20;
         e.perda100 = 5;
     },
     .legendas = {{R::Label6, "16,70 cm"}, {R::Label7, "33,30 cm"}, {R::Label9, "1,00 m"}, {R::Label8, "0,00 dB"}},
     .outrosCamposMantidos = true},

    // ---- option 0, alternative 0: from the antenna SWR
    {.nome = "Opcao0Swr1_5",
     .fonte = "documented coefficient 0.039999999",
     .ajuste = [](E& e, J&) { e.swrAntena = 1.5f; },
     .valores = {{"coefReflexaoAntena", "0.039999999"}}},
    {.nome = "Opcao0Swr2",
     .fonte = "documented coefficient 0.11111111 and the panels for an antenna SWR of 2",
     .ajuste = [](E& e, J&) { e.swrAntena = 2; },
     .valores = {{"coefReflexaoAntena", "0.11111111"}},
     .legendas = {{R::Label13, "0,110"}, {R::Label12, "6,96 W"}, {R::Label15, "55,70 W"}, {R::Label16, "0,51 dB"},
                  {R::Label21, "4,36 W"}, {R::Label19, "0,0440"}, {R::Label18, "1,53 / 1"}, {R::Label25, "55,70 %"}}},
    {.nome = "Opcao0Swr0_5",
     .fonte = "documented: the same coefficient as 2; independent: the SWR itself is shown as typed, 0,50 / 1",
     .ajuste = [](E& e, J&) { e.swrAntena = 0.5f; },
     .valores = {{"coefReflexaoAntena", "0.11111111"}, {"swrAntena", "0.5"}},
     .legendas = {{R::Label10, "0,50 / 1"}}},
    {.nome = "Opcao0Swr0",
     .fonte = "documented: coefficient 1, nothing radiated, no mismatch loss shown",
     .ajuste = [](E& e, J&) { e.swrAntena = 0; },
     .valores = {{"coefReflexaoAntena", "1"}, {"potIrradiada", "0"}},
     .legendas = {{R::Label14, "0 W = -infinito dBm"}, {R::Label16, "0,00 dB"}, {R::Label10, "0,00 / 1"},
                  {R::Label21, "39,27 W"}, {R::Label18, "4,36 / 1"}, {R::Label25, "0,00 %"}}},
    {.nome = "Opcao0Swr99999",
     .fonte = "documented: coefficient 0.99996001, antenna SWR shown as Infinita !",
     .ajuste = [](E& e, J&) { e.swrAntena = 99999; },
     .valores = {{"coefReflexaoAntena", "0.99996001"}, {"potIrradiada", "0.0025062561"}, {"swrAntena", "99999"}},
     .legendas = {{R::Label10, "Infinita !"}, {R::Label13, "1,000"}, {R::Label15, "0,00 W"},
                  {R::Label14, "0,00 W = 3,99 dBm"}, {R::Label16, "43,98 dB"}, {R::Label18, "4,36 / 1"}}},

    // ---- option 0, alternative 1: from the antenna impedance
    {.nome = "Opcao0R100",
     .fonte = "documented: R 100, X 0 on 50 ohms",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.resistenciaAntena = 100; },
     .valores = {{"coefReflexaoAntena", "0.11111111"}, {"gamaAntena", "0.33333334"}, {"swrAntena", "2"}}},
    {.nome = "Opcao0R25",
     .fonte = "documented: R 25, X 0 on 50 ohms, the same as R 100",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.resistenciaAntena = 25; },
     .valores = {{"coefReflexaoAntena", "0.11111111"}, {"gamaAntena", "0.33333334"}, {"swrAntena", "2"}}},
    {.nome = "Opcao0R50X50",
     .fonte = "documented: R 50, X 50 on 50 ohms",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.reatanciaAntena = 50; },
     .valores = {{"coefReflexaoAntena", "0.2"}, {"gamaAntena", "0.44721359"}, {"swrAntena", "2.6180339"}}},
    {.nome = "Opcao0R36",
     .fonte = "documented: R 36 gives an SWR stored as 1.38888896",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.resistenciaAntena = 36; },
     .valores = {{"swrAntena", "1.38888896"}}},
    {.nome = "Opcao0CurtoCircuito",
     .fonte = "documented: R 0, X 0 gives coefficient 1, gamma 1, SWR 99999 (Infinita !)",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.resistenciaAntena = 0; },
     .valores = {{"coefReflexaoAntena", "1"}, {"gamaAntena", "1"}, {"swrAntena", "99999"}},
     .legendas = {{R::Label10, "Infinita !"}}},
    {.nome = "Opcao0ResistenciaNegativa",
     .fonte = "documented: R -25 gives coefficient 9, gamma 3, SWR 99999; panels independent: forward 62.662457 x 9 "
              "= 563.96 W reflected, -501.30 W radiated, TX coefficient 3.5",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.resistenciaAntena = -25; },
     .valores = {{"coefReflexaoAntena", "9"}, {"gamaAntena", "3"}, {"swrAntena", "99999"}},
     .legendas = {{R::Label13, "9,000"}, {R::Label12, "563,96 W"}, {R::Label15, "-501,30 W"},
                  {R::Label14, "0 W = -infinito dBm"}, {R::Label19, "3,5000"}, {R::Label18, "Infinita !"},
                  {R::Label25, "-501,00 %"}}},
    {.nome = "Opcao0R75NoCabo75",
     .fonte = "documented: R 75 on a 75-ohm cable gives SWR 1; the cable labels name 75 ohms",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.impedanciaCabo = 75; e.resistenciaAntena = 75; },
     .valores = {{"swrAntena", "1"}},
     .legendas = {{R::Label3, "75 ohms"}, {R::Label22, "(ref: 75 ohms)"}, {R::Label23, "(ref: 75 ohms)"}}},
    {.nome = "Opcao0R75NoCabo50",
     .fonte = "documented: the same antenna on 50 ohms gives 1.5",
     .ajuste = [](E& e, J& j) { seleciona(j, 0, 1); e.resistenciaAntena = 75; },
     .valores = {{"swrAntena", "1.5"}}},
    {.nome = "InteirosDoCaboNosExtremos",
     .fonte = "documented: an integer text is the decimal digits without leading zeros or grouping, with a minus "
              "sign first when negative; the cable's integers at both ends of their range",
     .ajuste = [](E& e, J&) {
         // The smallest 32-bit integer has no positive counterpart, so a conversion that negated
         // it before writing the digits would overflow. It has to come out whole in the three
         // captions that name the impedance.
         e.impedanciaCabo = std::numeric_limits<std::int32_t>::min();
         // Ten digits, the longest positive text, which would show a thousands separator if one
         // were added.
         e.capacidade = std::numeric_limits<std::int32_t>::max();
     },
     .legendas = {{R::Label3, "-2147483648 ohms"}, {R::Label4, "2147483647 pF/m"},
                  {R::Label22, "(ref: -2147483648 ohms)"}, {R::Label23, "(ref: -2147483648 ohms)"}}},

    // ---- results panels at their thresholds
    {.nome = "RefletidaNoTxEmMiliwatts",
     .fonte = "documented: 1 W forward and antenna SWR 1,2",
     .ajuste = [](E& e, J&) { e.potDiretaTx = 1; e.swrAntena = 1.2f; },
     .valores = {{"potRefletidaTx", "0.0032451118"}},
     .legendas = {{R::Label12, "0,01 W"}, {R::Label21, "3,25 mW"}, {R::Label19, "0,0032"},
                  {R::Label18, "1,12 / 1"}, {R::Label25, "62,10 %"}}},
    {.nome = "RefletidaNoTxNoSingleDe0_01",
     .fonte = "documented: the single nearest to 0.01 (0.0099999998) is below the extended 0.01: 10,00 mW; "
              "reached with 1 W at both ends and that single reflected",
     .ajuste = [](E& e, J& j) {
         // Option 2 with alternative 1 takes the powers at the antenna as input, so the reflected
         // power can be set to one chosen single instead of being the outcome of a longer
         // computation.
         seleciona(j, 2, 1);
         // Equal forward power at both ends makes the cable ratio exactly 1. The reflected power
         // then reaches the TX undivided and lands on the threshold without a rounding of its own.
         e.potDiretaTx = 1;
         e.potDiretaAntenaOpc2 = 1;
         // The f matters: this single lies just below the decimal 0.01. A threshold compared in
         // single precision would find the two equal and show 0,01 W instead of 10,00 mW.
         e.potRefletidaAntenaOpc2 = 0.01f;
     },
     .valores = {{"potRefletidaTx", "0.0099999998"}},
     .legendas = {{R::Label21, "10,00 mW"}}},
    {.nome = "RefletidaNoTxLogoAcimaDe0_01",
     .fonte = "independent: the next single (0.0100000007) is above 0.01 and stays in watts, 0,01 W",
     .ajuste = [](E& e, J& j) {
         // Same set-up as the row above, with a ratio of 1, so that only the reflected power
         // differs between the two.
         seleciona(j, 2, 1);
         e.potDiretaTx = 1;
         e.potDiretaAntenaOpc2 = 1;
         // The very next single, 2^-30 or about 9.3e-10 higher. With the row before it this pins
         // the change of unit between two neighbouring singles, so a threshold moved by a single
         // step either way fails one of them.
         e.potRefletidaAntenaOpc2 = std::nextafter(0.01f, 1.0f);
     },
     .valores = {{"potRefletidaTx", "0.0100000007"}},
     .legendas = {{R::Label21, "0,01 W"}}},
    {.nome = "Cabo500Metros",
     .fonte = "documented: 500 m of the start cable, loss 101.49758 shown as Infinita ! while the total reads 101,50",
     .ajuste = [](E& e, J&) { e.comprimento = 500; },
     .valores = {{"perdaBasica", "101.49758"}, {"potIrradiada", "~7.0855e-9"}},
     .legendas = {{R::Label8, "Infinita !"}, {R::Label17, "101,50 dB"}, {R::Label14, "0,00 W = -51,50 dBm"},
                  {R::Label24, "100,00 W"}, {R::Label25, "0,00 %"}}},
    {.nome = "Opcao2SemPotenciaNaAntena",
     .fonte = "documented: 0 W forward at the antenna is floored to about 1e-10, ratio about 1e12, loss 120 "
              "(Infinita !); independent: the radiated 1.00000001e-10 W lies above 1e-10, so the EIRP "
              "reads -70,00 dBm",
     .ajuste = [](E& e, J& j) { seleciona(j, 2, 1); e.potDiretaAntenaOpc2 = 0; j.textos[engine::Campo::Edit16] = "0"; },
     .valores = {{"potDiretaAntenaOpc2", "~1.0000000e-10"}, {"atenuacao", "~1.0e12"}, {"perdaBasica", "120"},
                 {"potIrradiada", "1.00000001e-10"}},
     .legendas = {{R::Label8, "Infinita !"}, {R::Label17, "120,00 dB"}, {R::Label14, "0,00 W = -70,00 dBm"}}},

    // ---- option 1 over whole runs (the section's own figures are in test_secoes_opcao.cpp)
    {.nome = "Opcao1SwrAcimaDoLimite",
     .fonte = "documented: SWR 4,5 at the TX is above the limit 4.356539: clamped, antenna SWR infinite, and the "
              "results section leaves swrTx at the limit",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 0); e.swrTxOpc1 = 4.5f; },
     .valores = {{"coefReflexaoAntena", "1"}, {"swrAntena", "99999"}, {"swrTx", "~4.356539"}},
     .legendas = {{R::Label28, "Com esse cabo, a ROE no TX só pode ser menor que: 4,357 / 1"},
                  {R::Label10, "Infinita !"}, {R::Label27, kMarcador}}},
    {.nome = "Opcao1Refletida70WUmaRecursao",
     .fonte = "documented: 70 W is cut to the limit, Edit11 becomes 39,27, the nested run cuts again and sets the "
              "same text, so exactly one nested run",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 1); e.potRefletidaTx = 70; j.textos[engine::Campo::Edit11] = "70"; },
     .valores = {{"coefReflexaoAntena", "1"}, {"swrAntena", "99999"}, {"potDiretaAntenaOpc2", "~62.66246"},
                 {"potRefletidaAntenaOpc2", "~62.66246"}, {"swrTxOpc2", "~4.356539"}, {"swrAntenaOpc2", "99999"},
                 {"potRefletidaTx", "~39.26583"}},
     .legendas = {{R::Label27, "W    ( Máximo possível: 39,27 W )"}, {R::Label21, "39,27 W"}},
     .textoEdit11 = "39,27",
     .execucoesEdit11 = 1},
    {.nome = "Opcao1Refletida39_27SemRecursao",
     .fonte = "documented: 39,27 typed is cut to the limit without a nested run; the copies come from the "
              "entered value",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 1); e.potRefletidaTx = 39.27f; j.textos[engine::Campo::Edit11] = "39,27"; },
     .valores = {{"potRefletidaAntenaOpc2", "~62.66911"}, {"potDiretaAntenaOpc2", "~62.66246"},
                 {"swrTxOpc2", "~4.357016"}, {"potRefletidaTx", "~39.26583"}},
     .legendas = {{R::Label27, "W    ( Máximo possível: 39,27 W )"}},
     .textoEdit11 = "39,27"},
    {.nome = "Opcao1SemRefletida",
     .fonte = "documented: 0 W reflected gives an SWR of exactly 1 at the TX, copied to swrTxOpc2",
     .ajuste = [](E&, J& j) { seleciona(j, 1, 1); },
     .valores = {{"swrTx", "1"}, {"swrTxOpc2", "1"}},
     .textoEdit11 = "0"},
    {.nome = "Opcao1ComecaDaRefletidaDaOpcao0",
     .fonte = "documented: after option 0 with SWR 3, option 1 alternative 1 starts from the computed 9.8164587 W, "
              "whatever Edit11 shows; independent: only option 2's inputs change, to 1.91253209, 3, 62.6624565 "
              "and 15.6656141",
     .ajuste = [](E& e, J& j) { swrDaAntena3(e, j); seleciona(j, 1, 1); },
     .valores = {{"potRefletidaTx", "9.8164587"}, {"swrTxOpc2", "1.91253209"}, {"swrAntenaOpc2", "3"},
                 {"potDiretaAntenaOpc2", "62.6624565"}, {"potRefletidaAntenaOpc2", "15.6656141"}},
     .outrosCamposMantidos = true,
     .textoEdit11 = "0"},
};

// The fixture holds nothing itself. All that tells one case from another travels in the row, so a
// new case needs a new row and no new code.
class Recalculo : public ::testing::TestWithParam<CasoCalculo> {};

TEST_P(Recalculo, DeixaOsValoresEAsLegendasEsperados) { executaCaso(GetParam(), Alcance::Calcula); }

// GoogleTest accepts only letters, digits and underscores in the names a generator returns, and no
// name twice. The nome values keep to this: 0_0009 is written for 0,0009, and a new row needs a
// name not yet in the table.
INSTANTIATE_TEST_SUITE_P(Casos, Recalculo, ::testing::ValuesIn(kRecalculos), nomeDoCaso);

// Keeps the state and the captions as they are when the outermost text write
// into Edit11 returns, that is when the nested recalculation has finished.
class JanelaQueGuardaORecalculoInterno : public FakeJanela {
public:
    using FakeJanela::FakeJanela;

    // A write into Edit11 can start a recalculation before the base call returns, and that run
    // writes into Edit11 again through this same override. The function is therefore entered while
    // it is still running, and the depth and the run count sort out which return is the one to
    // record.
    void defineTextoCampo(engine::Campo c, const std::string& t) override
    {
        // Taken before the base call, so that a rise afterwards shows that this write started a
        // run. Writing the text the field already holds starts none.
        const int antes = execucoesEdit11;
        // With 70 W typed, the outer run writes 39,27 at depth 1. The run this starts writes 39,27
        // again at depth 2, which starts nothing more, and goes on to its results before the first
        // write returns.
        ++profundidade;
        FakeJanela::defineTextoCampo(c, t);
        --profundidade;
        // Depth 0 leaves out the inner write, which returns while the nested run still has its
        // results to compute. The count leaves out writes that started no run, so estadoInterno
        // stays empty for them.
        if (profundidade == 0 && execucoesEdit11 > antes) {
            // Has to be a copy made at this moment: the outer run carries on with the same state
            // as soon as this function returns.
            estadoInterno = estado;
            legendasInternas = legendas;
        }
    }

    int profundidade = 0;
    // Empty until a nested run has finished, which is how the test tells whether there was one.
    std::optional<E> estadoInterno;
    std::map<R, std::string> legendasInternas;
};

// After the nested run the outer run copies into option 2's inputs what the
// nested run left (its results section included) and recomputes the same
// results: every other field and every caption ends as the nested run left it.
TEST(RecalculoAninhado, OExternoContinuaDoEstadoDoInterno)
{
    // digitado and valor give the same number as text and as value. Both are needed because the
    // test sets the field and the state by hand and no handler turns one into the other.
    struct Caso {
        const char* digitado;
        float valor;
        bool aninhado;
        const char* fonte;
    };
    // Both powers are cut to the limit of about 39.26583 W, shown as 39,27. That text differs from
    // 70, so writing it starts a run; in the second row the field already reads 39,27 and nothing
    // starts.
    const Caso casos[] = {
        {"70", 70, true, "documented: 70 W starts one nested run; the outer run goes on from its state"},
        {"39,27", 39.27f, false, "documented: the limit typed exactly starts none"},
    };
    // Each input of option 2 is paired with the result it is copied from. The input goes by name,
    // because the loop over the state fields has to recognise it by name as well; the source is a
    // member pointer, read from the recorded state.
    const std::pair<const char*, float E::*> copias[] = {
        {"potRefletidaAntenaOpc2", &E::potRefletidaAntena}, {"potDiretaAntenaOpc2", &E::potDiretaAntena},
        {"swrTxOpc2", &E::swrTx}, {"swrAntenaOpc2", &E::swrAntena}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        // Set in each case so that the captions do not depend on what another test left in force.
        model::defineSeparadorDecimal(",");
        E e;
        model::atribuiValoresIniciais(e);
        // State and window are new for each case, so the run count starts afresh and no recorded
        // state is left over. The state is declared first because the window works on it and must
        // not outlive it.
        JanelaQueGuardaORecalculoInterno j(e);
        // Gives the state its computed figures in the starting option before option 1 is selected,
        // as in a window that has already been shown.
        j.recalcula();
        seleciona(j, 1, 1);
        // Assigned straight into the stored texts, not through defineTextoCampo, so that typing
        // starts no run here and adds nothing to the count.
        j.textos[engine::Campo::Edit11] = c.digitado;
        e.potRefletidaTx = c.valor;
        j.recalcula();
        // Fatal, because a fault would leave a half-computed state and the comparisons below would
        // mean nothing.
        ASSERT_TRUE(j.erros.empty());
        // Fatal as well: the recorded state is dereferenced below and must exist whenever a nested
        // run was expected.
        ASSERT_EQ(j.estadoInterno.has_value(), c.aninhado);
        // Without a nested run nothing was recorded to compare with; for that row the absence is
        // the whole check.
        if (!c.aninhado) continue;
        const E& interno = *j.estadoInterno;
        // By now e holds what the outer run left. Had the reflected power been copied from the 70
        // W typed, it would be 70 x 1.5958519, about 111.71 W, and not the 62.66246 W the nested
        // run ended with. Plain equality is right because a copy involves no rounding.
        for (const auto& [copia, origem] : copias)
            EXPECT_EQ(valorDoCampo(e, copia), interno.*origem) << copia << " copies the nested run's final value";
        // Goes through the list of state fields itself, so a field added to that list is compared
        // here without a change to the test.
        for (const auto& campo : model::camposEstado()) {
            // The four copies are left out because the outer run writes them after the state was
            // recorded, so they may rightly differ. Going through string_view compares the
            // characters of the names and not their addresses.
            const bool copia = std::any_of(std::begin(copias), std::end(copias),
                                           [&](const auto& p) { return std::string_view(p.first) == campo.nome; });
            if (copia) continue;
            EXPECT_TRUE(campoIgual(e, interno, campo)) << campo.nome;
        }
        // Compares the whole maps, so a caption set by only one of the two runs fails as well as
        // one with a different text.
        EXPECT_EQ(j.legendas, j.legendasInternas);
    }
}

}  // namespace
