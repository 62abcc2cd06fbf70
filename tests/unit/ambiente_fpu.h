#pragma once

// The floating-point control registers read and written directly (x86-64,
// GCC or Clang, on Linux and on Windows alike), so that the tests see the
// environment itself and not what a C library reports of it.

#include <cstdint>

namespace fpu {

inline std::uint16_t palavraX87()
{
    std::uint16_t palavra;
    __asm__ __volatile__("fnstcw %0" : "=m"(palavra) : : "memory");
    return palavra;
}

inline void definePalavraX87(std::uint16_t palavra) { __asm__ __volatile__("fldcw %0" : : "m"(palavra) : "memory"); }

inline std::uint32_t mxcsr()
{
    std::uint32_t valor;
    __asm__ __volatile__("stmxcsr %0" : "=m"(valor) : : "memory");
    return valor;
}

inline void defineMxcsr(std::uint32_t valor) { __asm__ __volatile__("ldmxcsr %0" : : "m"(valor) : "memory"); }

// Fields of the x87 control word.
constexpr std::uint16_t kMascarasX87 = 0x003F;    // bits 0-5: invalid, denormal, zero divide, overflow, underflow, precision
constexpr std::uint16_t kPrecisaoX87 = 0x0300;    // bits 8-9: 00 = 24-bit, 10 = 53-bit, 11 = 64-bit significand
constexpr std::uint16_t kPrecisao64 = 0x0300;
constexpr std::uint16_t kArredondaX87 = 0x0C00;   // bits 10-11: 00 = to nearest
// Fields of MXCSR.
constexpr std::uint32_t kMascarasMxcsr = 0x1F80;  // bits 7-12
constexpr std::uint32_t kArredondaMxcsr = 0x6000; // bits 13-14: 00 = to nearest
constexpr std::uint32_t kZeraSubnormais = 0x8040; // flush-to-zero (bit 15), denormals-are-zero (bit 6)

}  // namespace fpu
