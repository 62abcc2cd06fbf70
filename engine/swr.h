#pragma once

#include "model/aritmetica.h"

namespace engine {

// The value stored for an infinite SWR.
inline constexpr float kSwrInfinita = 99999.0f;

// Power reflection coefficient of an SWR s: ((s - 1) / (s + 1))^2, the
// quotient squared in extended precision.
model::Extended coeficienteDeSwr(float s);

// SWR of a stored power reflection coefficient c: (1 + sqrt c) / (1 - sqrt c)
// stored as a single, or exactly 99999 when c is 1 or more.
float swrDeCoeficiente(float c);

}  // namespace engine
