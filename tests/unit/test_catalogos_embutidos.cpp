// The catalogues carried inside the program file, as the Windows program
// reads them: through the program's own .mo reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/catalogo_mo.h"
#include "model/catalogos_embutidos.h"

namespace {

TEST(CatalogosEmbutidos, LidosPeloLeitorDoPrograma)
{
    EXPECT_EQ(model::idiomasEmbutidos(), (std::vector<std::string>{"en", "es"}));
    const struct {
        const char* idioma;
        const char* frequencia;
    } casos[] = {{"en", "Frequency :"}, {"es", "Frecuencia :"}};
    for (const auto& c : casos) {
        const auto bytes = model::catalogoEmbutido(c.idioma);
        ASSERT_TRUE(bytes) << c.idioma;
        const auto catalogo = model::CatalogoMo::le(*bytes);
        ASSERT_TRUE(catalogo) << c.idioma;
        const char* traduzido = catalogo->procura("Freq\u00fc\u00eancia :");
        ASSERT_NE(traduzido, nullptr) << c.idioma;
        EXPECT_STREQ(traduzido, c.frequencia);
    }
    EXPECT_FALSE(model::catalogoEmbutido("pt_BR"));
}

}  // namespace
