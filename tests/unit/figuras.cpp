/*
 * Turns the decimal figures of the test tables into pass or fail results, and finds state fields
 * through the table of model::camposEstado. An exact figure is compared as a single, a rounded one
 * within a margin derived from its written digits. A malformed figure or an unknown field name is
 * reported as a failure of the running test.
 */
#include "figuras.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <variant>

#include "model/transcricao.h"

namespace {

// A figure's decimal text as a number, read the same in every locale; a text
// that is not wholly a number fails the test that gave it.
template <typename T>
T numeroDaFigura(std::string_view texto)
{
    T valor{};
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // Both checks are needed: from_chars stops at the first character it cannot use, so "1.5x"
    // yields 1.5 without an error and only the end pointer reveals the rest.
    if (erro != std::errc{} || fim != texto.data() + texto.size()) ADD_FAILURE() << "'" << texto << "' is not a figure";
    return valor;
}

// The place value of the last written digit of a decimal text such as
// "62.66246" or "1.0e12".
long double unidadeDoUltimoDigito(std::string_view texto)
{
    const auto posE = texto.find_first_of("eE");
    const std::string_view mantissa = texto.substr(0, posE);
    const auto ponto = mantissa.find('.');
    // "62.66246" has five decimals and no exponent, giving 10^-5; "1.0e12" has one decimal and
    // exponent 12, giving 10^11.
    const long decimais = ponto == std::string_view::npos ? 0 : static_cast<long>(mantissa.size() - ponto - 1);
    std::string_view textoDoExpoente = posE == std::string_view::npos ? "0" : texto.substr(posE + 1);
    // from_chars accepts a minus sign but no leading plus, so "1e+5" would otherwise be rejected.
    if (textoDoExpoente.starts_with('+')) textoDoExpoente.remove_prefix(1);
    const long expoente = numeroDaFigura<long>(textoDoExpoente);
    return std::pow(10.0L, static_cast<long double>(expoente - decimais));
}

}  // namespace

::testing::AssertionResult confereFigura(float valor, std::string_view figura)
{
    if (figura.starts_with("~")) {
        const std::string_view texto = figura.substr(1);
        const long double alvo = numeroDaFigura<long double>(texto);
        // Trailing zeros count as written digits: "3.979400" has a last place of 0.000001 and so a
        // margin of 0.0000005.
        const long double margem = unidadeDoUltimoDigito(texto) / 2;
        if (std::fabs(static_cast<long double>(valor) - alvo) <= margem) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "holds " << model::textoDoSingle(valor) << ", expected " << figura
                                             << " within " << static_cast<double>(margem);
    }
    // Parsed straight to float, since going through a wider type would round twice and could land
    // on a neighbouring single.
    const float alvo = numeroDaFigura<float>(figura);
    if (valor == alvo) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "holds the single " << model::textoDoSingle(valor)
                                         << ", expected the single nearest to " << figura;
}

float valorDoCampo(const model::EstadoCalculo& e, std::string_view campo)
{
    for (const auto& c : model::camposEstado()) {
        if (campo != c.nome) continue;
        if (auto real = std::get_if<float model::EstadoCalculo::*>(&c.membro)) return e.**real;
        // An integer converts to float exactly up to 16777216 in magnitude; larger ones may be
        // rounded.
        return static_cast<float>(e.*std::get<std::int32_t model::EstadoCalculo::*>(c.membro));
    }
    ADD_FAILURE() << "no state field named " << campo;
    // NaN fails both kinds of comparison in confereFigura, so a wrong name cannot match a figure
    // by chance.
    return std::nanf("");
}

bool campoIgual(const model::EstadoCalculo& a, const model::EstadoCalculo& b, const model::CampoEstado& campo)
{
    // Comparing bytes instead of values tells 0 from -0 and lets a NaN equal itself when its bits
    // are unchanged.
    if (auto real = std::get_if<float model::EstadoCalculo::*>(&campo.membro))
        return std::memcmp(&(a.**real), &(b.**real), sizeof(float)) == 0;
    const auto inteiro = std::get<std::int32_t model::EstadoCalculo::*>(campo.membro);
    return a.*inteiro == b.*inteiro;
}

