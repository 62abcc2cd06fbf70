// How the state fields print in transcripts: a single as C's "%.9g" writes it
// in the "C" locale, an integer in decimal, whatever locale the tests run in.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

#include "model/transcricao.h"

namespace {

const model::CampoEstado& campo(const char* nome)
{
    for (const auto& c : model::camposEstado())
        if (std::strcmp(c.nome, nome) == 0) return c;
    throw std::logic_error(nome);
}

// Expected texts: Python's "%.9g" of the single nearest to the value
// (Python formats with its own correctly rounded conversion, in no locale).
struct Texto {
    float valor;
    const char* texto;
};

const Texto kTextos[] = {
    {2.0299516f, "2.02995157"},  // the scenario format's own example
    {16.8f, "16.7999992"},
    {0.666f, "0.666000009"},
    {99999.0f, "99999"},
    {-2.5f, "-2.5"},
    {0.0f, "0"},
    {-0.0f, "-0"},
    {123456789.0f, "123456792"},       // nine digits, no exponent
    {1234567890.0f, "1.23456794e+09"},  // ten digits: exponent
    {1e9f, "1e+09"},                   // trailing zeros dropped before the exponent
    {1.2e10f, "1.2e+10"},
    {1e-5f, "9.99999975e-06"},         // two exponent digits at least
    {0.0001f, "9.99999975e-05"},
    {0.00012345679f, "0.00012345679"},  // 1.2e-4: still without exponent
    {6.103515625e-05f, "6.10351562e-05"},  // 2^-14, an exact tie: to even
    {1.52587890625e-05f, "1.52587891e-05"},  // 2^-16
    {3.40282347e38f, "3.40282347e+38"},
    {1.4e-45f, "1.40129846e-45"},      // the least subnormal
    {std::numeric_limits<float>::infinity(), "inf"},
    {-std::numeric_limits<float>::infinity(), "-inf"},
};

TEST(Transcricao, SinglesPrintAsNineSignificantDigitsWithAFullStop)
{
    model::EstadoCalculo e;
    for (const auto& t : kTextos) {
        e.perdaBasica = t.valor;
        EXPECT_EQ(model::valorCampoTexto(e, campo("perdaBasica")), t.texto);
    }
}

TEST(Transcricao, IntegersPrintInDecimal)
{
    const std::pair<std::int32_t, const char*> inteiros[] = {
        {50, "50"}, {0, "0"}, {-7, "-7"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    model::EstadoCalculo e;
    for (const auto& [valor, texto] : inteiros) {
        e.impedanciaCabo = valor;
        EXPECT_EQ(model::valorCampoTexto(e, campo("impedanciaCabo")), texto);
    }
}

}  // namespace
