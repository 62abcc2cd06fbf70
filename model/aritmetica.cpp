#include "model/aritmetica.h"

#include <cmath>

#include "model/erro.h"

namespace model {

namespace {

// x87 control word: every exception masked (bits 0 to 5, bit 6 reads as
// set), precision control 11 = 64-bit significand, rounding control 00 = to
// nearest. The value FNINIT loads.
constexpr std::uint16_t kPalavraX87 = 0x037F;
// MXCSR: every exception masked (bits 7 to 12), rounding to nearest, no
// flush-to-zero (bit 15) nor denormals-are-zero (bit 6). The flags (bits 0
// to 5) are left as found.
constexpr std::uint32_t kMxcsr = 0x1F80;
constexpr std::uint32_t kBandeirasMxcsr = 0x003F;

// The "memory" clobbers keep the compiler from moving loads and stores of
// operands across a change of the environment.
std::uint16_t lePalavraX87()
{
    std::uint16_t palavra;
    __asm__ __volatile__("fnstcw %0" : "=m"(palavra) : : "memory");
    return palavra;
}

void definePalavraX87(std::uint16_t palavra) { __asm__ __volatile__("fldcw %0" : : "m"(palavra) : "memory"); }

std::uint32_t leMxcsr()
{
    std::uint32_t valor;
    __asm__ __volatile__("stmxcsr %0" : "=m"(valor) : : "memory");
    return valor;
}

void defineMxcsr(std::uint32_t valor) { __asm__ __volatile__("ldmxcsr %0" : : "m"(valor) : "memory"); }

}  // namespace

void preparaAritmetica()
{
    definePalavraX87(kPalavraX87);
    defineMxcsr(kMxcsr | (leMxcsr() & kBandeirasMxcsr));
}

AmbienteAritmetico::AmbienteAritmetico() : x87Anterior_(lePalavraX87()), mxcsrAnterior_(leMxcsr())
{
    preparaAritmetica();
}

AmbienteAritmetico::~AmbienteAritmetico()
{
    definePalavraX87(x87Anterior_);
    defineMxcsr(mxcsrAnterior_);
}

void falhaDivisaoPorZero() { throw Erro(kDivisaoPorZero); }
void falhaOperacaoInvalida() { throw Erro(kOperacaoInvalida); }
void falhaEstouro() { throw Erro(kEstouro); }

Extended verificado(Extended x)
{
    if (std::isnan(x)) falhaOperacaoInvalida();
    if (std::isinf(x)) falhaEstouro();
    return x;
}

Extended divide(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b)) falhaOperacaoInvalida();
    if (b == 0) {
        if (a == 0) falhaOperacaoInvalida();
        falhaDivisaoPorZero();
    }
    return verificado(a / b);
}

Extended raiz(Extended x)
{
    if (std::isnan(x) || x < 0) falhaOperacaoInvalida();
    return std::sqrt(x);
}

Extended log10x(Extended x)
{
    if (std::isnan(x) || x < 0) falhaOperacaoInvalida();
    if (x == 0) falhaDivisaoPorZero();
    return verificado(std::log10(x));
}

Extended expx(Extended x)
{
    return verificado(std::exp(verificado(x)));
}

float paraSingle(Extended x)
{
    verificado(x);
    const float f = static_cast<float>(x);
    if (std::isinf(f)) falhaEstouro();
    return f;
}

}  // namespace model
