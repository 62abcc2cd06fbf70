// The rules the option-2 fields apply after storing their value. The hint
// captions of the powers alternatives ("W     ( Máximo possível: ... W )") are
// checked where the user sees them, in the scenario transcripts: the field's
// text as typed in option 2 (empty and "abc" in cadeia_edit16_edit17, "1O0"
// in opcoes_paineis, a very long one in textos_hostis), the computed maximum
// of option 1 in cadeia_edit3 and cadeia_edit11.

#include <gtest/gtest.h>

#include "engine/regras_campos.h"
#include "model/estado_calculo.h"

namespace {

TEST(RegrasCampos, PotenciasNaAntenaLimitadas)
{
    // Forward power at the antenna capped to the transmitter's, reflected
    // power to the forward power; equal values stay as they are.
    struct Caso {
        float potTx, diretaAntena, refletidaAntena;
        bool limitaDireta, limitaRefletida;
        float diretaDepois, refletidaDepois;
    };
    const Caso casos[] = {
        {100, 120, 5, true, false, 100, 5},
        {100, 50, 60, false, true, 50, 50},
        {100, 100, 100, false, false, 100, 100},
        {100, 150, 130, true, true, 100, 100},
    };
    for (const Caso& c : casos) {
        model::EstadoCalculo e{};
        e.potDiretaTx = c.potTx;
        e.potDiretaAntenaOpc2 = c.diretaAntena;
        e.potRefletidaAntenaOpc2 = c.refletidaAntena;
        EXPECT_EQ(engine::limitaPotDiretaAntena(e), c.limitaDireta);
        EXPECT_EQ(engine::limitaPotRefletidaAntena(e), c.limitaRefletida);
        EXPECT_EQ(e.potDiretaAntenaOpc2, c.diretaDepois);
        EXPECT_EQ(e.potRefletidaAntenaOpc2, c.refletidaDepois);
    }
}

TEST(RegrasCampos, SwrsDaOpcao2Elevados)
{
    // The SWR at the transmitter is at least 1.01; the antenna's is raised to
    // it (1.2 at the antenna, 1.5 typed at the transmitter gives 1.5).
    struct Caso {
        float tx, antena;
        bool elevada;
        float txDepois, antenaDepois;
    };
    const Caso casos[] = {
        {1.5f, 1.2f, true, 1.5f, 1.5f},
        {1.2f, 1.5f, false, 1.2f, 1.5f},
        {1.0f, 1.0f, true, 1.01f, 1.01f},
        {-3.0f, 2.0f, false, 1.01f, 2.0f},
        {1.5f, 1.5f, false, 1.5f, 1.5f},
    };
    for (const Caso& c : casos) {
        model::EstadoCalculo e{};
        e.swrTxOpc2 = c.tx;
        e.swrAntenaOpc2 = c.antena;
        EXPECT_EQ(engine::elevaSwrsOpc2PeloTx(e), c.elevada) << c.tx << " " << c.antena;
        EXPECT_EQ(e.swrTxOpc2, c.txDepois);
        EXPECT_EQ(e.swrAntenaOpc2, c.antenaDepois);
    }

    // Typed at the antenna: 1.2 with 1.5 at the transmitter gives 1.5.
    model::EstadoCalculo e{};
    e.swrTxOpc2 = 1.5f;
    e.swrAntenaOpc2 = 1.2f;
    engine::elevaSwrAntenaOpc2(e);
    EXPECT_EQ(e.swrAntenaOpc2, 1.5f);
    e.swrAntenaOpc2 = 2.0f;
    engine::elevaSwrAntenaOpc2(e);
    EXPECT_EQ(e.swrAntenaOpc2, 2.0f);
}

}  // namespace
