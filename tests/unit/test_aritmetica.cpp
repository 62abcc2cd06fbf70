// The arithmetic rules every formula shares: checked operations in 80-bit
// extended precision, rounding to single on every store, the three fault
// messages, and an environment that a fault leaves as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ambiente_fpu.h"
#include "model/aritmetica.h"
#include "model/erro.h"

namespace {

using model::Extended;
using Op = Extended (*)();

// Two rows of kFalhas overflow by doubling this value, once dividing it by 0.5 and once adding it
// to itself. It is finite, so the fault comes from the operation and not from an infinite operand.
constexpr Extended kMaiorExtended = std::numeric_limits<Extended>::max();

// Op is a plain function pointer, so the lambda of a row captures nothing and writes its operands
// inside itself. Rows that test a store widen the single back to Extended to fit the same
// signature.
struct Falha {
    const char* fonte;
    Op operacao;
    const char* mensagem;
};

// Every operation here must raise model::Erro with exactly this message.
const Falha kFalhas[] = {
    {"documented: 1 / 0", [] { return model::divide(1, 0); }, model::kDivisaoPorZero},
    {"documented: a non-zero number over zero, signs included", [] { return model::divide(-1, -0.0L); },
     model::kDivisaoPorZero},
    {"documented: 0 / 0", [] { return model::divide(0, 0); }, model::kOperacaoInvalida},
    {"documented: a quotient beyond the extended range", [] { return model::divide(kMaiorExtended, 0.5L); },
     model::kEstouro},
    {"documented: square root of -1", [] { return model::raiz(-1); }, model::kOperacaoInvalida},
    {"documented: log10 of 0", [] { return model::log10x(0); }, model::kDivisaoPorZero},
    {"documented: log10 of -1", [] { return model::log10x(-1); }, model::kOperacaoInvalida},
    {"documented: exp of a large argument; e^12000 is beyond the extended range (ln of its largest value is "
     "11356.5)",
     [] { return model::expx(12000); }, model::kEstouro},
    {"documented: exp(100) stored into a single", [] { return Extended(model::paraSingle(model::expx(100))); },
     model::kEstouro},
    {"documented: a store above the single range (3.4028236e38 rounds beyond the largest single)",
     [] { return Extended(model::paraSingle(3.4028236e38L)); }, model::kEstouro},
    {"documented: the same below minus the largest single",
     [] { return Extended(model::paraSingle(-3.4028236e38L)); }, model::kEstouro},
    {"documented: a sum beyond the extended range, checked",
     [] { return model::verificado(kMaiorExtended + kMaiorExtended); }, model::kEstouro},
};

TEST(Aritmetica, CadaFalhaTemSuaMensagem)
{
    // A missing fault or a wrong message is recorded without ending the loop, so one run reports
    // every row that fails.
    for (const auto& c : kFalhas) {
        SCOPED_TRACE(c.fonte);
        try {
            c.operacao();
            // Reached only when the operation returned normally. ADD_FAILURE does not throw, so
            // the handler below does not take it for the expected fault.
            ADD_FAILURE() << "no fault";
        } catch (const model::Erro& e) {
            // The type alone would not tell the faults apart: 1 / 0 and 0 / 0 both throw
            // model::Erro and differ only in the message.
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
    }
}

struct Resultado {
    const char* fonte;
    Op operacao;
    Extended esperado;
    // Zero, the default, asks for the exact value. Only the log10 row allows 1.
    int unidades = 0;  // units in the last place allowed
};

// The two tie rows work as a pair. Singles just above 1 lie 2^-23 apart; truncation would pass the
// first tie and fail the second, and rounding ties upwards would do the reverse.
const Resultado kResultados[] = {
    {"independent: 1 / 4", [] { return model::divide(1, 4); }, 0.25L},
    {"independent: sqrt 2 correctly rounded to 64 bits", [] { return model::raiz(2); },
     1.41421356237309504880168872420969808L},
    {"independent: the root of negative zero is no fault", [] { return model::raiz(-0.0L); }, 0.0L},
    {"independent: log10 of 1000, within one unit in the last place: the C library's logarithm is not "
     "correctly rounded, and neither a single store nor an 18-digit text can see one unit",
     [] { return model::log10x(1000); }, 3.0L, 1},
    {"independent: e^0", [] { return model::expx(0); }, 1.0L},
    {"documented: exp(-200) stored into a single gives 0 without an error",
     [] { return Extended(model::paraSingle(model::expx(-200))); }, 0.0L},
    {"documented: the single range ends about 3.4028235e38, which rounds to the largest single",
     [] { return Extended(model::paraSingle(3.4028235e38L)); }, Extended(std::numeric_limits<float>::max())},
    {"documented: below the single range a subnormal, without an error",
     [] { return Extended(model::paraSingle(1e-45L)); }, Extended(std::numeric_limits<float>::denorm_min())},
    {"documented: further below, zero", [] { return Extended(model::paraSingle(1e-50L)); }, 0.0L},
    {"independent: a tie 1 + 2^-24 goes to the even single 1",
     [] { return Extended(model::paraSingle(1 + std::ldexp(1.0L, -24))); }, 1.0L},
    {"independent: a tie 1 + 3 x 2^-24 goes to the even single 1 + 2^-22",
     [] { return Extended(model::paraSingle(1 + 3 * std::ldexp(1.0L, -24))); }, 1 + std::ldexp(1.0L, -22)},
};

TEST(Aritmetica, OperacoesSemFalha)
{
    for (const auto& c : kResultados) {
        SCOPED_TRACE(c.fonte);
        const Extended obtido = c.operacao();
        // The gap to the next extended above the expected value: 2^-62 for the 3.0 of the log10
        // row. Where 0 is expected it is the smallest subnormal, which the factor 0 then cancels.
        const Extended unidade = std::nextafter(c.esperado, std::numeric_limits<Extended>::infinity()) - c.esperado;
        // With no units allowed the difference must be exactly zero. A NaN fails too, since its
        // comparison is false, but the sign of a zero goes unnoticed.
        EXPECT_LE(std::fabs(obtido - c.esperado), c.unidades * unidade) << static_cast<double>(obtido);
    }
}

TEST(Aritmetica, ArmazenamentoQueFalhaNaoMudaOCampo)
{
    // All three are finite extendeds (e^100 is about 2.7e43), so computing them raises nothing and
    // only the store into a single can fault.
    const Extended excessivos[] = {model::expx(100), 1e39L, -1e39L};
    for (Extended valor : excessivos) {
        float campo = 7.5f;
        EXPECT_THROW(model::armazena(campo, valor), model::Erro);
        EXPECT_EQ(campo, 7.5f) << "the field must keep its value when the store faults";
    }
}

// After every fault the next computation runs as before: extended precision,
// rounding to nearest, and no floating-point trap unmasked.
TEST(Aritmetica, FalhasNaoDeixamRastroNoAmbiente)
{
    // The faults are raised again here, so the checks below hold even when this test runs alone.
    for (const auto& c : kFalhas) EXPECT_THROW(c.operacao(), model::Erro) << c.fonte;
    const auto x87 = fpu::palavraX87();
    EXPECT_EQ(x87 & fpu::kArredondaX87, 0) << "x87 rounding to nearest";
    EXPECT_EQ(x87 & fpu::kMascarasX87, fpu::kMascarasX87) << "no x87 trap may be enabled";
    const auto sse = fpu::mxcsr();
    EXPECT_EQ(sse & fpu::kArredondaMxcsr, 0u) << "SSE rounding to nearest";
    EXPECT_EQ(sse & fpu::kMascarasMxcsr, fpu::kMascarasMxcsr) << "no SSE trap may be enabled";
    // volatile keeps the compiler from working out the sum in advance; it has to run in the
    // environment the faults left behind.
    volatile Extended um = 1;
    // 2^-63 is the last place of 1 in a 64-bit significand. With 53 bits the sum would round back
    // to 1 and the comparison would fail.
    volatile Extended minimo = std::ldexp(1.0L, -63);
    EXPECT_GT(um + minimo, um) << "sums must keep a 64-bit significand";
    // A checked operation must also find no trace of an earlier fault. 0.125 is exact in binary,
    // so plain equality will do.
    EXPECT_EQ(model::divide(1, 8), 0.125L);
}

}  // namespace
