// Fuzzes formatFixed. The input gives an extended value (10 bytes), P, D and
// the separator; the text that comes out is read back here and checked:
// its shape (fixed or exponent form, decimals, no stray zeros or signs), at
// most P significant digits, and that it lies within half a unit of its last
// significant place of the exact value (plus the slack that the 18-digit
// expansion allows), halves going away from zero. The value is taken apart
// from its bits and compared in exact big-integer arithmetic.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "exato.h"
#include "model/textos_numericos.h"

namespace {

struct Caso {
    long double valor;
    int p, d;
    std::string_view sep;
    std::string texto;
};

[[noreturn]] void falha(const char* o_que, const Caso& c)
{
    std::fprintf(stderr, "fuzz_format: %s\n  value %.21Lg, P %d, D %d, separator '%.*s', text '%s'\n", o_que, c.valor,
                 c.p, c.d, static_cast<int>(c.sep.size()), c.sep.data(), c.texto.c_str());
    std::abort();
}

bool digito(char c) { return c >= '0' && c <= '9'; }

// The text split into its parts: [-]inteiro[sep decimais][E[-]expoente].
struct Partes {
    bool menos = false;
    std::string inteiro, decimais;
    bool temSeparador = false, exponencial = false;
    std::string expoente;  // with its minus, if any
};

bool separa(std::string_view s, std::string_view sep, Partes& p)
{
    std::size_t i = 0;
    const auto corrida = [&](std::string& destino) {
        while (i < s.size() && digito(s[i])) destino += s[i++];
        return !destino.empty();
    };
    if (i < s.size() && s[i] == '-') {
        p.menos = true;
        ++i;
    }
    if (!corrida(p.inteiro)) return false;
    if (s.substr(i, sep.size()) == sep) {
        i += sep.size();
        p.temSeparador = true;
        if (!corrida(p.decimais)) return false;
    }
    if (i < s.size() && s[i] == 'E') {
        ++i;
        p.exponencial = true;
        if (i < s.size() && s[i] == '-') p.expoente += s[i++];
        std::string digitos;
        if (!corrida(digitos)) return false;
        p.expoente += digitos;
    }
    return i == s.size();
}

void confere(const Caso& c)
{
    using namespace exato;
    const Extendido x = desmonta(c.valor);
    const int pEfetivo = c.p < 2 ? 2 : c.p > 18 ? 18 : c.p;
    const int decimaisEscritos = c.d < 0 ? 0 : c.d > 18 ? 18 : c.d;

    if (x.campoExpoente == 0x7FFF) {
        const bool nan = (x.mantissa << 1) != 0;
        const char* esperado = nan ? "NAN" : x.negativo ? "-INF" : "INF";
        if (c.texto != esperado) falha("wrong text for a special value", c);
        return;
    }

    Partes p;
    if (!separa(c.texto, c.sep, p)) falha("malformed text", c);

    // Shape.
    std::string todos = p.inteiro + p.decimais;
    const auto primeiro = todos.find_first_not_of('0');
    const bool zeroMostrado = primeiro == std::string::npos;
    long expoenteMostrado = 0;
    if (p.exponencial) {
        if (p.inteiro.size() != 1 || p.inteiro == "0") falha("exponent form must start with one non-zero digit", c);
        if (p.temSeparador && p.decimais.back() == '0') falha("trailing zero in exponent form", c);
        if (p.expoente.size() > 5 || (p.expoente.size() > 1 && (p.expoente[0] == '0' || p.expoente[0] == '-')))
            falha("badly written exponent", c);
        expoenteMostrado = std::strtol(p.expoente.c_str(), nullptr, 10);
        if (expoenteMostrado + 1 <= pEfetivo) falha("exponent form where the fixed form fits", c);
    } else {
        if (p.temSeparador != (c.d > 0)) falha("separator present or missing against D", c);
        if (static_cast<int>(p.decimais.size()) != decimaisEscritos) falha("wrong number of decimals", c);
        if (p.inteiro.size() > 1 && p.inteiro[0] == '0') falha("leading zero", c);
        if (p.inteiro != "0" && static_cast<int>(p.inteiro.size()) > pEfetivo)
            falha("more integer digits than P in fixed form", c);
    }
    if (!zeroMostrado) {
        const auto ultimo = todos.find_last_not_of('0');
        if (static_cast<int>(ultimo - primeiro + 1) > pEfetivo) falha("more than P significant digits", c);
    }

    // Sign.
    if (c.valor == 0) {
        if (p.menos) falha("minus sign on zero", c);
        if (!zeroMostrado) falha("zero value shown as non-zero", c);
        return;
    }
    if (!zeroMostrado && p.menos != x.negativo) falha("wrong sign", c);

    // The exact value and its decimal exponent Ex: 10^(Ex-1) <= |value| < 10^Ex.
    const Valor v = magnitude(x);
    long ex = static_cast<long>(std::floor(std::log10(std::fabs(c.valor)))) + 1;  // a guess, made exact below
    while (compare(v, potencia10(ex - 1)) < 0) --ex;
    while (compare(v, potencia10(ex)) >= 0) ++ex;

    const long casas = static_cast<long>(p.decimais.size());
    const long potencia = p.exponencial ? expoenteMostrado - casas : -casas;
    const Valor mostrado{fromDecimal(todos), potencia, potencia};

    // Half a unit of the last place that may hold a significant digit, and the
    // slack of the 18-digit expansion; past 18 decimals the text is cut.
    const long u = std::max<long>(-c.d, ex - pEfetivo);
    const Valor meiaUnidade{Nat(1), u - 1, u};
    const Valor folga{Nat(1), ex - 19, ex - 18};
    const Valor corte{c.d > 18 ? Nat(1) : Nat(), -18, -18};
    const auto n = escalaComum({v, mostrado, meiaUnidade, folga, corte});
    const Nat erro = distance(n[0], n[1]);
    if (compare(erro, add(add(n[2], n[3]), n[4])) > 0) falha("shown value too far from the value", c);

    // An exact half with few enough digits for the 18-digit expansion to hold
    // it exactly: it must have gone away from zero.
    if (c.d <= 18 && ex - u + 1 <= 18 && compare(erro, n[2]) == 0 && compare(n[1], n[0]) < 0)
        falha("half not rounded away from zero", c);

    // Only a text cut at 18 decimals may show zeros after a minus: the value
    // did not round to zero, it just has no digit in the places written.
    if (zeroMostrado && p.menos) {
        if (c.d <= 18) falha("minus sign on a zero result", c);
        const auto m = escalaComum({v, folga, Valor{Nat(1), -c.d - 1, -c.d}});
        if (compare(add(m[0], m[1]), m[2]) < 0) falha("minus sign on a value that rounds to zero", c);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12) return 0;
    std::uint64_t mantissa;
    std::memcpy(&mantissa, data, 8);
    const bool negativo = (data[9] & 0x80) != 0;
    unsigned campo = (static_cast<unsigned>(data[9] & 0x7F) << 8) | data[8];
    const std::uint8_t opcoes = size > 12 ? data[12] : 0;
    // Half of the inputs stay within 2^-80 .. 2^80, where D and P matter most.
    if (opcoes & 1) campo = 16383 + static_cast<int>(static_cast<std::int8_t>(data[8])) % 81;
    long double valor = exato::monta(negativo, campo, mantissa);
    // Some are the exact value of a single, as most displayed figures are.
    if ((opcoes & 2) && std::isfinite(valor) && std::fabs(valor) < 3.0e38L) valor = static_cast<float>(valor);

    static constexpr std::string_view separadores[] = {",", ".", "\xd9\xab"};  // U+066B: two bytes
    Caso c{valor, static_cast<int>(data[10] % 24) - 2, static_cast<int>(data[11] % 31) - 5,
           separadores[(opcoes >> 2) % 3], {}};
    model::defineSeparadorDecimal(c.sep);
    c.texto = model::formatFixed(c.valor, c.p, c.d);
    confere(c);
    return 0;
}
