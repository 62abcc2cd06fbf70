/*
 * Fills the shared calculation state with its start inputs and lists its fields as name and
 * member-pointer pairs, so that code such as valorCampoTexto can read any field of a given
 * instance without naming it.
 */
#include "model/estado_calculo.h"

namespace model {

// Results such as perdaBasica and swrTx are not reset, nor is caboAnterior: on a state already
// used they keep their old values.
void atribuiValoresIniciais(EstadoCalculo& e)
{
    e.perda100 = 16.8f;
    e.frequencia = 146;
    e.comprimento = 10;
    e.impedanciaCabo = 50;
    e.fatorVelocidade = 0.666f;
    e.capacidade = 101;
    e.potDiretaTx = 100;
    e.ganhoDbi = 0;
    // Agrees with the load below: 50 ohm without reactance on a 50 ohm cable reflects nothing,
    // hence 1. Change these values together.
    e.swrAntena = 1;
    e.reatanciaAntena = 0;
    e.resistenciaAntena = 50;
    e.swrTxOpc1 = 1;
    e.swrTxOpc2 = kSwrMinimaTxOpc2;
    // Reads the value stored just above; placed earlier, it would copy the previous one, zero at
    // program start.
    e.swrAntenaOpc2 = e.swrTxOpc2;
    e.potDiretaAntenaOpc2 = 100;
    e.potRefletidaAntenaOpc2 = 0;
}

// Nothing ties this table to the struct: a field added there must be entered here by hand, in the
// same position.
const std::vector<CampoEstado>& camposEstado()
{
    using E = EstadoCalculo;
    // Built once, on the first call; each member's type selects the float or the integer
    // alternative of the variant.
    static const std::vector<CampoEstado> campos = {
        {"perda100", &E::perda100},
        {"perdaBasica", &E::perdaBasica},
        {"frequencia", &E::frequencia},
        {"fatorVelocidade", &E::fatorVelocidade},
        {"comprimento", &E::comprimento},
        {"ganhoDbi", &E::ganhoDbi},
        {"potDiretaTx", &E::potDiretaTx},
        {"ganhoLinear", &E::ganhoLinear},
        {"swrAntena", &E::swrAntena},
        {"coefReflexaoAntena", &E::coefReflexaoAntena},
        {"atenuacao", &E::atenuacao},
        {"potDiretaAntena", &E::potDiretaAntena},
        {"swrTxOpc2", &E::swrTxOpc2},
        {"swrAntenaOpc2", &E::swrAntenaOpc2},
        {"potRefletidaAntena", &E::potRefletidaAntena},
        {"potIrradiada", &E::potIrradiada},
        {"perdaDescasamento", &E::perdaDescasamento},
        {"resistenciaAntena", &E::resistenciaAntena},
        {"reatanciaAntena", &E::reatanciaAntena},
        {"gamaAntena", &E::gamaAntena},
        {"potRefletidaTx", &E::potRefletidaTx},
        {"coefReflexaoTx", &E::coefReflexaoTx},
        {"swrTx", &E::swrTx},
        {"potPerdida", &E::potPerdida},
        {"gamaTx", &E::gamaTx},
        {"swrTxOpc1", &E::swrTxOpc1},
        {"potDiretaAntenaOpc2", &E::potDiretaAntenaOpc2},
        {"potRefletidaAntenaOpc2", &E::potRefletidaAntenaOpc2},
        {"capacidade", &E::capacidade},
        {"impedanciaCabo", &E::impedanciaCabo},
        {"caboAnterior", &E::caboAnterior},
    };
    return campos;
}

}  // namespace model
