#pragma once

// How the tests compare what calcula stores and writes with the figures that
// the program's documentation and our own independent calculations give.
//
// A figure is written as a decimal text, the way it is documented:
//   "2.0299516"  names the single nearest to that decimal; the field must hold
//                exactly that single. Documented figures of eight or more
//                significant digits, exact values (0.25, 99999) and our own
//                nine-digit figures are written this way: nine digits always
//                name one single, and the documented ones were checked to.
//   "~3.979400"  a rounded figure (documented with "about"): the field must lie
//                within half a unit of the last written digit, since that is all
//                such a figure says about the stored single.
//
// Independent figures (marked "independent" in a case's source) were computed
// outside this code base, with exact rational arithmetic rounded to a 64-bit
// significand after every operation and to a single on every store, the rules
// that every formula of the program follows.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/janela_calculo.h"
#include "model/estado_calculo.h"

// The caption written into every label before the run under test, so that a
// caption still showing it was not rewritten by that run.
inline constexpr const char* kMarcador = "<antes>";

::testing::AssertionResult confereFigura(float valor, std::string_view figura);

// The value of a state field looked up by its name.
float valorDoCampo(const model::EstadoCalculo& e, std::string_view campo);
// Whether two states hold the same bits in the named field.
bool campoIgual(const model::EstadoCalculo& a, const model::EstadoCalculo& b, const model::CampoEstado& campo);
