#pragma once

// The rules some input fields apply after storing their value, and the hint
// captions of the powers alternatives: kept here, where calcula and the main
// window's handlers both reach them and unit tests check them.

#include <string>

#include "model/estado_calculo.h"

namespace engine {

// The forward power at the antenna can be at most the transmitter's: a
// larger one is capped to it. True when it was capped.
bool limitaPotDiretaAntena(model::EstadoCalculo& e);
// The reflected power at the antenna can be at most the forward power there.
bool limitaPotRefletidaAntena(model::EstadoCalculo& e);
// The SWR at the transmitter is at least model::kSwrMinimaTxOpc2, and the
// antenna's SWR at least that; true when the antenna's SWR was raised to it.
bool elevaSwrsOpc2PeloTx(model::EstadoCalculo& e);
// The antenna's SWR is at least the SWR at the transmitter.
void elevaSwrAntenaOpc2(model::EstadoCalculo& e);

// The hint beside a power field of option 2: "W     ( Máximo possível: " and
// the text of the field that bounds it, then " W )".
std::string legendaMaximoOpc2(const std::string& maximo);
// The hint beside the reflected power of option 1 (one blank fewer).
std::string legendaMaximoOpc1(const std::string& maximo);

}  // namespace engine
