#pragma once

// The state's values as scenario transcripts and test messages print them:
// the same text on every desktop and in every locale.

#include <string>

#include "model/estado_calculo.h"

namespace model {

// A single as C's printf("%.9g") writes it in the "C" locale: nine
// significant digits, always a full stop, whatever the locale in force.
std::string textoDoSingle(float valor);

// A field's value for transcripts: a single by textoDoSingle, an integer in
// decimal.
std::string valorCampoTexto(const EstadoCalculo& e, const CampoEstado& campo);

}  // namespace model
