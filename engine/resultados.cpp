// The results section: from the loss, the attenuation and the antenna's
// reflection coefficient and SWR that the option section left, every other
// result of the four panels.
#include "engine/calcula.h"
#include "engine/limiares.h"
#include "engine/swr.h"
#include "engine/textos.h"
#include "model/idioma.h"
#include "model/textos_numericos.h"

namespace engine {

using model::Extended;
using model::armazena;
using model::divide;
using model::formatFixed;

namespace {

std::string infinita() { return model::traduz(textos::kInfinita); }

std::string watts(float p) { return formatFixed(p, 5, 2) + " W"; }

std::string textoSwr(float swr) { return swr >= kSwrInfinita ? infinita() : formatFixed(swr, 5, 2) + " / 1"; }

std::string textoEirp(const model::EstadoCalculo& e)
{
    if (kLimiarDeNada >= e.potIrradiada) return model::traduz(textos::kEirpNula);
    const Extended eirp = Extended(e.potIrradiada) * e.ganhoLinear;
    // The factor 1000 turns watts into milliwatts.
    const Extended dbm = 10 * model::log10x(1000 * Extended(e.potIrradiada) * e.ganhoLinear);
    return formatFixed(eirp, 5, 2) + " W = " + formatFixed(dbm, 5, 2) + " dBm";
}

// Two decimals in watts would lose a small reflected power: 0.004 W is shown as 4 mW instead.
std::string textoPotenciaRefletidaTx(float p)
{
    if (0.01L > p) return formatFixed(1000 * Extended(p), 5, 2) + " mW";
    return watts(p);
}

}  // namespace

void secaoResultados(model::EstadoCalculo& e, JanelaCalculo& janela)
{
    janela.defineLegenda(Rotulo::Label8, e.perdaBasica < 100 ? formatFixed(e.perdaBasica, 5, 2) + " dB" : infinita());
    janela.defineLegenda(Rotulo::Label13, formatFixed(e.coefReflexaoAntena, 1, 3));

    armazena(e.potDiretaAntena, divide(e.potDiretaTx, e.atenuacao));
    janela.defineLegenda(Rotulo::Label11, watts(e.potDiretaAntena));
    armazena(e.potRefletidaAntena, Extended(e.potDiretaAntena) * e.coefReflexaoAntena);
    janela.defineLegenda(Rotulo::Label12, watts(e.potRefletidaAntena));
    armazena(e.potIrradiada, Extended(e.potDiretaAntena) - e.potRefletidaAntena);
    janela.defineLegenda(Rotulo::Label15, watts(e.potIrradiada));
    janela.defineLegenda(Rotulo::Label14, textoEirp(e));
    janela.defineLegenda(Rotulo::Label10, textoSwr(e.swrAntena));

    // No mismatch loss is shown when nothing is radiated.
    if (e.coefReflexaoAntena > 0 && e.potIrradiada > 0)
        armazena(e.perdaDescasamento, 10 * model::log10x(divide(e.potDiretaAntena, e.potIrradiada)));
    else
        e.perdaDescasamento = 0;
    janela.defineLegenda(Rotulo::Label16, formatFixed(e.perdaDescasamento, 5, 2) + " dB");
    janela.defineLegenda(Rotulo::Label17, formatFixed(Extended(e.perdaDescasamento) + e.perdaBasica, 5, 2) + " dB");
    janela.defineLegenda(Rotulo::Label20, watts(e.potDiretaTx));

    armazena(e.potRefletidaTx, divide(e.potRefletidaAntena, e.atenuacao));
    armazena(e.coefReflexaoTx, divide(e.potRefletidaTx, e.potDiretaTx));
    janela.defineLegenda(Rotulo::Label21, textoPotenciaRefletidaTx(e.potRefletidaTx));
    janela.defineLegenda(Rotulo::Label19, formatFixed(e.coefReflexaoTx, 1, 4));

    e.swrTx = swrDeCoeficiente(e.coefReflexaoTx);
    janela.defineLegenda(Rotulo::Label18, textoSwr(e.swrTx));

    armazena(e.potPerdida, Extended(e.potDiretaTx) - e.potIrradiada);
    janela.defineLegenda(Rotulo::Label24, watts(e.potPerdida));
    const Extended rendimento = divide((Extended(e.potDiretaTx) - e.potPerdida) * 100, e.potDiretaTx);
    janela.defineLegenda(Rotulo::Label25, formatFixed(rendimento, 3, 2) + " %");
}

}  // namespace engine
