// Option 2: the loss of an unknown cable from measurements at both ends:
// the two SWRs (alternative 0) or the powers (alternative 1).
#include "engine/calcula.h"
#include "engine/limiares.h"
#include "engine/regras_campos.h"
#include "engine/swr.h"

namespace engine {

using model::Extended;
using model::armazena;

namespace {

// 100 dB is the loss shown as infinite.
void perdaDaAtenuacao(model::EstadoCalculo& e)
{
    if (e.atenuacao <= kLimiarDeNada)
        e.perdaBasica = 100;
    else
        armazena(e.perdaBasica, 10 * model::log10x(e.atenuacao));
}

// Reflected power crosses the cable twice, so the ratio of the two coefficients is the attenuation
// squared and its root is the one-way factor. SWRs of 2 at the transmitter and 3 at the antenna
// give 1/9 and 0.25: ratio 2.25, attenuation 1.5, loss 1.76 dB.
void pelasSwrNasPontas(model::EstadoCalculo& e)
{
    e.swrTx = e.swrTxOpc2;
    e.swrAntena = e.swrAntenaOpc2;
    armazena(e.coefReflexaoTx, coeficienteDeSwr(e.swrTx));
    armazena(e.coefReflexaoAntena, coeficienteDeSwr(e.swrAntena));
    // An SWR of 1 at the transmitter leaves 0 as the divisor, so 1e10 is stored instead: 10 *
    // log10(1e10) is the 100 dB shown as infinite.
    if (e.coefReflexaoTx > 0)
        armazena(e.atenuacao, model::raiz(model::divide(e.coefReflexaoAntena, e.coefReflexaoTx)));
    else
        e.atenuacao = 1e10f;
    perdaDaAtenuacao(e);
}

void pelasPotencias(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    janela.defineLegenda(Rotulo::Label1, legendaMaximoOpc2(janela.textoCampo(Campo::Edit3)));
    janela.defineLegenda(Rotulo::Label26, legendaMaximoOpc2(janela.textoCampo(Campo::Edit16)));
    // The floor has to come before both quotients below, since each divides by this power.
    if (e.potDiretaAntenaOpc2 < kLimiarDeNada) e.potDiretaAntenaOpc2 = kLimiarDeNadaSingle;
    armazena(e.atenuacao, model::divide(e.potDiretaTx, e.potDiretaAntenaOpc2));
    e.potDiretaAntena = e.potDiretaAntenaOpc2;
    perdaDaAtenuacao(e);
    e.potRefletidaAntena = e.potRefletidaAntenaOpc2;
    armazena(e.coefReflexaoAntena, model::divide(e.potRefletidaAntena, e.potDiretaAntena));
    e.swrAntena = swrDeCoeficiente(e.coefReflexaoAntena);
}

}  // namespace

void secaoOpcao2(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    if (janela.itemIndex(Grupo::RadioGroup4) == 0)
        pelasSwrNasPontas(e);
    else
        pelasPotencias(e, janela);
}

}  // namespace engine
