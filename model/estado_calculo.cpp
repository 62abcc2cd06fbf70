#include "model/estado_calculo.h"

#include <charconv>

namespace model {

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
    e.swrAntena = 1;
    e.reatanciaAntena = 0;
    e.resistenciaAntena = 50;
    e.swrTxOpc1 = 1;
    e.swrTxOpc2 = 1.01f;
    e.swrAntenaOpc2 = e.swrTxOpc2;
    e.potDiretaAntenaOpc2 = 100;
    e.potRefletidaAntenaOpc2 = 0;
}

const std::vector<CampoEstado>& camposEstado()
{
    using E = EstadoCalculo;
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

std::string textoDoSingle(float valor)
{
    // std::to_chars writes what printf("%.9g") writes in the "C" locale, with
    // a full stop whatever locale the program runs in.
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, static_cast<double>(valor), std::chars_format::general, 9);
    return std::string(texto, fim.ptr);
}

std::string valorCampoTexto(const EstadoCalculo& e, const CampoEstado& campo)
{
    if (auto real = std::get_if<float EstadoCalculo::*>(&campo.membro)) return textoDoSingle(e.**real);
    return std::to_string(e.*std::get<std::int32_t EstadoCalculo::*>(campo.membro));
}

}  // namespace model
