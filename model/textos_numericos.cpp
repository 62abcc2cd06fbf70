#include "model/textos_numericos.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/conversao_exata.h"
#include "model/erro.h"

namespace model {

namespace {

std::string& separador()
{
    static std::string sep = ".";
    return sep;
}

// Length in bytes of the UTF-8 sequence that starts text, 0 when it is not one.
std::size_t comprimentoPrimeiroCaractere(std::string_view text)
{
    if (text.empty()) return 0;
    const auto b = static_cast<unsigned char>(text[0]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || n > text.size()) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return n;
}

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

std::string resultadoZero(int D)
{
    std::string s = "0";
    if (D > 0) s += separadorDecimal() + std::string(static_cast<std::size_t>(std::min(D, 18)), '0');
    return s;
}

// Keeps the first k digits of x, rounding half up on the next one; the
// carry can turn 99..9 into 1 with a larger exponent. Trailing zeros go.
void arredonda(Expansao18& x, int k)
{
    if (k < 18) {
        const bool sobe = x.digitos[static_cast<std::size_t>(k)] >= '5';
        x.digitos.resize(static_cast<std::size_t>(k));
        if (sobe) {
            int i = k - 1;
            while (i >= 0 && x.digitos[static_cast<std::size_t>(i)] == '9') x.digitos[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++x.digitos[static_cast<std::size_t>(i)];
            } else {
                x.digitos.assign(1, '1');  // not = "1": GCC 12 -O3 warns falsely (-Wrestrict) on that
                ++x.expoente;
            }
        }
    }
    while (!x.digitos.empty() && x.digitos.back() == '0') x.digitos.pop_back();
}

std::string formaExponencial(const Expansao18& x, bool negativo)
{
    std::string s = negativo ? "-" : "";
    s += x.digitos[0];
    if (x.digitos.size() > 1) s += separadorDecimal() + x.digitos.substr(1);
    return s + "E" + std::to_string(x.expoente - 1);
}

std::string formaFixa(const Expansao18& x, bool negativo, int D)
{
    std::string s = negativo ? "-" : "";
    const auto digito = [&](int i) { return i >= 0 && i < static_cast<int>(x.digitos.size()) ? x.digitos[static_cast<std::size_t>(i)] : '0'; };
    if (x.expoente <= 0) {
        s += '0';
    } else {
        for (int i = 0; i < x.expoente; ++i) s += digito(i);
    }
    if (D > 0) {
        s += separadorDecimal();
        const int decimais = std::min(D, 18);
        // Decimal place j (1-based) holds digit number E + j - 1 of the expansion.
        for (int j = 1; j <= decimais; ++j) s += digito(x.expoente + j - 1);
    }
    return s;
}

// The text between apostrophes, then the rest: built in one piece, since
// the text may be a pasted page.
std::string citado(std::string_view text, std::string_view depois)
{
    std::string s;
    s.reserve(text.size() + depois.size() + 2);
    s += '\'';
    s += text;
    s += '\'';
    s += depois;
    return s;
}

[[noreturn]] void recusaReal(std::string_view text)
{
    throw Erro(citado(text, " is not a valid floating point value"));
}

[[noreturn]] void recusaInteiro(std::string_view text)
{
    throw Erro(citado(text, " is not a valid integer value"));
}

int valorHex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

const std::string& separadorDecimal() { return separador(); }

char32_t caractereSeparadorDecimal()
{
    // Held as one valid UTF-8 character: its lead byte's payload bits, then
    // six bits from each continuation byte.
    const std::string& s = separador();
    const auto lead = static_cast<unsigned char>(s[0]);
    if (s.size() == 1) return lead;
    char32_t c = lead & (0x7Fu >> s.size());
    for (std::size_t i = 1; i < s.size(); ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3Fu);
    return c;
}

void defineSeparadorDecimal(std::string_view texto)
{
    const auto n = comprimentoPrimeiroCaractere(texto);
    separador() = n == 0 ? std::string(".") : std::string(texto.substr(0, n));
}

std::string formatFixed(Extended value, int P, int D)
{
    P = std::clamp(P, 2, 18);
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return resultadoZero(D);

    const bool negativo = std::signbit(value);
    Expansao18 x = expansao18(std::fabs(value));
    const long k = static_cast<long>(x.expoente) + D;
    if (k < 0) return resultadoZero(D);
    arredonda(x, static_cast<int>(std::min<long>(k, P)));
    if (x.digitos.empty()) return resultadoZero(D);

    if (x.expoente > P) return formaExponencial(x, negativo);
    return formaFixa(x, negativo, D);
}

Extended parseReal(std::string_view text)
{
    const std::string& sep = separadorDecimal();
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;

    bool negativo = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativo = text[i++] == '-';

    // The digits are looked at where they lie, never copied: a pasted text
    // may hold millions of them.
    const std::size_t inicioInteiros = i;
    for (; i < n && ehDigito(text[i]); ++i) {}
    const std::string_view inteiros = text.substr(inicioInteiros, i - inicioInteiros);
    std::string_view decimais;
    bool leuAlgo = !inteiros.empty();
    if (text.substr(i).starts_with(sep)) {
        i += sep.size();
        leuAlgo = true;
        const std::size_t inicioDecimais = i;
        for (; i < n && ehDigito(text[i]); ++i) {}
        decimais = text.substr(inicioDecimais, i - inicioDecimais);
    }
    if (!leuAlgo) recusaReal(text);

    long long expoente = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool expNegativo = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegativo = text[i++] == '-';
        // Digits are read only while the exponent so far is below 500.
        for (; i < n && ehDigito(text[i]) && expoente < 500; ++i) expoente = expoente * 10 + (text[i] - '0');
        if (expNegativo) expoente = -expoente;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) recusaReal(text);

    // The digits as one integer times ten to (exponent - decimals), rounded
    // to extended in integer arithmetic: no C library conversion, whose
    // exponent range and locale differ between platforms.
    const auto valor = extendedDeDecimal(inteiros, decimais, expoente - static_cast<long long>(decimais.size()));
    if (!valor) recusaReal(text);
    return negativo ? -*valor : *valor;
}

std::int32_t parseInteger(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (n == 0) recusaInteiro(text);
    while (i < n && text[i] == ' ') ++i;

    const std::string_view resto = text.substr(i);
    std::size_t prefixo = 0;
    if (resto.starts_with("0x") || resto.starts_with("0X")) prefixo = 2;
    else if (resto.starts_with("$") || resto.starts_with("x") || resto.starts_with("X")) prefixo = 1;

    if (prefixo > 0) {
        i += prefixo;
        if (i == n) recusaInteiro(text);
        std::uint32_t valor = 0;
        for (; i < n; ++i) {
            const int d = valorHex(text[i]);
            if (d < 0 || valor > 0x0FFFFFFFu) recusaInteiro(text);
            valor = valor * 16 + static_cast<std::uint32_t>(d);
        }
        return static_cast<std::int32_t>(valor);  // 80000000 and up: the same bits, negative
    }

    bool negativo = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativo = text[i++] == '-';
    if (i == n) recusaInteiro(text);
    long long valor = 0;
    for (; i < n; ++i) {
        if (!ehDigito(text[i])) recusaInteiro(text);
        valor = valor * 10 + (text[i] - '0');
        if (valor > 2147483648LL) recusaInteiro(text);
    }
    if (negativo) valor = -valor;
    if (valor > 2147483647LL) recusaInteiro(text);
    return static_cast<std::int32_t>(valor);
}

std::string textoInteiro(std::int32_t n) { return std::to_string(n); }

}  // namespace model
