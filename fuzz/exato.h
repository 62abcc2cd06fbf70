#pragma once

// Exact arithmetic for the fuzz oracles: non-negative big integers and values
// of the form c * 2^a * 5^b. Deliberately plain (schoolbook, 32-bit limbs) and
// sharing nothing with the code under test, so a verdict never rests on the C
// library's own conversions.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace exato {

// A non-negative integer, little-endian 32-bit limbs, no leading zero limb.
struct Nat {
    std::vector<std::uint32_t> w;

    Nat() = default;
    explicit Nat(std::uint64_t v)
    {
        while (v) {
            w.push_back(static_cast<std::uint32_t>(v));
            v >>= 32;
        }
    }
    bool zero() const { return w.empty(); }
    void trim()
    {
        while (!w.empty() && w.back() == 0) w.pop_back();
    }
};

inline void mulAdd(Nat& x, std::uint32_t m, std::uint32_t a)
{
    std::uint64_t carry = a;
    for (auto& limb : x.w) {
        const std::uint64_t t = static_cast<std::uint64_t>(limb) * m + carry;
        limb = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry) x.w.push_back(static_cast<std::uint32_t>(carry));
    x.trim();
}

inline void shiftLeft(Nat& x, long bits)
{
    if (x.zero() || bits <= 0) return;
    const auto limbs = static_cast<std::size_t>(bits / 32);
    const unsigned rest = static_cast<unsigned>(bits % 32);
    if (rest) {
        std::uint32_t carry = 0;
        for (auto& limb : x.w) {
            const std::uint32_t next = limb >> (32 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry) x.w.push_back(carry);
    }
    x.w.insert(x.w.begin(), limbs, 0);
}

inline Nat mul(const Nat& a, const Nat& b)
{
    Nat r;
    if (a.zero() || b.zero()) return r;
    r.w.assign(a.w.size() + b.w.size(), 0);
    for (std::size_t i = 0; i < a.w.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.w.size(); ++j) {
            const std::uint64_t t = static_cast<std::uint64_t>(a.w[i]) * b.w[j] + r.w[i + j] + carry;
            r.w[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        r.w[i + b.w.size()] = static_cast<std::uint32_t>(carry);
    }
    r.trim();
    return r;
}

inline void mulPow5(Nat& x, long k)
{
    constexpr std::uint32_t cinco13 = 1220703125u;  // 5^13, the largest power of 5 in a limb
    // 5^(13 i), kept between calls: the exponents reach a few thousand.
    static std::vector<Nat> cache{Nat(1)};
    const auto i = static_cast<std::size_t>(k / 13);
    while (cache.size() <= i) {
        Nat next = cache.back();
        mulAdd(next, cinco13, 0);
        cache.push_back(std::move(next));
    }
    if (i > 0) x = mul(x, cache[i]);
    std::uint32_t m = 1;
    for (k %= 13; k > 0; --k) m *= 5;
    if (m != 1) mulAdd(x, m, 0);
}

inline int compare(const Nat& a, const Nat& b)
{
    if (a.w.size() != b.w.size()) return a.w.size() < b.w.size() ? -1 : 1;
    for (std::size_t i = a.w.size(); i-- > 0;)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

inline Nat add(const Nat& a, const Nat& b)
{
    Nat r;
    const std::size_t n = std::max(a.w.size(), b.w.size());
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t t = carry + (i < a.w.size() ? a.w[i] : 0) + (i < b.w.size() ? b.w[i] : 0);
        r.w.push_back(static_cast<std::uint32_t>(t));
        carry = t >> 32;
    }
    if (carry) r.w.push_back(static_cast<std::uint32_t>(carry));
    r.trim();
    return r;
}

// |a - b|
inline Nat distance(const Nat& a, const Nat& b)
{
    const bool swap = compare(a, b) < 0;
    const Nat& big = swap ? b : a;
    const Nat& small = swap ? a : b;
    Nat r = big;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < r.w.size(); ++i) {
        std::int64_t t = static_cast<std::int64_t>(r.w[i]) - (i < small.w.size() ? small.w[i] : 0) - borrow;
        borrow = t < 0;
        if (t < 0) t += std::int64_t{1} << 32;
        r.w[i] = static_cast<std::uint32_t>(t);
    }
    r.trim();
    return r;
}

// A string of decimal digits (nothing else) as an integer.
inline Nat fromDecimal(std::string_view digits)
{
    Nat x;
    std::size_t i = 0;
    while (i < digits.size()) {
        std::uint32_t chunk = 0, scale = 1;
        for (int j = 0; j < 9 && i < digits.size(); ++j, ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        mulAdd(x, scale, chunk);
    }
    return x;
}

// c * 2^two * 5^five
struct Valor {
    Nat c;
    long two = 0;
    long five = 0;
};

inline Valor potencia10(long k) { return {Nat(1), k, k}; }

// Brings the values to one common scale, so that their integers compare and
// add as the values themselves do.
inline std::vector<Nat> escalaComum(const std::vector<Valor>& vs)
{
    long minTwo = 0, minFive = 0;
    for (const auto& v : vs) {
        minTwo = std::min(minTwo, v.two);
        minFive = std::min(minFive, v.five);
    }
    std::vector<Nat> r;
    for (const auto& v : vs) {
        Nat n = v.c;
        mulPow5(n, v.five - minFive);
        shiftLeft(n, v.two - minTwo);
        r.push_back(std::move(n));
    }
    return r;
}

inline int compare(const Valor& a, const Valor& b)
{
    const auto n = escalaComum({a, b});
    return compare(n[0], n[1]);
}

// An 80-bit extended value taken apart from its bits, not through the
// library: |value| = mantissa * 2^exponent.
struct Extendido {
    bool negativo = false;
    unsigned campoExpoente = 0;  // the 15-bit biased exponent
    std::uint64_t mantissa = 0;   // 64 bits, explicit integer bit
    long expoente = 0;            // of the mantissa's last bit
};

inline Extendido desmonta(long double v)
{
    unsigned char b[sizeof(long double)] = {};
    std::memcpy(b, &v, sizeof v);
    Extendido x;
    std::memcpy(&x.mantissa, b, 8);
    const unsigned topo = static_cast<unsigned>(b[8]) | static_cast<unsigned>(b[9]) << 8;
    x.negativo = (topo & 0x8000u) != 0;
    x.campoExpoente = topo & 0x7FFFu;
    // Subnormals share the exponent of the first normal binade.
    x.expoente = static_cast<long>(x.campoExpoente == 0 ? 1 : x.campoExpoente) - 16383 - 63;
    return x;
}

// Builds a valid extended value from raw bits: the integer bit follows the
// exponent field, so no unnormal or pseudo-denormal encoding comes out.
inline long double monta(bool negativo, unsigned campoExpoente, std::uint64_t mantissa)
{
    campoExpoente &= 0x7FFFu;
    if (campoExpoente == 0) mantissa &= ~(std::uint64_t{1} << 63);
    else mantissa |= std::uint64_t{1} << 63;
    unsigned char b[sizeof(long double)] = {};
    std::memcpy(b, &mantissa, 8);
    const unsigned topo = campoExpoente | (negativo ? 0x8000u : 0u);
    b[8] = static_cast<unsigned char>(topo);
    b[9] = static_cast<unsigned char>(topo >> 8);
    long double v;
    std::memcpy(&v, b, sizeof v);
    return v;
}

inline Valor magnitude(const Extendido& x) { return {Nat(x.mantissa), x.expoente, 0}; }

}  // namespace exato
