#pragma once

// The words calcula writes among its figures, in the program's own
// language; each is shown in the user's language (model/idioma.h). A "%s"
// stands where the figure goes.

#include <array>

namespace engine::textos {

inline constexpr const char* kInfinita = "Infinita !";
inline constexpr const char* kEirpNula = "0 W = -infinito dBm";
inline constexpr const char* kMaximoOpc1 = "W    ( Máximo possível: %s W )";
inline constexpr const char* kMaximoOpc2 = "W     ( Máximo possível: %s W )";
inline constexpr const char* kLimiteDaSwrNoTx = "Com esse cabo, a ROE no TX só pode ser menor que: %s / 1";

// Every one of them, for the catalogues' template.
inline constexpr std::array<const char*, 5> kTodos = {kInfinita, kEirpNula, kMaximoOpc1, kMaximoOpc2,
                                                      kLimiteDaSwrNoTx};

}  // namespace engine::textos
