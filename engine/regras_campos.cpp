#include "engine/regras_campos.h"

#include "engine/textos.h"
#include "model/idioma.h"

namespace engine {

bool limitaPotDiretaAntena(model::EstadoCalculo& e)
{
    if (e.potDiretaAntenaOpc2 <= e.potDiretaTx) return false;
    e.potDiretaAntenaOpc2 = e.potDiretaTx;
    return true;
}

bool limitaPotRefletidaAntena(model::EstadoCalculo& e)
{
    // Compares with the forward power as it stands now, so that one is capped first: with 100 W
    // sent, 120 forward and 110 reflected become 100 and 100.
    if (e.potRefletidaAntenaOpc2 <= e.potDiretaAntenaOpc2) return false;
    e.potRefletidaAntenaOpc2 = e.potDiretaAntenaOpc2;
    return true;
}

bool elevaSwrsOpc2PeloTx(model::EstadoCalculo& e)
{
    if (e.swrTxOpc2 < model::kSwrMinimaTxOpc2) e.swrTxOpc2 = model::kSwrMinimaTxOpc2;
    if (e.swrAntenaOpc2 >= e.swrTxOpc2) return false;
    e.swrAntenaOpc2 = e.swrTxOpc2;
    return true;
}

void elevaSwrAntenaOpc2(model::EstadoCalculo& e)
{
    if (e.swrAntenaOpc2 < e.swrTxOpc2) e.swrAntenaOpc2 = e.swrTxOpc2;
}

std::string legendaMaximoOpc2(const std::string& maximo) { return model::traduzComValor(textos::kMaximoOpc2, maximo); }

std::string legendaMaximoOpc1(const std::string& maximo) { return model::traduzComValor(textos::kMaximoOpc1, maximo); }

}  // namespace engine
