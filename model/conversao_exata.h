#pragma once

// Exact conversions between decimal digits and the 80-bit extended type, done
// in integer arithmetic only: no C library conversion, no locale, and no
// floating-point operation whose result could depend on the x87 precision or
// rounding control. The same digits give the same bits on every platform.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/aritmetica.h"

namespace model {

// The non-negative value digitos x 10^expoente10 rounded to the nearest
// extended number, ties to even; a value below half the smallest subnormal
// gives zero. Empty when the value rounds beyond the largest extended.
// digitos holds decimal digits only (leading zeros allowed; none or only
// zeros give zero).
std::optional<Extended> extendedDeDecimal(std::string_view digitos, long long expoente10);
// The same for the digits of inteiros followed by those of decimais, as a
// number's text holds them on both sides of its separator. Time linear in
// their length with a small constant: only the first few dozen significant
// digits are converted, unless the value lies so close to a midpoint
// between two extended numbers that more of them decide its rounding.
std::optional<Extended> extendedDeDecimal(std::string_view inteiros, std::string_view decimais, long long expoente10);

// A positive finite magnitude as 18 significant decimal digits d1..d18
// (d1 not zero), correctly rounded (ties to even), and the exponent E such
// that the magnitude is about 0.d1d2...d18 x 10^E.
struct Expansao18 {
    std::string digitos;
    int expoente = 0;
};
Expansao18 expansao18(Extended magnitude);

// The bits of an extended value: sign, the 15-bit biased exponent field and
// the 64-bit significand with its explicit integer bit.
struct BitsExtended {
    bool negativo = false;
    std::uint16_t campoExpoente = 0;
    std::uint64_t mantissa = 0;
};
BitsExtended bitsDe(Extended x);
Extended deBits(const BitsExtended& b);

}  // namespace model
