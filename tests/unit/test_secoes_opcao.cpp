// The sections of options 1 and 2 run on their own, after the start-up
// recalculation: the values they hand to the results section, some of which
// (swrTx, coefReflexaoTx, potRefletidaTx, ...) the results section replaces.

#include <gtest/gtest.h>

#include "casos_calculo.h"

namespace {

// At the limit, the reflection coefficient at the antenna reaches 1. With the start cable's ratio
// r = 1.5958519, the coefficient at the TX is then 1/r² = 0.39266, its root 1/r = 0.62662, and the
// SWR (1 + 0.62662) / (1 - 0.62662) = 4.357. The SWR under test does not enter, so the rows for
// SWR 1 and SWR 2 expect this same text. The row for 4.5 lies past the limit and gets the clamped
// figures.
const char* const kLimiteDeSwr = "Com esse cabo, a ROE no TX só pode ser menor que: 4,357 / 1";
// The same limit expressed as power: 100 W at the TX times 1/1.5958519² gives 39.27 W. The 10 W of
// the row that uses it plays no part.
const char* const kLimiteDeRefletida = "W    ( Máximo possível: 39,27 W )";

// A leading ~ goes with rounded figures; a figure without it is meant exactly, as 0.25 or 2.5. The
// designators must keep the order in which CasoCalculo declares its fields, or the table does not
// compile. In option 2 with SWRs the loss follows from the two coefficients: 1.5 gives (0.5 /
// 2.5)² = 0.04, 3 gives (2 / 4)² = 0.25, the ratio is the root of 0.25 / 0.04 = 2.5, and the loss
// is 10 log10(2.5) = 3.9794 dB. An antenna SWR below the TX's turns the ratio under 1 and the loss
// negative.
const CasoCalculo kSecoes[] = {
    // ---- option 1, alternative 0: SWR measured at the TX (start cable: ratio 1.5958519)
    {.nome = "Opcao1Swr1",
     .fonte = "documented: SWR 1 at the TX leaves every reflection figure 0, antenna SWR exactly 1, forward "
              "62.66246 W, limit 4,357; the section writes only Label28 and none of option 2's inputs",
     .ajuste = [](E&, J& j) { seleciona(j, 1, 0); },
     .valores = {{"gamaTx", "0"}, {"coefReflexaoTx", "0"}, {"potRefletidaTx", "0"}, {"potRefletidaAntena", "0"},
                 {"coefReflexaoAntena", "0"}, {"swrAntena", "1"}, {"potDiretaAntena", "~62.66246"}},
     .legendas = {{R::Label28, kLimiteDeSwr}},
     .outrosCamposMantidos = true,
     .outrasLegendasMantidas = true},
    {.nome = "Opcao1Swr2",
     .fonte = "documented figures for SWR 2 at the TX",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 0); e.swrTxOpc1 = 2; },
     .valores = {{"swrTx", "2"}, {"gamaTx", "~0.3333333"}, {"coefReflexaoTx", "~0.1111111"},
                 {"potRefletidaTx", "~11.11111"}, {"potRefletidaAntena", "~17.73169"},
                 {"coefReflexaoAntena", "~0.2829715"}, {"swrAntena", "~3.273054"}},
     .legendas = {{R::Label28, kLimiteDeSwr}}},
    {.nome = "Opcao1Swr0_5",
     .fonte = "documented: 0,5 gives the figures of 2, since the ratio is squared; swrTx holds 0.5, gamma is negative",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 0); e.swrTxOpc1 = 0.5f; },
     .valores = {{"swrTx", "0.5"}, {"gamaTx", "~-0.3333333"}, {"coefReflexaoTx", "~0.1111111"},
                 {"potRefletidaAntena", "~17.73169"}, {"coefReflexaoAntena", "~0.2829715"},
                 {"swrAntena", "~3.273054"}}},
    {.nome = "Opcao1Swr4_5",
     .fonte = "documented: the antenna coefficient (about 1.031326) is clamped to 1 and the SWR is 99999; "
              "independent: reflected 64.6254044 W over forward 62.6624565 W at the antenna",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 0); e.swrTxOpc1 = 4.5f; },
     .valores = {{"coefReflexaoAntena", "1"}, {"swrAntena", "99999"}, {"potRefletidaAntena", "64.6254044"},
                 {"potDiretaAntena", "62.6624565"}}},

    // ---- option 1, alternative 1: powers measured at the TX
    {.nome = "Opcao1Refletida10W",
     .fonte = "documented: 10 W of 100 W reflected; the four results are copied to option 2's inputs; limit 39,27 W; "
              "Edit11 is not touched",
     .ajuste = [](E& e, J& j) { seleciona(j, 1, 1); e.potRefletidaTx = 10; j.textos[engine::Campo::Edit11] = "10"; },
     .valores = {{"coefReflexaoTx", "~0.1"}, {"swrTx", "~1.924951"}, {"potDiretaAntena", "~62.66246"},
                 {"potRefletidaAntena", "~15.95852"}, {"coefReflexaoAntena", "~0.2546743"},
                 {"swrAntena", "~3.037571"}, {"potDiretaAntenaOpc2", "~62.66246"},
                 {"potRefletidaAntenaOpc2", "~15.95852"}, {"swrTxOpc2", "~1.924951"},
                 {"swrAntenaOpc2", "~3.037571"}},
     .legendas = {{R::Label27, kLimiteDeRefletida}},
     .outrasLegendasMantidas = true,
     .textoEdit11 = "10"},
    {.nome = "Opcao2SwrIniciais",
     .fonte = "documented: 1,01 at both ends gives identical coefficients of about 2.475182e-5, ratio exactly 1, loss "
              "exactly 0; independent: both coefficients are the single 2.47518165e-05",
     .ajuste = [](E&, J& j) { seleciona(j, 2, 0); },
     .valores = {{"coefReflexaoTx", "2.47518165e-05"}, {"coefReflexaoAntena", "2.47518165e-05"},
                 {"atenuacao", "1"}, {"perdaBasica", "0"}, {"swrTx", "1.01"}, {"swrAntena", "1.01"}}},
    {.nome = "Opcao2Swr1_5E3",
     .fonte = "documented: 1,5 at the TX and 3 at the antenna",
     .ajuste = [](E& e, J& j) { seleciona(j, 2, 0); e.swrTxOpc2 = 1.5f; e.swrAntenaOpc2 = 3; },
     .valores = {{"coefReflexaoTx", "~0.04"}, {"coefReflexaoAntena", "0.25"}, {"atenuacao", "2.5"},
                 {"perdaBasica", "~3.979400"}}},
    {.nome = "Opcao2Swr1_2E99999",
     .fonte = "documented: 1,2 at the TX and 99999 at the antenna",
     .ajuste = [](E& e, J& j) { seleciona(j, 2, 0); e.swrTxOpc2 = 1.2f; e.swrAntenaOpc2 = 99999; },
     .valores = {{"coefReflexaoAntena", "~0.99996"}, {"atenuacao", "~10.99978"}, {"perdaBasica", "~10.41384"},
                 {"swrAntena", "99999"}}},
    {.nome = "Opcao2SwrExatamente1NoTx",
     .fonte = "documented: exactly 1 at the TX gives coefficient 0, ratio 1e10 and loss exactly 100",
     .ajuste = [](E& e, J& j) { seleciona(j, 2, 0); e.swrTxOpc2 = 1; e.swrAntenaOpc2 = 3; },
     .valores = {{"coefReflexaoTx", "0"}, {"atenuacao", "1e10"}, {"perdaBasica", "100"}}},
    {.nome = "Opcao2PerdaNegativa",
     .fonte = "documented: 2 at the TX and 1,5 at the antenna give a ratio of about 0.6 and a negative loss",
     .ajuste = [](E& e, J& j) { seleciona(j, 2, 0); e.swrTxOpc2 = 2; e.swrAntenaOpc2 = 1.5f; },
     .valores = {{"atenuacao", "~0.6"}, {"perdaBasica", "~-2.218488"}}},

    // ---- option 2, alternative 1: powers at both ends
    {.nome = "Opcao2Potencias100_50_5",
     .fonte = "documented: 100 W at the TX, 50 W forward and 5 W reflected at the antenna; the hints repeat the "
              "texts of Edit3 and Edit16",
     .ajuste = [](E& e, J& j) {
         // Option 2, alternative 1: here the ratio comes from the forward powers at the two ends,
         // no longer from the SWRs.
         seleciona(j, 2, 1);
         // 100 W sent and 50 W arriving give the ratio 2 and a loss of 10 log10(2) = 3.0103 dB.
         e.potDiretaAntenaOpc2 = 50;
         // 5 W of 50 W is the coefficient 0.1; its root 0.316228 gives the antenna SWR 1.316228 /
         // 0.683772 = 1.924951.
         e.potRefletidaAntenaOpc2 = 5;
         // The hint in Label26 quotes the field's text and not the stored number, so setting the
         // power alone would not produce the expected 50. Edit3 is left as it starts, which is
         // where the 100 in Label1 comes from.
         j.textos[engine::Campo::Edit16] = "50";
     },
     .valores = {{"atenuacao", "2"}, {"perdaBasica", "~3.010300"}, {"coefReflexaoAntena", "~0.1"},
                 {"swrAntena", "~1.924951"}, {"potDiretaAntena", "50"}, {"potRefletidaAntena", "5"}},
     .legendas = {{R::Label1, "W     ( Máximo possível: 100 W )"}, {R::Label26, "W     ( Máximo possível: 50 W )"}},
     .outrasLegendasMantidas = true},
    {.nome = "Opcao2RefletidaIgualADireta",
     .fonte = "documented: 80 W forward and 80 W reflected at the antenna, 100 W at the TX",
     .ajuste = [](E& e, J& j) { seleciona(j, 2, 1); e.potDiretaAntenaOpc2 = 80; e.potRefletidaAntenaOpc2 = 80; },
     .valores = {{"coefReflexaoAntena", "1"}, {"swrAntena", "99999"}, {"atenuacao", "1.25"},
                 {"perdaBasica", "~0.9691001"}}},
    {.nome = "Opcao2Edit3Vazio",
     .fonte = "documented: an empty Edit3 leaves nothing between the two parts of Label1",
     .ajuste = [](E&, J& j) { seleciona(j, 2, 1); j.textos[engine::Campo::Edit3] = ""; },
     .legendas = {{R::Label1, "W     ( Máximo possível:  W )"}}},
};

// The fixture holds nothing of its own; it exists to give the parameterised suite its name and its
// parameter type.
class SecaoDaOpcao : public ::testing::TestWithParam<CasoCalculo> {};

// The scope argument limits the run to the option's section. With the results section included,
// fields such as swrTx would hold its replacements, and a row like the one expecting 0.5 there
// could not check what was handed over.
TEST_P(SecaoDaOpcao, EntregaOsValoresEsperadosAosResultados) { executaCaso(GetParam(), Alcance::SecaoDaOpcao); }

// A new row in kSecoes becomes a test without further registration. GoogleTest requires the names
// returned by nomeDoCaso to be unique, non-empty and free of punctuation other than the
// underscore, hence spellings such as 0_5 for 0,5 in the table.
INSTANTIATE_TEST_SUITE_P(Casos, SecaoDaOpcao, ::testing::ValuesIn(kSecoes), nomeDoCaso);

}  // namespace
