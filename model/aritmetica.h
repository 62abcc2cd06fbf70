#pragma once

// Arithmetic rules shared by every formula: evaluation in 80-bit extended
// precision, rounding to single on every store, and the faults (division by
// zero, invalid operation, overflow) detected explicitly and raised as
// model::Erro. No floating-point trap is ever unmasked, so a fault leaves
// nothing behind that could change the next computation.

#include <cstdint>
#include <limits>

namespace model {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "the figures are defined on the x87 80-bit extended type");
static_assert(std::numeric_limits<float>::is_iec559, "single fields must be IEEE 754 binary32");

// The arithmetic environment every formula is written for: the x87 unit
// (where the extended type computes) rounds to 64-bit significands, to
// nearest, with every exception masked; the SSE unit (single and double
// operations) rounds to nearest with every exception masked and neither
// flushes subnormal results nor reads subnormal operands as zero. The
// program sets it once at start, before anything computes.
void preparaAritmetica();

// Holds that environment while it lives and gives back the one it found
// when it ends, also when an error leaves the scope. calcula runs under one,
// so that a library or a thread that changed the precision control (a thread
// started by Windows computes with 53-bit significands) changes no result.
class AmbienteAritmetico {
public:
    AmbienteAritmetico();
    ~AmbienteAritmetico();
    AmbienteAritmetico(const AmbienteAritmetico&) = delete;
    AmbienteAritmetico& operator=(const AmbienteAritmetico&) = delete;

private:
    std::uint16_t x87Anterior_;
    std::uint32_t mxcsrAnterior_;
};

[[noreturn]] void falhaDivisaoPorZero();
[[noreturn]] void falhaOperacaoInvalida();
[[noreturn]] void falhaEstouro();

// a / b; b = 0 is a division by zero, or an invalid operation for 0 / 0.
Extended divide(Extended a, Extended b);
// Square root; a negative argument is an invalid operation.
Extended raiz(Extended x);
// Base-10 logarithm; 0 is a division by zero, a negative argument invalid.
Extended log10x(Extended x);
// e to the power x; a result beyond the extended range is an overflow.
Extended expx(Extended x);
// An intermediate result checked for the faults that plain + - * can produce.
Extended verificado(Extended x);

// The store of a real into a single field: rounds to nearest (ties to even);
// a value beyond the single range is an overflow and nothing is stored.
float paraSingle(Extended x);

// Stores value into field, or raises and leaves field as it was.
inline void armazena(float& field, Extended value) { field = paraSingle(value); }

}  // namespace model
