#include <gtest/gtest.h>

#include "fake_janela.h"
#include "model/textos_numericos.h"

using engine::Rotulo;

namespace {

struct Inicio : ::testing::Test {
    void SetUp() override
    {
        model::defineSeparadorDecimal(",");
        model::atribuiValoresIniciais(e);
    }
    model::EstadoCalculo e;
    FakeJanela j{e};
};

// Start-up figures, option 0 alternative 0, as the program's worked example gives them.
TEST_F(Inicio, StartValuesGiveTheDocumentedPanels)
{
    j.recalcula();
    EXPECT_TRUE(j.erros.empty());
    EXPECT_FLOAT_EQ(e.perdaBasica, 2.0299516f);
    EXPECT_FLOAT_EQ(e.atenuacao, 1.5958519f);
    EXPECT_FLOAT_EQ(e.potDiretaAntena, 62.662457f);
    EXPECT_FLOAT_EQ(e.potPerdida, 37.337543f);
    const std::pair<Rotulo, const char*> esperadas[] = {
        {Rotulo::Label3, "50 ohms"}, {Rotulo::Label4, "101 pF/m"}, {Rotulo::Label5, "66,6 %"},
        {Rotulo::Label22, "(ref: 50 ohms)"}, {Rotulo::Label23, "(ref: 50 ohms)"},
        {Rotulo::Label6, "34,20 cm"}, {Rotulo::Label7, "68,40 cm"}, {Rotulo::Label9, "2,05 m"},
        {Rotulo::Label8, "2,03 dB"}, {Rotulo::Label13, "0,000"}, {Rotulo::Label11, "62,66 W"},
        {Rotulo::Label12, "0,00 W"}, {Rotulo::Label15, "62,66 W"}, {Rotulo::Label14, "62,66 W = 47,97 dBm"},
        {Rotulo::Label10, "1,00 / 1"}, {Rotulo::Label16, "0,00 dB"}, {Rotulo::Label17, "2,03 dB"},
        {Rotulo::Label20, "100,00 W"}, {Rotulo::Label21, "0,00 mW"}, {Rotulo::Label19, "0,0000"},
        {Rotulo::Label18, "1,00 / 1"}, {Rotulo::Label24, "37,34 W"}, {Rotulo::Label25, "62,70 %"},
    };
    for (const auto& [r, texto] : esperadas) EXPECT_EQ(j.legenda(r), texto) << static_cast<int>(r);
}

}  // namespace
