// Fuzzes parseReal and parseInteger. The first byte picks the decimal
// separator ("." when it is a full stop, else ","), the rest is the text. Every verdict is checked against a reading
// of the same text made here: the grammar restated on its own, and for reals
// an exact test that the value is the extended number nearest to what the
// text spells (ties to even), done in big-integer arithmetic.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "exato.h"
#include "model/erro.h"
#include "model/textos_numericos.h"

namespace {

void falha(const char* o_que, std::string_view texto, std::string_view sep)
{
    std::fprintf(stderr, "fuzz_parse: %s\n  separator '%.*s', text '%.*s' (%zu bytes)\n", o_que,
                 static_cast<int>(sep.size()), sep.data(), static_cast<int>(texto.size()), texto.data(),
                 texto.size());
    std::abort();
}

bool digito(char c) { return c >= '0' && c <= '9'; }

// What a real text spells: sign, the digits as one integer and the power of ten.
struct Real {
    bool negativo = false;
    std::string digitos;
    long potencia = 0;
};

std::optional<Real> leReal(std::string_view t, std::string_view sep)
{
    Real r;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) r.negativo = t[i++] == '-';
    bool algo = false;
    while (i < t.size() && digito(t[i])) {
        r.digitos += t[i++];
        algo = true;
    }
    long decimais = 0;
    if (t.substr(i, sep.size()) == sep) {
        i += sep.size();
        algo = true;
        while (i < t.size() && digito(t[i])) {
            r.digitos += t[i++];
            ++decimais;
        }
    }
    if (!algo) return std::nullopt;
    long expoente = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool menos = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) menos = t[i++] == '-';
        while (i < t.size() && digito(t[i]) && expoente < 500) expoente = expoente * 10 + (t[i++] - '0');
        if (menos) expoente = -expoente;
    }
    while (i < t.size() && t[i] == ' ') ++i;
    if (i != t.size()) return std::nullopt;
    r.potencia = expoente - decimais;
    return r;
}

std::optional<std::int32_t> leInteiro(std::string_view t)
{
    if (t.empty()) return std::nullopt;
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    const std::string_view resto = t.substr(i);

    std::size_t prefixo = 0;
    for (std::string_view p : {"0x", "0X", "$", "x", "X"})
        if (resto.substr(0, p.size()) == p) {
            prefixo = p.size();
            break;
        }
    if (prefixo) {
        const std::string_view hex = resto.substr(prefixo);
        if (hex.empty()) return std::nullopt;
        std::uint64_t v = 0;
        for (char c : hex) {
            int d = -1;
            if (digito(c)) d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0 || v > 0x0FFFFFFFu) return std::nullopt;
            v = v * 16 + static_cast<std::uint64_t>(d);
        }
        // Same 32 bits, read as two's complement.
        return static_cast<std::int32_t>(static_cast<std::int64_t>(v) - (v >= 0x80000000u ? (std::int64_t{1} << 32) : 0));
    }

    std::string_view dec = resto;
    bool negativo = false;
    if (!dec.empty() && (dec[0] == '+' || dec[0] == '-')) {
        negativo = dec[0] == '-';
        dec.remove_prefix(1);
    }
    if (dec.empty()) return std::nullopt;
    std::int64_t v = 0;
    for (char c : dec) {
        if (!digito(c)) return std::nullopt;
        v = std::min<std::int64_t>(v * 10 + (c - '0'), std::int64_t{1} << 40);  // saturates far above the range
    }
    if (negativo) v = -v;
    if (v < -2147483648LL || v > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Checks that v is the value of r rounded to the nearest extended number.
void confereValor(const Real& r, long double v, std::string_view texto, std::string_view sep)
{
    using namespace exato;
    const Extendido x = desmonta(v);
    if (x.negativo != r.negativo) falha("wrong sign", texto, sep);
    if (x.campoExpoente == 0x7FFF) falha("accepted with an infinite or NaN value", texto, sep);

    const Nat n = fromDecimal(r.digitos);
    if (n.zero()) {
        if (x.mantissa != 0) falha("zero digits but a non-zero value", texto, sep);
        return;
    }
    const Valor exato{n, r.potencia, r.potencia};
    if (x.mantissa == 0) {
        // Zero only when the text is at most half the smallest subnormal 2^-16445.
        if (compare(exato, Valor{Nat(1), -16446, 0}) > 0) falha("rounded to zero too early", texto, sep);
        return;
    }
    Nat dobro(x.mantissa);
    shiftLeft(dobro, 1);
    const Valor acima{add(dobro, Nat(1)), x.expoente - 1, 0};
    Valor abaixo{distance(dobro, Nat(1)), x.expoente - 1, 0};
    if (x.mantissa == (std::uint64_t{1} << 63) && x.campoExpoente >= 2) {
        // At a power of two the next value down is half an ulp away.
        shiftLeft(dobro, 1);
        abaixo = Valor{distance(dobro, Nat(1)), x.expoente - 2, 0};
    }
    const int cAbaixo = compare(exato, abaixo), cAcima = compare(exato, acima);
    if (cAbaixo < 0 || cAcima > 0) falha("value is not the nearest extended number", texto, sep);
    if ((cAbaixo == 0 || cAcima == 0) && (x.mantissa & 1)) falha("tie not rounded to even", texto, sep);
}

bool alemDoMaximo(const Real& r)
{
    using namespace exato;
    const Nat n = fromDecimal(r.digitos);
    if (n.zero()) return false;
    // The largest extended is (2^64 - 1) * 2^16320; from halfway to the next
    // power of two up, (2^65 - 1) * 2^16319, the value rounds to infinity.
    Nat limite(~std::uint64_t{0});
    shiftLeft(limite, 1);
    limite = add(limite, Nat(1));
    return compare(Valor{n, r.potencia, r.potencia}, Valor{limite, 16319, 0}) >= 0;
}

void confereReal(std::string_view texto, std::string_view sep)
{
    const auto esperado = leReal(texto, sep);
    const bool aceitar = esperado && !alemDoMaximo(*esperado);
    long double v = 0;
    try {
        v = model::parseReal(texto);
    } catch (const model::Erro& e) {
        if (aceitar) falha("parseReal refused a valid text", texto, sep);
        if (e.mensagem() != "'" + std::string(texto) + "' is not a valid floating point value")
            falha("parseReal refused with the wrong message", texto, sep);
        return;
    }
    if (!aceitar) falha("parseReal accepted a text it must refuse", texto, sep);
    confereValor(*esperado, v, texto, sep);
}

void confereInteiro(std::string_view texto, std::string_view sep)
{
    const auto esperado = leInteiro(texto);
    std::int32_t v = 0;
    try {
        v = model::parseInteger(texto);
    } catch (const model::Erro& e) {
        if (esperado) falha("parseInteger refused a valid text", texto, sep);
        if (e.mensagem() != "'" + std::string(texto) + "' is not a valid integer value")
            falha("parseInteger refused with the wrong message", texto, sep);
        return;
    }
    if (!esperado) falha("parseInteger accepted a text it must refuse", texto, sep);
    if (v != *esperado) falha("parseInteger gave a different value", texto, sep);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const std::string_view sep = data[0] == '.' ? "." : ",";
    model::defineSeparadorDecimal(sep);
    const std::string_view texto(reinterpret_cast<const char*>(data + 1), size - 1);
    confereReal(texto, sep);
    confereInteiro(texto, sep);
    return 0;
}
