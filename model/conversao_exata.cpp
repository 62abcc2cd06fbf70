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
    // Leading zeros carry nothing; trailing zeros move into the exponent.
    const auto primeiro = digitos.find_first_not_of('0');
    if (primeiro == std::string_view::npos) return Extended(0);
    const auto ultimo = digitos.find_last_not_of('0');
    std::string_view d = digitos.substr(primeiro, ultimo - primeiro + 1);
    expoente10 += static_cast<long long>(digitos.size() - 1 - ultimo);

    // 10^(n - 1 + expoente10) <= value < 10^(n + expoente10).
    const auto n = static_cast<long long>(d.size());
    if (n - 1 + expoente10 >= 4933) return std::nullopt;  // the largest extended is about 1.19e4932
    if (n + expoente10 <= -4951) return Extended(0);      // half the smallest subnormal is about 1.82e-4951

    std::string curto;
    if (d.size() > kDigitosQueDecidem) {
        curto.assign(d.substr(0, kDigitosQueDecidem));
        curto += '1';
        expoente10 += n - static_cast<long long>(curto.size());
        d = curto;
    }

    // value = a / b x 2^dois, scaled so that the quotient has 67 or 68 bits.
    Natural a = deDecimal(d);
    Natural b(1);
    if (expoente10 >= 0) multiplicaPotencia5(a, expoente10);
    else multiplicaPotencia5(b, -expoente10);
    long long dois = expoente10;
    const long long escala = 67 - (bits(a) - bits(b));
    if (escala >= 0) deslocaEsquerda(a, escala);
    else deslocaEsquerda(b, -escala);
    dois -= escala;
    const u128 q = divideCurto(a, b);
    return arredondaParaExtended(q, !a.zero(), dois);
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
