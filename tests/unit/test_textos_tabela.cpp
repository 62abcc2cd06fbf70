// parseReal against a table of texts whose exact bits were worked out once,
// outside this program, by gera_tabela_textos.py (Python's decimal and
// fractions, no C library conversion): thousands of random texts, midpoints
// between neighbouring extended numbers and their neighbours, digit strings
// longer than any rounding needs, both ends of the range written digit for
// digit, and long runs of zeros whose power of ten no C library exponent
// reaches. The same table holds on every platform the program is built for.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "model/erro.h"
#include "model/textos_numericos.h"

namespace {

struct Linha {
    const char* prefixo;
    long zeros;
    const char* sufixo;
    bool aceito;
    std::uint16_t sinalEExpoente;
    std::uint64_t mantissa;
};

const Linha kTabela[] = {
#include "tabela_textos.inc"
};

std::string textoDa(const Linha& l) { return l.prefixo + std::string(static_cast<std::size_t>(l.zeros), '0') + l.sufixo; }

// The value's 80 bits, taken from its bytes: significand first, then sign
// and exponent, little-endian.
void bitsDe(long double v, std::uint16_t& sinalEExpoente, std::uint64_t& mantissa)
{
    unsigned char b[sizeof v];
    std::memcpy(b, &v, sizeof v);
    std::memcpy(&mantissa, b, 8);
    sinalEExpoente = static_cast<std::uint16_t>(b[8] | b[9] << 8);
}

std::string hex(std::uint16_t sinalEExpoente, std::uint64_t mantissa)
{
    std::ostringstream s;
    s << std::hex << std::uppercase << sinalEExpoente << ' ' << mantissa;
    return s.str();
}

std::string resumo(const std::string& texto)
{
    if (texto.size() <= 80) return texto;
    return texto.substr(0, 40) + "...(" + std::to_string(texto.size()) + " characters)..." + texto.substr(texto.size() - 30);
}

TEST(TabelaDeTextos, ParseRealDaOsBitsDaTabela)
{
    model::defineSeparadorDecimal(",");
    int falhas = 0;
    for (const auto& l : kTabela) {
        const std::string texto = textoDa(l);
        std::uint16_t topo = 0;
        std::uint64_t mantissa = 0;
        bool aceito = true;
        try {
            bitsDe(model::parseReal(texto), topo, mantissa);
        } catch (const model::Erro&) {
            aceito = false;
        }
        if (aceito == l.aceito && (!aceito || (topo == l.sinalEExpoente && mantissa == l.mantissa))) continue;
        ADD_FAILURE() << "text '" << resumo(texto) << "': expected "
                      << (l.aceito ? hex(l.sinalEExpoente, l.mantissa) : "refused") << ", got "
                      << (aceito ? hex(topo, mantissa) : "refused");
        if (++falhas == 20) break;
    }
    EXPECT_GE(sizeof kTabela / sizeof kTabela[0], 5000u);
}

}  // namespace
