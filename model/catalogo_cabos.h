#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace model {

// One built-in coaxial cable: its list text and the four data it loads.
struct Cabo {
    const char* nome;
    float perda100;          // dB per 100 m at 100 MHz
    std::int32_t capacidade; // pF/m
    float fatorVelocidade;   // fraction
    std::int32_t impedanciaCabo;  // ohm
};

// The seven built-in cables, in the order of the cable list.
inline constexpr std::size_t kNumeroDeCabos = 7;
extern const std::array<Cabo, kNumeroDeCabos> catalogoCabos;

// The list entry after the built-in cables, which opens the custom-cable
// window.
inline constexpr const char* kEntradaOutroCabo = "Outro ...";
inline constexpr int kIndiceOutroCabo = static_cast<int>(kNumeroDeCabos);

}  // namespace model
