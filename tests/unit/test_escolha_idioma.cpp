// Which catalogue the program shows itself in, from the user's languages in
// their order of preference.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/idioma.h"

namespace {

TEST(EscolhaDoIdioma, PrimeiroPreferidoComCatalogo)
{
    const std::vector<std::string> disponiveis{"en", "es"};
    const struct {
        std::vector<std::string> preferidos;
        std::optional<std::string> escolhido;
    } casos[] = {
        {{"en-US"}, "en"},
        {{"es-ES"}, "es"},
        {{"es_419"}, "es"},             // the form of the command line, a region of digits
        {{"EN-gb"}, "en"},              // case aside
        {{"fr-FR", "es-MX", "en"}, "es"},  // one without a catalogue is passed over
        {{"", "en-US"}, "en"},
        {{"pt-BR"}, std::nullopt},      // the program's own language
        {{"pt-BR", "en-US"}, std::nullopt},
        {{"pt_PT", "es"}, std::nullopt},
        {{"fr-FR", "pt-BR", "en-US"}, std::nullopt},
        {{"fr-FR", "de-DE"}, std::nullopt},
        {{"eng", "est-EE"}, std::nullopt},  // a longer code is another language
        {{}, std::nullopt},
    };
    for (const auto& c : casos) {
        std::string lista;
        for (const auto& p : c.preferidos) lista += "'" + p + "' ";
        EXPECT_EQ(model::escolheIdioma(c.preferidos, disponiveis), c.escolhido) << lista;
    }
    EXPECT_EQ(model::escolheIdioma({"en-US"}, {}), std::nullopt) << "no catalogue at all";
}

}  // namespace
