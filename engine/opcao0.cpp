// Option 0: the effect of the cable's loss on the SWR at the transmitter,
// from the antenna's SWR (alternative 0) or its impedance R + jX (alternative 1).
#include "engine/calcula.h"
#include "engine/swr.h"

namespace engine {

using model::Extended;

namespace {

void pelaSwrDaAntena(model::EstadoCalculo& e)
{
    model::armazena(e.coefReflexaoAntena, coeficienteDeSwr(e.swrAntena));
}

void pelaImpedanciaDaAntena(model::EstadoCalculo& e)
{
    const Extended z0 = e.impedanciaCabo;
    const Extended r = e.resistenciaAntena;
    const Extended x = e.reatanciaAntena;
    const Extended n = (r - z0) * (r - z0) + x * x;
    const Extended d = (z0 + r) * (z0 + r) + x * x;
    model::armazena(e.coefReflexaoAntena, model::divide(n, d));
    model::armazena(e.gamaAntena, model::raiz(e.coefReflexaoAntena));
    // The SWR comes from the stored coefficient, through its stored root, on
    // purpose: both roundings to single are part of the result. Deriving it
    // from n and d in extended precision, shorter as it looks, can give
    // another single and so other figures on the panels.
    if (e.gamaAntena >= 1)
        e.swrAntena = kSwrInfinita;
    else
        model::armazena(e.swrAntena, model::divide(1 + Extended(e.gamaAntena), 1 - Extended(e.gamaAntena)));
}

}  // namespace

void secaoOpcao0(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    if (janela.itemIndex(Grupo::RadioGroup2) == 0)
        pelaSwrDaAntena(e);
    else
        pelaImpedanciaDaAntena(e);
}

}  // namespace engine
