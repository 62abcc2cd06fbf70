// The user's language: the .mo reader, the translator every text goes
// through, and the command line that may ask for a language.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/linha_de_comando.h"
#include "model/catalogo_mo.h"
#include "model/catalogos_embutidos.h"
#include "model/idioma.h"

namespace {

// A .mo file laid out as GNU gettext's manual describes it: magic, revision,
// count, the two tables' offsets, an empty hash table, then the tables and
// the NUL-terminated texts. Written here word by word, apart from the
// reader, so that each malformed case below breaks exactly one thing.
struct Mo {
    std::vector<std::pair<std::string, std::string>> pares;  // sorted by original
    bool invertido = false;

    std::string bytes() const
    {
        std::string b;
        const auto palavra = [&](std::uint32_t w) {
            for (int i = 0; i < 4; ++i) {
                const int deslocamento = invertido ? 8 * (3 - i) : 8 * i;
                b += static_cast<char>((w >> deslocamento) & 0xff);
            }
        };
        const auto n = static_cast<std::uint32_t>(pares.size());
        const std::uint32_t originais = 28;
        const std::uint32_t traducoes = originais + 8 * n;
        std::uint32_t texto = traducoes + 8 * n;
        palavra(0x950412de);
        palavra(0);
        palavra(n);
        palavra(originais);
        palavra(traducoes);
        palavra(0);
        palavra(texto);
        std::string textos;
        std::vector<std::uint32_t> tabela;
        for (const bool daTraducao : {false, true})
            for (const auto& [o, t] : pares) {
                const std::string& s = daTraducao ? t : o;
                tabela.push_back(static_cast<std::uint32_t>(s.size()));
                tabela.push_back(texto + static_cast<std::uint32_t>(textos.size()));
                textos += s;
                textos += '\0';
            }
        for (const std::uint32_t w : tabela) palavra(w);
        return b + textos;
    }
};

const Mo kExemplo{{{"", "Content-Type: text/plain; charset=UTF-8\n"},
                   {"Ajuda", "Help"},
                   {"Freqüência :", "Frequency :"},
                   {"Sobre...\x04S", "B"}}};

TEST(CatalogoMo, ReadsEachTranslationInEitherByteOrder)
{
    for (const bool invertido : {false, true}) {
        Mo mo = kExemplo;
        mo.invertido = invertido;
        const auto catalogo = model::CatalogoMo::le(mo.bytes());
        ASSERT_TRUE(catalogo.has_value()) << "byte order inverted: " << invertido;
        EXPECT_EQ(catalogo->tamanho(), 3u);
        EXPECT_STREQ(catalogo->procura("Ajuda"), "Help");
        EXPECT_STREQ(catalogo->procura("Freqüência :"), "Frequency :");
        EXPECT_STREQ(catalogo->procura("Sobre...\x04S"), "B");
        EXPECT_EQ(catalogo->procura("Sobre..."), nullptr);
        // The header is no translation of the empty text.
        EXPECT_EQ(catalogo->procura(""), nullptr);
    }
}

TEST(CatalogoMo, KeepsTheFirstFormOfAPlural)
{
    const Mo mo{{{std::string("cabo\0cabos", 10), std::string("cable\0cables", 12)}}};
    const auto catalogo = model::CatalogoMo::le(mo.bytes());
    ASSERT_TRUE(catalogo.has_value());
    EXPECT_STREQ(catalogo->procura("cabo"), "cable");
}

TEST(CatalogoMo, RefusesAFileThatIsNotWhole)
{
    const std::string bom = kExemplo.bytes();
    const auto comPalavra = [&bom](std::size_t onde, std::uint32_t w) {
        std::string b = bom;
        for (int i = 0; i < 4; ++i) b[onde + static_cast<std::size_t>(i)] = static_cast<char>((w >> (8 * i)) & 0xff);
        return b;
    };
    std::string semNul = bom;
    semNul.back() = 'x';  // the last translation's terminating NUL
    const std::vector<std::pair<const char*, std::string>> casos = {
        {"empty", ""},
        {"shorter than its header", bom.substr(0, 20)},
        {"another magic number", comPalavra(0, 0x12345678)},
        {"a major revision it does not know", comPalavra(4, 0x00010000)},
        {"more texts than bytes", comPalavra(8, 0x7fffffff)},
        {"a table past the end", comPalavra(12, 0xfffffff0)},
        {"a text past the end", comPalavra(28 + 4, 0xfffffff0)},
        {"a text's length past the end", comPalavra(28, 0xfffffff0)},
        {"cut inside its texts", bom.substr(0, bom.size() - 3)},
        {"a text with no NUL after it", semNul},
    };
    for (const auto& [caso, bytes] : casos) EXPECT_FALSE(model::CatalogoMo::le(bytes).has_value()) << caso;
}

TEST(CatalogoMo, ReadsTheCataloguesTheProgramCarries)
{
    // Their texts as po/en.po and po/es.po give them.
    const std::vector<std::tuple<const char*, const char*, const char*>> casos = {
        {"en", "Freqüência :", "Frequency :"},
        {"en", "Infinita !", "Infinite !"},
        {"es", "Freqüência :", "Frecuencia :"},
        {"es", " Ajuda", " Ayuda"},
    };
    for (const auto& [idioma, texto, traducao] : casos) {
        const auto bytes = model::catalogoEmbutido(idioma);
        ASSERT_TRUE(bytes.has_value()) << idioma;
        const auto catalogo = model::CatalogoMo::le(*bytes);
        ASSERT_TRUE(catalogo.has_value()) << idioma;
        EXPECT_STREQ(catalogo->procura(texto), traducao) << idioma;
    }
    EXPECT_FALSE(model::catalogoEmbutido("pt_BR").has_value());
    EXPECT_EQ(model::idiomasEmbutidos(), (std::vector<std::string>{"en", "es"}));
}

class Traducao : public ::testing::Test {
protected:
    void TearDown() override { model::defineTradutor(nullptr); }
};

TEST_F(Traducao, GivesThePortugueseTextWithNoCatalogue)
{
    EXPECT_EQ(model::traduz("Freqüência :"), "Freqüência :");
    EXPECT_EQ(model::traduzComValor("W    ( Máximo possível: %s W )", "100,00"), "W    ( Máximo possível: 100,00 W )");
}

TEST_F(Traducao, GivesTheCataloguesTextOrThePortugueseOne)
{
    const auto catalogo = model::CatalogoMo::le(Mo{{{"%s W", "%s watts"}, {"Ajuda", "Help"}}}.bytes());
    ASSERT_TRUE(catalogo.has_value());
    model::defineTradutor([&catalogo](const char* t) { return catalogo->procura(t); });
    EXPECT_EQ(model::traduz("Ajuda"), "Help");
    EXPECT_EQ(model::traduz(std::string("Ajuda")), "Help");
    EXPECT_EQ(model::traduz("Sobre..."), "Sobre...");
    EXPECT_EQ(model::traduz(""), "");
    // The figure goes where the translation puts it, and is never read as a
    // pattern itself.
    EXPECT_EQ(model::traduzComValor("%s W", "1%s"), "1%s watts");
}

TEST_F(Traducao, PutsACarriedCatalogueInForceOrLeavesTheOneThere)
{
    ASSERT_TRUE(model::usaCatalogoEmbutido("es"));
    EXPECT_EQ(model::traduz("Freqüência :"), "Frecuencia :");  // po/es.po
    EXPECT_FALSE(model::usaCatalogoEmbutido("pt_BR"));
    EXPECT_EQ(model::traduz("Freqüência :"), "Frecuencia :");
    ASSERT_TRUE(model::usaCatalogoEmbutido("en"));
    EXPECT_EQ(model::traduz("Freqüência :"), "Frequency :");  // po/en.po
}

TEST(LinhaDeComando, ReadsTheLanguageAndTheHelp)
{
    struct Caso {
        std::vector<std::string> argumentos;
        std::optional<std::string> idioma;
        bool ajuda;
        bool erro;
    };
    const std::vector<Caso> casos = {
        {{}, std::nullopt, false, false},
        {{"--language", "en"}, "en", false, false},
        {{"-l", "es"}, "es", false, false},
        {{"--language=pt-BR"}, "pt_BR", false, false},
        {{"-l", "es_419"}, "es_419", false, false},
        {{"--help"}, std::nullopt, true, false},
        {{"-h", "-l", "en"}, "en", true, false},
        {{"--language"}, std::nullopt, false, true},
        {{"-l", ""}, std::nullopt, false, true},
        {{"-l", "e"}, std::nullopt, false, true},
        {{"-l", "en:es"}, std::nullopt, false, true},
        {{"-l", "../../etc"}, std::nullopt, false, true},
        {{"-l", "en_"}, std::nullopt, false, true},
        {{"--lang", "en"}, std::nullopt, false, true},
        {{"arquivo.txt"}, std::nullopt, false, true},
    };
    for (const Caso& c : casos) {
        const app::PedidoDaLinha p = app::leLinhaDeComando(c.argumentos);
        std::string linha;
        for (const std::string& a : c.argumentos) linha += " [" + a + "]";
        if (c.erro) {
            EXPECT_FALSE(p.erro.empty()) << linha;
            continue;
        }
        EXPECT_EQ(p.erro, "") << linha;
        EXPECT_EQ(p.idioma, c.idioma) << linha;
        EXPECT_EQ(p.ajuda, c.ajuda) << linha;
    }
}

TEST(LinhaDeComando, TheUsageNamesTheOptions)
{
    const std::string uso = app::textoDeUso("vatrel");
    EXPECT_EQ(uso.rfind("Usage: vatrel [--language CODE]\n", 0), 0u) << uso;
    for (const char* opcao : {"-l, --language CODE", "-h, --help"}) EXPECT_NE(uso.find(opcao), std::string::npos) << opcao;
}

}  // namespace
