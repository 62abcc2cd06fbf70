// Number texts at the edges that fuzzing explores (fuzz/): a refused text
// that holds a NUL, and parseReal at both ends of the extended range and on
// an exact tie. The decimal texts near the limits were worked out in exact
// rational arithmetic outside this program; the expected values are the
// type's own constants.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/erro.h"
#include "model/textos_numericos.h"

namespace {

using model::Extended;

struct Virgula {
    Virgula() { model::defineSeparadorDecimal(","); }
};

std::string mensagemDe(auto&& conversao)
{
    try {
        conversao();
    } catch (const model::Erro& e) {
        return e.mensagem();
    }
    return "(accepted)";
}

// Found by fuzz_parse: the message used to stop at the NUL, losing the rest
// of the text that it must quote whole.
TEST(TextosLimites, MensagemGuardaOTextoInteiroComNul)
{
    Virgula v;
    const std::string real("E\x01\0\0\0", 5);
    EXPECT_EQ(mensagemDe([&] { model::parseReal(real); }), "'" + real + "' is not a valid floating point value");
    const std::string inteiro("1\0" "2", 3);
    EXPECT_EQ(mensagemDe([&] { model::parseInteger(inteiro); }), "'" + inteiro + "' is not a valid integer value");
}

// The largest extended is (2^64 - 1) * 2^16320; from (2^65 - 1) * 2^16319,
// halfway to the next power of two, a text rounds to infinity and is refused.
TEST(TextosLimites, ParseRealNoTopoDoIntervalo)
{
    Virgula v;
    const Extended maximo = std::numeric_limits<Extended>::max();
    EXPECT_EQ(model::parseReal("1,18973149535723176502E4932"), maximo);
    EXPECT_EQ(model::parseReal("1,189731495357231765053511E4932"), maximo);  // just below halfway
    EXPECT_THROW(model::parseReal("1,189731495357231765053512E4932"), model::Erro);  // just above
}

// The smallest subnormal is 2^-16445; at or below half of it a text gives 0.
TEST(TextosLimites, ParseRealNoFundoDoIntervalo)
{
    Virgula v;
    EXPECT_EQ(model::parseReal("1,822599765941237301264203E-4951"), std::numeric_limits<Extended>::denorm_min());
    const Extended zero = model::parseReal("1,822599765941237301264202E-4951");
    EXPECT_EQ(zero, 0.0L);
    EXPECT_FALSE(std::signbit(zero));
}

// 2^64 + 1 lies halfway between 2^64 and 2^64 + 2 (64-bit significand): ties go to even.
TEST(TextosLimites, ParseRealEmpateVaiParaOPar)
{
    Virgula v;
    EXPECT_EQ(model::parseReal("18446744073709551617"), std::ldexp(1.0L, 64));
    EXPECT_EQ(model::parseReal("18446744073709551619"), std::ldexp(1.0L, 64) + 4.0L);  // 2^64 + 3: tie, up to even
}

}  // namespace
