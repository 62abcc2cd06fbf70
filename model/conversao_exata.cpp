#include "model/conversao_exata.h"

#include <cstring>
#include <vector>

namespace model {

static_assert(sizeof(Extended) >= 10, "the extended type holds its 80 bits in the first ten bytes");

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Layout of the extended type: 64-bit significand with its integer bit
// explicit, 15-bit exponent biased by 16383. The smallest normal has
// exponent -16382; a subnormal's last bit weighs 2^-16445.
constexpr long long kVies = 16383;
constexpr long long kMenorExpoenteNormal = -16382;
constexpr long long kPesoDoUltimoBitSubnormal = -16445;
constexpr long long kCampoInfinito = 0x7FFF;

// No midpoint between two neighbouring extended numbers, and no extended
// number, has more than 11515 significant decimal digits (the most has
// (2^65 - 1) x 2^-16446). Digits past this many can therefore only tip the
// rounding by being non-zero: they are replaced by one non-zero digit.
constexpr std::size_t kDigitosQueDecidem = 11600;

// A non-negative integer, 64-bit limbs, least significant first, no
// leading zero limb (zero is the empty vector).
struct Natural {
    std::vector<u64> w;

    Natural() = default;
    explicit Natural(u64 v)
    {
        if (v) w.push_back(v);
    }
    bool zero() const { return w.empty(); }
    void apara()
    {
        while (!w.empty() && w.back() == 0) w.pop_back();
    }
};

int bitsDe64(u64 v) { return v ? 64 - __builtin_clzll(v) : 0; }

int bitsDe128(u128 v)
{
    const u64 alto = static_cast<u64>(v >> 64);
    return alto ? 64 + bitsDe64(alto) : bitsDe64(static_cast<u64>(v));
}

long long bits(const Natural& x)
{
    if (x.zero()) return 0;
    return static_cast<long long>(x.w.size() - 1) * 64 + bitsDe64(x.w.back());
}

// x = x * m + a
void multiplicaESoma(Natural& x, u64 m, u64 a)
{
    u64 vaiUm = a;
    for (auto& limb : x.w) {
        const u128 t = static_cast<u128>(limb) * m + vaiUm;
        limb = static_cast<u64>(t);
        vaiUm = static_cast<u64>(t >> 64);
    }
    if (vaiUm) x.w.push_back(vaiUm);
    x.apara();
}

void multiplicaPotencia5(Natural& x, long long n)
{
    constexpr u64 k5a27 = 7450580596923828125ull;  // the largest power of 5 in a limb
    for (; n >= 27; n -= 27) multiplicaESoma(x, k5a27, 0);
    u64 resto = 1;
    for (; n > 0; --n) resto *= 5;
    multiplicaESoma(x, resto, 0);
}

void deslocaEsquerda(Natural& x, long long n)
{
    if (x.zero() || n <= 0) return;
    const auto limbs = static_cast<std::size_t>(n / 64);
    const int resto = static_cast<int>(n % 64);
    if (resto) {
        u64 vaiUm = 0;
        for (auto& limb : x.w) {
            const u64 sai = limb >> (64 - resto);
            limb = (limb << resto) | vaiUm;
            vaiUm = sai;
        }
        if (vaiUm) x.w.push_back(vaiUm);
    }
    x.w.insert(x.w.begin(), limbs, 0);
}

void deslocaDireitaUm(Natural& x)
{
    for (std::size_t i = 0; i < x.w.size(); ++i) {
        x.w[i] >>= 1;
        if (i + 1 < x.w.size()) x.w[i] |= x.w[i + 1] << 63;
    }
    x.apara();
}

int compara(const Natural& a, const Natural& b)
{
    if (a.w.size() != b.w.size()) return a.w.size() < b.w.size() ? -1 : 1;
    for (std::size_t i = a.w.size(); i-- > 0;)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

// a = a - b, for a >= b.
void subtrai(Natural& a, const Natural& b)
{
    u64 emprestimo = 0;
    for (std::size_t i = 0; i < a.w.size(); ++i) {
        const u64 s = i < b.w.size() ? b.w[i] : 0;
        const u64 antes = a.w[i];
        a.w[i] = antes - s - emprestimo;
        emprestimo = (antes < s) || (antes - s < emprestimo);
    }
    a.apara();
}

// floor(a / b) for a quotient below 2^127, by binary long division (the
// quotients here have at most about 70 bits); a is left holding the remainder.
u128 divideCurto(Natural& a, const Natural& b)
{
    if (compara(a, b) < 0) return 0;
    const long long passos = bits(a) - bits(b);
    Natural divisor = b;
    deslocaEsquerda(divisor, passos);
    u128 q = 0;
    for (long long i = passos; i >= 0; --i) {
        q <<= 1;
        if (compara(a, divisor) >= 0) {
            subtrai(a, divisor);
            q |= 1;
        }
        if (i > 0) deslocaDireitaUm(divisor);
    }
    return q;
}

Natural deDecimal(std::string_view digitos)
{
    Natural x;
    std::size_t i = 0;
    while (i < digitos.size()) {
        u64 pedaco = 0, escala = 1;
        for (int j = 0; j < 19 && i < digitos.size(); ++j, ++i) {
            pedaco = pedaco * 10 + static_cast<u64>(digitos[i] - '0');
            escala *= 10;
        }
        multiplicaESoma(x, escala, pedaco);
    }
    return x;
}

// (q + f) x 2^dois, with 0 <= f < 1 and f > 0 exactly when resto, rounded to
// the nearest extended number, ties to even. q has at least 66 bits.
std::optional<Extended> arredondaParaExtended(u128 q, bool resto, long long dois)
{
    const long long topo = bitsDe128(q) - 1 + dois;  // the value lies in [2^topo, 2^(topo + 1))
    const bool subnormal = topo < kMenorExpoenteNormal;
    const long long ultimo = subnormal ? kPesoDoUltimoBitSubnormal : topo - 63;
    const long long descartados = ultimo - dois;  // bits of q below the significand's last bit
    if (descartados > bitsDe128(q)) return Extended(0);  // below half the smallest subnormal

    u128 m = q >> descartados;
    const u128 meio = u128{1} << (descartados - 1);
    const bool acimaDoMeio = (q & meio) != 0;
    const bool abaixoDoMeio = (q & (meio - 1)) != 0 || resto;
    if (acimaDoMeio && (abaixoDoMeio || (m & 1))) ++m;

    BitsExtended b;
    if (subnormal) {
        // Rounding up from the largest subnormal reaches the smallest normal.
        b.campoExpoente = m >> 63 ? 1 : 0;
    } else {
        long long expoente = topo;
        if (m >> 64) {
            m >>= 1;
            ++expoente;
        }
        if (expoente + kVies >= kCampoInfinito) return std::nullopt;
        b.campoExpoente = static_cast<std::uint16_t>(expoente + kVies);
    }
    b.mantissa = static_cast<u64>(m);
    return deBits(b);
}

// Digit strings shorter than this are converted exactly at once; a longer one
// first by its leading digits of this many (a few more than the 20 decimal
// digits of the extended significand, so that a tie is rare), the rest
// counting only as non-zero.
constexpr std::size_t kDigitosDoAtalho = 40;

// The integer and decimal digits of a number, read as one string of digits
// without joining them (a pasted text may hold millions).
struct Algarismos {
    std::string_view a, b;

    std::size_t tamanho() const { return a.size() + b.size(); }
    std::size_t primeiroNaoZero() const
    {
        const std::size_t i = a.find_first_not_of('0');
        if (i != std::string_view::npos) return i;
        const std::size_t j = b.find_first_not_of('0');
        return j == std::string_view::npos ? j : a.size() + j;
    }
    std::size_t ultimoNaoZero() const
    {
        const std::size_t j = b.find_last_not_of('0');
        if (j != std::string_view::npos) return a.size() + j;
        return a.find_last_not_of('0');
    }
    // At most n digits from position de.
    std::string copia(std::size_t de, std::size_t n) const
    {
        std::string s;
        if (de < a.size()) s.assign(a.substr(de, n));
        if (s.size() < n) s.append(b.substr(de + s.size() - a.size(), n - s.size()));
        return s;
    }
};

// digitos x 10^expoente10 as the quotient a / b times 2^dois, before scaling.
struct Razao {
    Natural a, b;
    long long dois = 0;
};

Razao razaoDe(std::string_view digitos, long long expoente10)
{
    Razao r{deDecimal(digitos), Natural(1), expoente10};
    if (expoente10 >= 0) multiplicaPotencia5(r.a, expoente10);
    else multiplicaPotencia5(r.b, -expoente10);
    return r;
}

// floor(a / b x 2^escala) for the ratio, the remainder left in r.a.
u128 quocienteEscalado(Razao& r, long long escala)
{
    if (escala >= 0) deslocaEsquerda(r.a, escala);
    else deslocaEsquerda(r.b, -escala);
    return divideCurto(r.a, r.b);
}

// Shifts that give the ratio's quotient 67 or 68 bits.
long long escalaDe(const Razao& r) { return 67 - (bits(r.a) - bits(r.b)); }

// The exact value of digitos x 10^expoente10 (no leading or trailing zeros
// needed), rounded to extended.
std::optional<Extended> deDecimalExato(std::string_view digitos, long long expoente10)
{
    Razao r = razaoDe(digitos, expoente10);
    const long long escala = escalaDe(r);
    const u128 q = quocienteEscalado(r, escala);
    return arredondaParaExtended(q, !r.a.zero(), r.dois - escala);
}

// The decimal digits plus one unit in their last place.
std::string maisUm(std::string d)
{
    std::size_t i = d.size();
    while (i > 0 && d[i - 1] == '9') d[--i] = '0';
    if (i == 0) return "1" + d;
    ++d[i - 1];
    return d;
}

// The rounding of any value strictly between cabeca x 10^e and
// (cabeca + 1) x 10^e, when the two ends share the quotient that rounding
// reads; nothing when they do not.
std::optional<std::optional<Extended>> deDecimalEntre(const std::string& cabeca, long long e)
{
    Razao baixo = razaoDe(cabeca, e);
    Razao alto = razaoDe(maisUm(cabeca), e);
    const long long escala = escalaDe(baixo);
    const u128 q = quocienteEscalado(baixo, escala);
    if (quocienteEscalado(alto, escala) != q) return std::nullopt;
    // Above the lower end, so a fraction is left over: the sticky bit.
    return arredondaParaExtended(q, true, baixo.dois - escala);
}
}  // namespace

BitsExtended bitsDe(Extended x)
{
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof x);
    BitsExtended b;
    std::memcpy(&b.mantissa, bytes, 8);
    const unsigned topo = static_cast<unsigned>(bytes[8]) | static_cast<unsigned>(bytes[9]) << 8;
    b.negativo = (topo & 0x8000u) != 0;
    b.campoExpoente = static_cast<std::uint16_t>(topo & 0x7FFFu);
    return b;
}

Extended deBits(const BitsExtended& b)
{
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &b.mantissa, 8);
    const unsigned topo = (b.campoExpoente & 0x7FFFu) | (b.negativo ? 0x8000u : 0u);
    bytes[8] = static_cast<unsigned char>(topo);
    bytes[9] = static_cast<unsigned char>(topo >> 8);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

std::optional<Extended> extendedDeDecimal(std::string_view digitos, long long expoente10)
{
    return extendedDeDecimal(digitos, {}, expoente10);
}

std::optional<Extended> extendedDeDecimal(std::string_view inteiros, std::string_view decimais, long long expoente10)
{
    const Algarismos todos{inteiros, decimais};
    // Leading zeros carry nothing; trailing zeros move into the exponent.
    const std::size_t primeiro = todos.primeiroNaoZero();
    if (primeiro == std::string_view::npos) return Extended(0);
    const std::size_t ultimo = todos.ultimoNaoZero();
    expoente10 += static_cast<long long>(todos.tamanho() - 1 - ultimo);
    const auto n = static_cast<long long>(ultimo - primeiro + 1);

    // 10^(n - 1 + expoente10) <= value < 10^(n + expoente10).
    if (n - 1 + expoente10 >= 4933) return std::nullopt;  // the largest extended is about 1.19e4932
    if (n + expoente10 <= -4951) return Extended(0);      // half the smallest subnormal is about 1.82e-4951

    if (n <= static_cast<long long>(kDigitosDoAtalho))
        return deDecimalExato(todos.copia(primeiro, static_cast<std::size_t>(n)), expoente10);

    // The value lies strictly between the first digits followed by zeros and
    // the same digits plus one unit in their last place, since a digit after
    // them is not zero. Where both ends fall alike, the rest only tells that
    // the value lies above the first end.
    const std::string cabeca = todos.copia(primeiro, kDigitosDoAtalho);
    const long long expoenteDaCabeca = expoente10 + n - static_cast<long long>(kDigitosDoAtalho);
    if (const auto valor = deDecimalEntre(cabeca, expoenteDaCabeca)) return *valor;

    // Close to a midpoint: as many digits as any midpoint has decide, and a
    // non-zero one stands for the rest.
    if (n <= static_cast<long long>(kDigitosQueDecidem))
        return deDecimalExato(todos.copia(primeiro, static_cast<std::size_t>(n)), expoente10);
    std::string curto = todos.copia(primeiro, kDigitosQueDecidem);
    curto += '1';
    return deDecimalExato(curto, expoente10 + n - static_cast<long long>(curto.size()));
}

Expansao18 expansao18(Extended magnitude)
{
    const BitsExtended b = bitsDe(magnitude);
    const u64 m = b.mantissa;
    // magnitude = m x 2^dois
    const long long dois = (b.campoExpoente == 0 ? 1 : static_cast<long long>(b.campoExpoente)) - kVies - 63;
    const long long topo = bitsDe64(m) - 1 + dois;

    constexpr u128 k10a17 = 100000000000000000ull;
    constexpr u128 k10a18 = 1000000000000000000ull;
    // First guess of E from log10(2) ~ 1292913986 / 2^32; corrected below.
    long long E = ((topo * 1292913986LL) >> 32) + 1;
    for (;;) {
        // q = magnitude x 10^(18 - E), which must have 18 digits.
        const long long k = 18 - E;
        Natural a(m), divisor(1);
        if (k >= 0) multiplicaPotencia5(a, k);
        else multiplicaPotencia5(divisor, -k);
        if (dois + k >= 0) deslocaEsquerda(a, dois + k);
        else deslocaEsquerda(divisor, -(dois + k));
        u128 q = divideCurto(a, divisor);
        if (q >= k10a18) {
            ++E;
            continue;
        }
        if (q < k10a17) {
            --E;
            continue;
        }
        deslocaEsquerda(a, 1);  // twice the remainder against the divisor: below, at or above the half
        const int c = compara(a, divisor);
        if (c > 0 || (c == 0 && (q & 1))) ++q;
        if (q == k10a18) {
            q = k10a17;
            ++E;
        }
        Expansao18 x;
        x.digitos.assign(18, '0');
        for (int i = 17; i >= 0; --i, q /= 10) x.digitos[static_cast<std::size_t>(i)] = static_cast<char>('0' + static_cast<int>(q % 10));
        x.expoente = static_cast<int>(E);
        return x;
    }
}

}  // namespace model
