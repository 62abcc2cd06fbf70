// Option 1: the antenna's real SWR from the cable's loss and a measurement at
// the transmitter: its SWR (alternative 0) or its forward and reflected
// powers (alternative 1). The cable is worked backwards, clamped at a
// reflection coefficient of 1.
#include "engine/calcula.h"
#include "engine/regras_campos.h"
#include "engine/swr.h"
#include "engine/textos.h"
#include "model/idioma.h"
#include "model/textos_numericos.h"

namespace engine {

using model::Extended;
using model::armazena;
using model::divide;

namespace {

// Both alternatives carry the transmitter's figures to the antenna end.
void levaAteAntena(model::EstadoCalculo& e)
{
    armazena(e.potDiretaAntena, divide(e.potDiretaTx, e.atenuacao));
    armazena(e.potRefletidaAntena, Extended(e.potRefletidaTx) * e.atenuacao);
    armazena(e.coefReflexaoAntena, divide(e.potRefletidaAntena, e.potDiretaAntena));
    if (e.coefReflexaoAntena > 1) e.coefReflexaoAntena = 1;
    e.swrAntena = swrDeCoeficiente(e.coefReflexaoAntena);
}

Extended maiorPotenciaRefletidaNoTx(const model::EstadoCalculo& e)
{
    return divide(e.potDiretaTx, Extended(e.atenuacao) * e.atenuacao);
}

void pelaSwrNoTx(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    e.swrTx = e.swrTxOpc1;
    armazena(e.gamaTx, divide(Extended(e.swrTx) - 1, Extended(e.swrTx) + 1));
    armazena(e.coefReflexaoTx, Extended(e.gamaTx) * e.gamaTx);
    armazena(e.potRefletidaTx, Extended(e.potDiretaTx) * e.coefReflexaoTx);
    levaAteAntena(e);
    janela.defineLegenda(Rotulo::Label28, model::traduzComValor(textos::kLimiteDaSwrNoTx,
                                                                model::formatFixed(maiorSwrNoTx(e.atenuacao), 5, 3)));
}

void pelasPotenciasNoTx(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    armazena(e.coefReflexaoTx, divide(e.potRefletidaTx, e.potDiretaTx));
    e.swrTx = swrDeCoeficiente(e.coefReflexaoTx);
    levaAteAntena(e);

    const Extended pMax = maiorPotenciaRefletidaNoTx(e);
    if (!(pMax >= e.potRefletidaTx)) {
        armazena(e.potRefletidaTx, pMax);
        // Writing the limit back runs the field's handler, which recalculates
        // in full inside this call; everything below reads what it left.
        janela.defineTextoCampo(Campo::Edit11, model::formatFixed(e.potRefletidaTx, 5, 2));
    }

    e.potRefletidaAntenaOpc2 = e.potRefletidaAntena;
    e.potDiretaAntenaOpc2 = e.potDiretaAntena;
    e.swrTxOpc2 = e.swrTx;
    e.swrAntenaOpc2 = e.swrAntena;

    janela.defineLegenda(Rotulo::Label27, legendaMaximoOpc1(model::formatFixed(maiorPotenciaRefletidaNoTx(e), 5, 2)));
}

}  // namespace

Extended maiorSwrNoTx(float atenuacao)
{
    const Extended inverso = divide(1, atenuacao);
    return divide(1 + inverso, 1 - inverso);
}

void secaoOpcao1(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    if (janela.itemIndex(Grupo::RadioGroup3) == 0)
        pelaSwrNoTx(e, janela);
    else
        pelasPotenciasNoTx(e, janela);
}

}  // namespace engine
