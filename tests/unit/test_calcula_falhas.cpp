// Faults inside calcula. Each row prepares a previous complete recalculation,
// changes one input and runs calcula once more; the fault must name the right
// message, the fields it lists must hold their new values and every other
// field its old bits, and the captions it lists must be the only ones written
// (every other label keeps the marker written before the run).

#include <gtest/gtest.h>

#include "casos_calculo.h"
#include "model/erro.h"

namespace {

using model::kDivisaoPorZero;
using model::kEstouro;
using model::kOperacaoInvalida;

// The captions that the cable data labels and the electrical lengths get for
// the start cable at 146 MHz.
std::vector<Texto> legendasDoCabo(std::vector<Texto> outras = {})
{
    // The lengths agree with three significant figures shown to two decimals. The wavelength is
    // 300 / 146 = 2.0548 m, hence 2,05. Times the 0.666 velocity factor it is 136.85 cm, whose
    // half, 68.42, and quarter, 34.21, read 68,40 and 34,20.
    std::vector<Texto> t = {{R::Label3, "50 ohms"}, {R::Label4, "101 pF/m"}, {R::Label5, "66,6 %"},
                            {R::Label22, "(ref: 50 ohms)"}, {R::Label23, "(ref: 50 ohms)"},
                            {R::Label6, "34,20 cm"}, {R::Label7, "68,40 cm"}, {R::Label9, "2,05 m"}};
    // The extras can only add labels, not replace one above. A row whose frequency or impedance
    // changes a cable caption has to spell out its whole list, as FrequenciaNegativa and
    // Opcao0TudoZero do.
    t.insert(t.end(), outras.begin(), outras.end());
    return t;
}

// Leaves the results of a complete run with SWR 3 at the antenna: (3 - 1) / (3 + 1) = 0.5, squared
// to the 0,250 that Label13 shows in later rows. It selects nothing, so it relies on the start
// state being option 0 with the SWR entry.
void anteriorComSwr3(E& e, J& j)
{
    e.swrAntena = 3;
    // This must run before the row makes its faulty change. The fields it stores are the old
    // values against which the row's unlisted fields are compared.
    j.recalcula();
}

// Previous run for option 1 with the SWR entry. SWR 2 gives a coefficient of (1/3) squared, so
// 11.11 W of the 100 W forward come back, the figures that the lossless row expects.
void anteriorOpcao1Swr2(E& e, J& j)
{
    // The second argument picks the option and the third its form of entry. For options 1 and 2, 0
    // reads SWRs and 1 reads powers; for option 0, 1 reads resistance and reactance.
    seleciona(j, 1, 0);
    e.swrTxOpc1 = 2;
    j.recalcula();
}

// Previous run for option 1 with the powers entry. 10 W reflected of 100 W forward is a
// coefficient of 0.1; the row that changes the 10 to -5 therefore expects -0.05.
void anteriorOpcao1Refletida10W(E& e, J& j)
{
    seleciona(j, 1, 1);
    e.potRefletidaTx = 10;
    // The number in e and the text in j are separate, and nothing here derives one from the other,
    // so the setup gives both the same value.
    j.textos[engine::Campo::Edit11] = "10";
    j.recalcula();
}

// Previous run for option 2 with the SWR entry, where the cable's ratio comes from the two
// reflection magnitudes: 0.5 at the antenna for SWR 3 over 0.2 at the TX for SWR 1.5 gives 2.5, a
// loss of about 3.98 dB.
void anteriorOpcao2Swr1_5E3(E& e, J& j)
{
    seleciona(j, 2, 0);
    e.swrTxOpc2 = 1.5f;
    // The antenna SWR is above the TX one, as on a cable with loss. Swapping the two would give a
    // ratio below 1 and a negative loss.
    e.swrAntenaOpc2 = 3;
    j.recalcula();
}

// Previous run for option 2 with the powers entry. 100 W at the TX over 50 W at the antenna is a
// ratio of 2, about 3.01 dB, and 5 W reflected of 50 W is the 0,100 expected in Label13.
void anteriorOpcao2Potencias(E& e, J& j)
{
    seleciona(j, 2, 1);
    e.potDiretaAntenaOpc2 = 50;
    e.potRefletidaAntenaOpc2 = 5;
    // Label26 shows the power typed in Edit16 as its maximum, so without this text the expected
    // "50 W" would not match the number set above.
    j.textos[engine::Campo::Edit16] = "50";
    j.recalcula();
}

// Makes a row strict. With both flags set, its valores and legendas become complete lists of what
// the failing run may change, so a store or caption left out of the row fails the test instead of
// passing unnoticed.
CasoCalculo falha(CasoCalculo c)
{
    // A row lists a field only if its value differs from the previous run. A field that is stored
    // again with the same bits needs no entry.
    c.outrosCamposMantidos = true;
    // A caption is different: one rewritten with the same text still loses its marker, so it has
    // to be listed. That is why the unchanged cable captions appear in so many rows.
    c.outrasLegendasMantidas = true;
    return c;
}

// Each ajuste runs a complete calculation and then breaks one input, so the listed values and
// captions trace how far calcula got. Losses can be checked across rows: they grow with length and
// with the root of the frequency. The start cable loses 2.03 dB, -10000 m gives -2029.95 dB, and
// 1000 m at 1000 MHz gives 203.0 * sqrt(1000 / 146) = 531.26 dB, whose ratio of about 1e53 does
// not fit a single.
const CasoCalculo kFalhas[] = {
    // ---- antenna gain ratio, basic loss and attenuation
    falha({.nome = "GanhoAlemDoSingle",
           .fonte = "documented: a gain ratio beyond the single range overflows at ganhoLinear, before any caption",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); e.ganhoDbi = 386; },
           .erro = kEstouro}),
    falha({.nome = "FrequenciaNegativa",
           .fonte = "documented: the length labels are blank, then the square root of the negative frequency fails",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); e.frequencia = -1; },
           .legendas = {{R::Label3, "50 ohms"}, {R::Label4, "101 pF/m"}, {R::Label5, "66,6 %"},
                        {R::Label22, "(ref: 50 ohms)"}, {R::Label23, "(ref: 50 ohms)"},
                        {R::Label6, ""}, {R::Label7, ""}, {R::Label9, ""}},
           .erro = kOperacaoInvalida}),
    falha({.nome = "Cabo1000mA1000MHz",
           .fonte = "documented: loss stored as 531.26, overflow at atenuacao, the loss label keeps its text; "
                    "independent lengths at 1000 MHz: 4.995 -> 5,00 cm, 9.99 cm, 30 cm",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); e.comprimento = 1000; e.frequencia = 1000; },
           .valores = {{"perdaBasica", "~531.26"}},
           .legendas = {{R::Label3, "50 ohms"}, {R::Label4, "101 pF/m"}, {R::Label5, "66,6 %"},
                        {R::Label22, "(ref: 50 ohms)"}, {R::Label23, "(ref: 50 ohms)"},
                        {R::Label6, "5,00 cm"}, {R::Label7, "9,99 cm"}, {R::Label9, "30,00 cm"}},
           .erro = kEstouro}),
    falha({.nome = "PerdaBasicaAlemDoSingle",
           .fonte = "documented: a product beyond the single range overflows already at perdaBasica",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); e.comprimento = 1e38f; e.perda100 = 1e10f; },
           .legendas = legendasDoCabo(),
           .erro = kEstouro}),

    // ---- option 0
    falha({.nome = "Opcao0SwrMenos1",
           .fonte = "documented: SWR -1 divides by zero before coefReflexaoAntena is written",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); e.swrAntena = -1; },
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao0ResistenciaMenosZ0",
           .fonte = "documented: R = -Z0 with X = 0 makes the denominator 0",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); seleciona(j, 0, 1); e.resistenciaAntena = -50; },
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao0TudoZero",
           .fonte = "documented: R, X and Z0 all 0 give 0 / 0",
           .ajuste = [](E& e, J& j) {
               anteriorComSwr3(e, j);
               // Selected after the previous run, so the old results come from SWR 3 and only the
               // failing run reads resistance and reactance.
               seleciona(j, 0, 1);
               e.resistenciaAntena = 0;
               // Zero here clears the numerator as well as the denominator, which makes the fault
               // an invalid operation and not a division by zero. It also changes Label3, Label22
               // and Label23 to 0 ohms, so the shared caption list cannot serve.
               e.impedanciaCabo = 0;
           },
           .legendas = {{R::Label3, "0 ohms"}, {R::Label4, "101 pF/m"}, {R::Label5, "66,6 %"},
                        {R::Label22, "(ref: 0 ohms)"}, {R::Label23, "(ref: 0 ohms)"},
                        {R::Label6, "34,20 cm"}, {R::Label7, "68,40 cm"}, {R::Label9, "2,05 m"}},
           .erro = kOperacaoInvalida}),
    falha({.nome = "Opcao0QuocienteAlemDoSingle",
           .fonte = "documented: R = -Z0 with a tiny X gives a quotient beyond the single range",
           .ajuste = [](E& e, J& j) {
               anteriorComSwr3(e, j);
               seleciona(j, 0, 1);
               // Cancels the 50 ohms of the cable in R + Z0, leaving the reactance alone to keep
               // the denominator from being zero.
               e.resistenciaAntena = -50;
               // The coefficient is ((R - Z0)^2 + X^2) / ((R + Z0)^2 + X^2), here 1e4 / 1e-40 =
               // 1e44, beyond the single limit of about 3.4e38. With X at 0 the same row would be
               // a division by zero.
               e.reatanciaAntena = 1e-20f;
           },
           .legendas = legendasDoCabo(),
           .erro = kEstouro}),

    // ---- option 1
    falha({.nome = "Opcao1SwrMenos1",
           .fonte = "documented: gamaTx = (swrTx - 1) / (swrTx + 1) divides by zero; swrTx already holds the copied -1",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Swr2(e, j); e.swrTxOpc1 = -1; },
           .valores = {{"swrTx", "-1"}},
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao1SwrSemPotencia",
           .fonte = "documented: with 0 W forward potRefletidaTx, potDiretaAntena and potRefletidaAntena store 0 and "
                    "coefReflexaoAntena is 0 / 0; independent: "
                    "coefReflexaoTx is (1/3 as a single) squared, 0.111111119",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Swr2(e, j); e.potDiretaTx = 0; },
           .valores = {{"potRefletidaTx", "0"}, {"potDiretaAntena", "0"}, {"potRefletidaAntena", "0"},
                       {"coefReflexaoTx", "0.111111119"}},
           .legendas = legendasDoCabo(),
           .erro = kOperacaoInvalida}),
    falha({.nome = "Opcao1SwrCaboSemPerda",
           .fonte = "documented: length 0 makes the ratio exactly 1; every store up to swrAntena is made, then the limit "
                    "for Label28, (1 + 1/1) / (1 - 1/1), divides by zero and Label28 and the panels keep their texts; independent figures for SWR 2 on a lossless cable",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Swr2(e, j); e.comprimento = 0; },
           .valores = {{"perdaBasica", "0"}, {"atenuacao", "1"}, {"potDiretaAntena", "100"},
                       {"potRefletidaTx", "11.1111116"}, {"potRefletidaAntena", "11.1111116"},
                       {"coefReflexaoTx", "0.111111119"}, {"coefReflexaoAntena", "0.111111119"},
                       {"swrAntena", "2"}},
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao1SwrAtenuacaoZero",
           .fonte = "documented: a loss below about -451.55 dB makes the ratio 0 and potDiretaTx / atenuacao divides by it; "
                    "independent: -10000 m gives -2029.95166 dB",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Swr2(e, j); e.comprimento = -10000; },
           .valores = {{"perdaBasica", "-2029.95166"}, {"atenuacao", "0"}, {"potRefletidaTx", "11.1111116"},
                       {"coefReflexaoTx", "0.111111119"}},
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao1PotenciasSemDireta",
           .fonte = "documented: 0 W forward makes coefReflexaoTx = potRefletidaTx / potDiretaTx divide by zero; nothing of "
                    "the section is stored",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Refletida10W(e, j); e.potDiretaTx = 0; },
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao1PotenciasZeroSobreZero",
           .fonte = "documented: 0 W forward and 0 W reflected make coefReflexaoTx a 0 / 0",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Refletida10W(e, j); e.potDiretaTx = 0; e.potRefletidaTx = 0; },
           .legendas = legendasDoCabo(),
           .erro = kOperacaoInvalida}),
    falha({.nome = "Opcao1RefletidaNegativa",
           .fonte = "documented: opposite signs make the SWR at the TX take the root of a negative coefReflexaoTx, which "
                    "stays stored",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Refletida10W(e, j); e.potRefletidaTx = -5; },
           .valores = {{"coefReflexaoTx", "-0.05"}},
           .legendas = legendasDoCabo(),
           .erro = kOperacaoInvalida}),
    falha({.nome = "Opcao1PotenciasAtenuacaoZero",
           .fonte = "documented: a zero ratio makes potDiretaTx / atenuacao, carrying the figures to the antenna, divide by "
                    "it; independent loss for -10000 m",
           .ajuste = [](E& e, J& j) { anteriorOpcao1Refletida10W(e, j); e.comprimento = -10000; },
           .valores = {{"perdaBasica", "-2029.95166"}, {"atenuacao", "0"}},
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),

    // ---- option 2
    falha({.nome = "Opcao2SwrMenos1NoTx",
           .fonte = "documented: an SWR of -1 at the TX divides by zero in its coefficient, after both SWRs are copied",
           .ajuste = [](E& e, J& j) { anteriorOpcao2Swr1_5E3(e, j); e.swrTxOpc2 = -1; },
           .valores = {{"swrTx", "-1"}},
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao2SwrMenos1NaAntena",
           .fonte = "documented: an SWR of -1 at the antenna divides by zero in its coefficient",
           .ajuste = [](E& e, J& j) { anteriorOpcao2Swr1_5E3(e, j); e.swrAntenaOpc2 = -1; },
           .valores = {{"swrAntena", "-1"}},
           .legendas = legendasDoCabo(),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao2Swr1NaAntena",
           .fonte = "documented: antenna SWR exactly 1 with 1,5 at the TX: ratio 0, loss 100, then the results "
                    "section divides by the zero ratio after its first two captions",
           .ajuste = [](E& e, J& j) { anteriorOpcao2Swr1_5E3(e, j); e.swrAntenaOpc2 = 1; },
           .valores = {{"swrAntena", "1"}, {"coefReflexaoAntena", "0"}, {"atenuacao", "0"}, {"perdaBasica", "100"}},
           .legendas = legendasDoCabo({{R::Label8, "Infinita !"}, {R::Label13, "0,000"}}),
           .erro = kDivisaoPorZero}),
    falha({.nome = "Opcao2PotenciasSemDiretaNoTx",
           .fonte = "documented: 0 W at the TX gives ratio 0 and loss 100; the results section stops at 0 / 0 with "
                    "Label1 and Label26 already rewritten",
           .ajuste = [](E& e, J& j) { anteriorOpcao2Potencias(e, j); e.potDiretaTx = 0; j.textos[engine::Campo::Edit3] = "0"; },
           .valores = {{"atenuacao", "0"}, {"perdaBasica", "100"}},
           .legendas = legendasDoCabo({{R::Label1, "W     ( Máximo possível: 0 W )"},
                                       {R::Label26, "W     ( Máximo possível: 50 W )"},
                                       {R::Label8, "Infinita !"}, {R::Label13, "0,100"}}),
           .erro = kOperacaoInvalida}),
    falha({.nome = "Opcao2RefletidaNegativaNaAntena",
           .fonte = "documented: a negative reflected power makes the antenna's SWR take the root of the negative "
                    "coefficient, which stays stored",
           .ajuste = [](E& e, J& j) { anteriorOpcao2Potencias(e, j); e.potRefletidaAntenaOpc2 = -5; },
           .valores = {{"coefReflexaoAntena", "-0.1"}, {"potRefletidaAntena", "-5"}},
           .legendas = legendasDoCabo({{R::Label1, "W     ( Máximo possível: 100 W )"},
                                       {R::Label26, "W     ( Máximo possível: 50 W )"}}),
           .erro = kOperacaoInvalida}),
    falha({.nome = "Opcao2QuocienteAlemDoSingle",
           .fonte = "documented: above about 3.4e28 W at the TX over the floored antenna power the ratio overflows; "
                    "the floor stays in potDiretaAntenaOpc2",
           .ajuste = [](E& e, J& j) {
               anteriorOpcao2Potencias(e, j);
               // Over the floor of 1e-10 W this gives 1e39, which overflows; the value itself
               // still fits a single.
               e.potDiretaTx = 1e29f;
               // The zero is raised to 1e-10 before the division, so the fault is an overflow and
               // not a division by zero. The raised value is written back to this field, hence its
               // entry in valores.
               e.potDiretaAntenaOpc2 = 0;
               j.textos[engine::Campo::Edit3] = "1E29";
               // The text stays "0" although the number is raised, and Label26 is expected to show
               // the 0.
               j.textos[engine::Campo::Edit16] = "0";
           },
           .valores = {{"potDiretaAntenaOpc2", "1e-10"}},
           .legendas = legendasDoCabo({{R::Label1, "W     ( Máximo possível: 1E29 W )"},
                                       {R::Label26, "W     ( Máximo possível: 0 W )"}}),
           .erro = kEstouro}),

    // ---- results section
    falha({.nome = "ResultadosSemPotenciaNoTx",
           .fonte = "documented: with 0 W forward the run stops at potRefletidaTx / potDiretaTx; potRefletidaTx "
                    "already holds 0 while coefReflexaoTx, swrTx and potPerdida keep their values, and every caption "
                    "before it (Label8 to Label20) is written",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); e.potDiretaTx = 0; },
           .valores = {{"potDiretaAntena", "0"}, {"potRefletidaAntena", "0"}, {"potIrradiada", "0"},
                       {"perdaDescasamento", "0"}, {"potRefletidaTx", "0"}},
           .legendas = legendasDoCabo({{R::Label8, "2,03 dB"}, {R::Label13, "0,250"}, {R::Label11, "0,00 W"},
                                       {R::Label12, "0,00 W"}, {R::Label15, "0,00 W"},
                                       {R::Label14, "0 W = -infinito dBm"}, {R::Label10, "3,00 / 1"},
                                       {R::Label16, "0,00 dB"}, {R::Label17, "2,03 dB"}, {R::Label20, "0,00 W"}}),
           .erro = kOperacaoInvalida}),
    falha({.nome = "ResultadosGanhoAbaixoDoSingle",
           .fonte = "documented: a gain below about -451.5 dBi makes the ratio 0 and the EIRP logarithm divide by "
                    "zero, after the loss, coefficient and three power captions",
           .ajuste = [](E& e, J& j) { anteriorComSwr3(e, j); e.ganhoDbi = -452; },
           .valores = {{"ganhoLinear", "0"}},
           .legendas = legendasDoCabo({{R::Label8, "2,03 dB"}, {R::Label13, "0,250"}, {R::Label11, "62,66 W"},
                                       {R::Label12, "15,67 W"}, {R::Label15, "47,00 W"}}),
           .erro = kDivisaoPorZero}),
    falha({.nome = "ResultadosLogaritmoNegativo",
           .fonte = "documented: a negative forward power with a coefficient above 1 makes the mismatch logarithm "
                    "invalid; independent figures for -100 W and R -25 (coefficient 9)",
           .ajuste = [](E& e, J& j) {
               // No helper fits this row, because its previous run must already use the resistance
               // entry.
               seleciona(j, 0, 1);
               // Against 50 ohms this gives (-75 / 25) squared = 9, so more power is reflected
               // than arrives.
               e.resistenciaAntena = -25;
               // With the start power of +100 W the radiated figure is 62.66 - 563.96, which is
               // negative, and the run still completes.
               j.recalcula();
               // The sign flips both antenna powers, so the radiated figure becomes -62.66 +
               // 563.96 = 501.30 W. Its dBm caption can be written, but its quotient with the
               // forward power is -8, which has no logarithm.
               e.potDiretaTx = -100;
           },
           .valores = {{"potDiretaAntena", "-62.6624565"}, {"potRefletidaAntena", "-563.962097"},
                       {"potIrradiada", "501.299652"}},
           .legendas = legendasDoCabo({{R::Label8, "2,03 dB"}, {R::Label13, "9,000"}, {R::Label11, "-62,66 W"},
                                       {R::Label12, "-563,96 W"}, {R::Label15, "501,30 W"},
                                       {R::Label14, "501,30 W = 57,00 dBm"}, {R::Label10, "Infinita !"}}),
           .erro = kOperacaoInvalida}),
    falha({.nome = "ResultadosPotenciaAlemDoSingle",
           .fonte = "documented: a result beyond the single range overflows on its store; independent: 3e38 W over "
                    "a ratio of 0.6 at potDiretaAntena, after the option 2 section recomputed coefReflexaoTx (0.111111112)",
           .ajuste = [](E& e, J& j) {
               seleciona(j, 2, 0);
               // The TX SWR is above the antenna one on purpose: 0.2 / (1/3) = 0.6 is a ratio
               // below 1, so the cable appears to gain power and Label8 reads -2,22 dB.
               e.swrTxOpc2 = 2;
               e.swrAntenaOpc2 = 1.5f;
               j.recalcula();
               // This fits a single, but 3e38 / 0.6 = 5e38 does not. The run stops before the
               // results section replaces coefReflexaoTx with the quotient of the powers, so the
               // value from the option 2 section remains and has to be listed.
               e.potDiretaTx = 3e38f;
           },
           .valores = {{"coefReflexaoTx", "0.111111112"}},
           .legendas = legendasDoCabo({{R::Label8, "-2,22 dB"}, {R::Label13, "0,040"}}),
           .erro = kEstouro}),
};

// Holds no state of its own; what a test needs comes in its CasoCalculo parameter.
class Falha : public ::testing::TestWithParam<CasoCalculo> {};

// The three fault kinds are told apart: a nonzero value over 0 is kDivisaoPorZero, while 0 / 0, a
// negative root or a negative logarithm is kOperacaoInvalida, and a result too large for a single
// is kEstouro.
TEST_P(Falha, ParaNaOperacaoQueFalhaEGuardaOQueJaFoiFeito) { executaCaso(GetParam(), Alcance::Calcula); }

// nomeDoCaso supplies the test names, which GoogleTest requires to be unique and made of letters,
// digits and underscores. A new row in kFalhas becomes a test without further registration.
INSTANTIATE_TEST_SUITE_P(Casos, Falha, ::testing::ValuesIn(kFalhas), nomeDoCaso);

}  // namespace
