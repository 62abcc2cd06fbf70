#pragma once

#include "model/aritmetica.h"

namespace engine {

// The value at or below which an attenuation or a power counts as none: a
// smaller attenuation is an infinite loss, a smaller forward power at the
// antenna is raised to it, and a radiated power at or below it has no EIRP
// in dBm. It is the extended value nearest to 1e-10; no single lies between
// it and its own nearest single, so comparing a single field with it decides
// the same in any precision.
inline constexpr model::Extended kLimiarDeNada = 1e-10L;
// The same as a single, what a field raised to it holds.
inline constexpr float kLimiarDeNadaSingle = static_cast<float>(kLimiarDeNada);
static_assert(kLimiarDeNadaSingle == 1e-10f, "the single nearest to 1e-10, rounded once");

}  // namespace engine
