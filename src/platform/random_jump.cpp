#include "platform/random.h"

// Jumping the engine ahead. One call of next() maps the 256 state bits linearly over GF(2): s' = A s. With
// p the characteristic polynomial of A (degree 256), A^k = (x^k mod p)(A), so k outputs ahead is
// sum of q_i A^i s over the coefficients q_i of x^k mod p: 256 steps of the engine, whatever k is.
// Polynomials of degree below 256 are four words, bit j of word w the coefficient of x^(64 w + j).

#include <array>
#include <cstdint>
#include <stdexcept>

namespace platform {

namespace {

using Poly = std::array<std::uint64_t, 4>;

bool bit(const Poly& p, int i) {
    return (p[static_cast<std::size_t>(i / 64)] >> (i % 64)) & 1U;
}

// The characteristic polynomial of A without its leading x^256: the minimal polynomial of one state bit's
// sequence, found by Berlekamp-Massey over 512 of its terms. A is of full period (its polynomial is
// primitive), so the minimal polynomial of any non-zero such sequence is all of it.
Poly characteristic() {
    constexpr int kDegree = 256;
    constexpr int kTerms = 2 * kDegree;
    SeededRandom engine(1);
    std::array<std::uint8_t, kTerms> s{};
    for (std::uint8_t& term : s) {
        term = static_cast<std::uint8_t>((*engine.state())[0] & 1U);
        engine.next();
    }
    // c is the connection polynomial 1 + c_1 x + ... + c_L x^L: s_n = c_1 s_(n-1) + ... + c_L s_(n-L).
    std::array<std::uint8_t, kTerms + 1> c{}, b{};
    c[0] = b[0] = 1;
    int length = 0;
    int shift = 1;
    for (int n = 0; n < kTerms; ++n) {
        std::uint8_t discrepancy = s[static_cast<std::size_t>(n)];
        for (int i = 1; i <= length; ++i)
            discrepancy ^= c[static_cast<std::size_t>(i)] & s[static_cast<std::size_t>(n - i)];
        if (discrepancy == 0) {
            ++shift;
            continue;
        }
        const auto before = c;
        for (int i = 0; i + shift <= kTerms; ++i)
            c[static_cast<std::size_t>(i + shift)] ^= b[static_cast<std::size_t>(i)];
        if (2 * length <= n) {
            length = n + 1 - length;
            b = before;
            shift = 1;
        } else {
            ++shift;
        }
    }
    if (length != kDegree) throw std::logic_error("random engine: its state transition is not of degree 256");
    // p(x) = x^256 C(1/x): the coefficient of x^(256 - i) is c_i.
    Poly p{};
    for (int i = 1; i <= kDegree; ++i) {
        if (c[static_cast<std::size_t>(i)])
            p[static_cast<std::size_t>((kDegree - i) / 64)] |= 1ULL << ((kDegree - i) % 64);
    }
    return p;
}

const Poly& charPoly() {
    static const Poly p = characteristic();
    return p;
}

// x * q mod p.
Poly timesX(const Poly& q, const Poly& p) {
    const bool carry = q[3] >> 63;
    Poly r{};
    for (std::size_t w = 0; w < 4; ++w)
        r[w] = (q[w] << 1) | (w > 0 ? q[w - 1] >> 63 : 0);
    if (carry) {
        for (std::size_t w = 0; w < 4; ++w)
            r[w] ^= p[w];
    }
    return r;
}

// q * q mod p: the square spreads the coefficients to the even powers; the high half is reduced from the
// top, each x^j with j >= 256 replaced by x^(j - 256) p.
Poly squared(const Poly& q, const Poly& p) {
    std::array<std::uint64_t, 8> wide{};
    for (int i = 0; i < 256; ++i) {
        if (bit(q, i)) wide[static_cast<std::size_t>(2 * i / 64)] |= 1ULL << (2 * i % 64);
    }
    for (int j = 511; j >= 256; --j) {
        if (!((wide[static_cast<std::size_t>(j / 64)] >> (j % 64)) & 1U)) continue;
        wide[static_cast<std::size_t>(j / 64)] ^= 1ULL << (j % 64);
        const int offset = j - 256;
        const int words = offset / 64;
        const int bits = offset % 64;
        for (int w = 0; w < 4; ++w) {
            const std::uint64_t word = p[static_cast<std::size_t>(w)];
            wide[static_cast<std::size_t>(w + words)] ^= word << bits;
            if (bits != 0) wide[static_cast<std::size_t>(w + words + 1)] ^= word >> (64 - bits);
        }
    }
    return {wide[0], wide[1], wide[2], wide[3]};
}

}  // namespace

void SeededRandom::advance(std::uint64_t outputs) {
    const Poly& p = charPoly();
    // x^outputs mod p, from the top bit of `outputs` down.
    Poly q{1, 0, 0, 0};
    for (int i = 63; i >= 0; --i) {
        q = squared(q, p);
        if ((outputs >> i) & 1U) q = timesX(q, p);
    }
    State sum{};
    for (int i = 0; i < 256; ++i) {
        if (bit(q, i)) {
            for (std::size_t w = 0; w < 4; ++w)
                sum[w] ^= s_[w];
        }
        next();
    }
    s_ = sum;
}

}  // namespace platform
