// The arithmetic environment: what the program sets at start, and calcula
// computing with 64-bit significands whatever environment its caller left,
// which it gives back afterwards, also after a fault.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ambiente_fpu.h"
#include "engine/calcula.h"
#include "fake_janela.h"
#include "model/aritmetica.h"
#include "model/erro.h"
#include "model/estado_calculo.h"

namespace {

// Puts a control word in force for one test and the program's own back after it.
class ComPalavraX87 {
public:
    explicit ComPalavraX87(std::uint16_t palavra) : anterior_(fpu::palavraX87()) { fpu::definePalavraX87(palavra); }
    ~ComPalavraX87() { fpu::definePalavraX87(anterior_); }

private:
    std::uint16_t anterior_;
};

struct Palavra {
    std::uint16_t valor;
    const char* nome;
};

// Every exception masked in each; only precision and rounding vary.
const Palavra kPalavrasAlheias[] = {
    {0x027F, "53-bit significands, as a thread that Windows starts"},
    {0x007F, "24-bit significands"},
    {0x0F7F, "64-bit significands rounding towards zero"},
    {0x067F, "53-bit significands rounding down"},
};

// Option 0, alternative 1, on a 3191-ohm line with R = 13193 ohm and
// X = 2^-16 ohm. (R - Z0)^2 = 10002^2 and (R + Z0)^2 = 16384^2 = 2^28, so
// without X the coefficient n / d would be (5001 / 8192)^2 = 25010001 x 2^-26
// exactly, the midpoint between the singles 12505000 x 2^-25 and
// 12505001 x 2^-25. X^2 = 2^-32 lifts n / d just above that midpoint
// (n / d - midpoint = 2^-32 (2^28 - 10002^2) / (d 2^28) > 0), so the single
// nearest to the exact coefficient is 12505001 x 2^-25. With 64-bit
// significands n = 10002^2 + 2^-32 (59 bits) and d = 2^28 + 2^-32 (61 bits)
// are exact and the quotient stays above the midpoint: 12505001 x 2^-25.
// With 53-bit significands the 2^-32 is rounded away from both sums, the
// quotient is the midpoint itself and the store rounds it to the even
// 12505000 x 2^-25; with 24 bits the sums lose more still.
void preparaLinhaDeTeste(model::EstadoCalculo& e, FakeJanela& j)
{
    model::atribuiValoresIniciais(e);
    j.grupos[0] = 0;
    j.grupos[1] = 1;
    e.impedanciaCabo = 3191;
    e.resistenciaAntena = 13193;
    e.reatanciaAntena = std::ldexp(1.0f, -16);
}

// The coefficient in units of 2^-25, so that a failure shows the significand.
float emUnidadesDe2aMenos25(float coeficiente) { return std::ldexp(coeficiente, 25); }

TEST(AmbienteAritmetico, CalculaUsa64BitsQualquerQueSejaOAmbienteDeQuemChama)
{
    for (const auto& p : kPalavrasAlheias) {
        SCOPED_TRACE(p.nome);
        model::EstadoCalculo e;
        FakeJanela j(e);
        preparaLinhaDeTeste(e, j);
        std::uint16_t depois = 0;
        {
            ComPalavraX87 alheia(p.valor);
            engine::calcula(e, j);
            depois = fpu::palavraX87();
        }
        EXPECT_EQ(emUnidadesDe2aMenos25(e.coefReflexaoAntena), 12505001.0f);
        EXPECT_EQ(depois, p.valor) << "the caller's control word comes back";
    }
}

TEST(AmbienteAritmetico, AmbienteDeQuemChamaVoltaAposUmaFalha)
{
    model::EstadoCalculo e;
    FakeJanela j(e);
    preparaLinhaDeTeste(e, j);
    // R = -Z0 and X = 0 make d = 0: a division by zero inside calcula.
    e.resistenciaAntena = -3191;
    e.reatanciaAntena = 0;
    const std::uint32_t mxcsrAntes = fpu::mxcsr();
    std::uint16_t depois = 0;
    {
        ComPalavraX87 alheia(0x027F);
        fpu::defineMxcsr(mxcsrAntes | fpu::kZeraSubnormais);
        EXPECT_THROW(engine::calcula(e, j), model::Erro);
        depois = fpu::palavraX87();
        EXPECT_EQ(fpu::mxcsr() & fpu::kZeraSubnormais, fpu::kZeraSubnormais) << "the caller's MXCSR comes back";
        fpu::defineMxcsr(mxcsrAntes);
    }
    EXPECT_EQ(depois, 0x027F);
}

TEST(AmbienteAritmetico, PreparaAritmeticaDesfazQualquerAmbiente)
{
    const std::uint32_t mxcsrAntes = fpu::mxcsr();
    std::uint16_t x87 = 0;
    std::uint32_t sse = 0;
    {
        ComPalavraX87 alheia(0x0C7E);  // 24 bits, towards zero, invalid-operation trap enabled
        fpu::defineMxcsr(0x7F80 | fpu::kZeraSubnormais);  // towards zero, flush-to-zero, denormals-are-zero
        model::preparaAritmetica();
        x87 = fpu::palavraX87();
        sse = fpu::mxcsr();
        fpu::defineMxcsr(mxcsrAntes);
    }
    EXPECT_EQ(x87 & fpu::kPrecisaoX87, fpu::kPrecisao64);
    EXPECT_EQ(x87 & fpu::kArredondaX87, 0);
    EXPECT_EQ(x87 & fpu::kMascarasX87, fpu::kMascarasX87);
    EXPECT_EQ(sse & (fpu::kArredondaMxcsr | fpu::kZeraSubnormais), 0u);
    EXPECT_EQ(sse & fpu::kMascarasMxcsr, fpu::kMascarasMxcsr);
}

}  // namespace
