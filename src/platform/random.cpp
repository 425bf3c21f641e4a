#include "platform/random.h"

// The bit-exact contract: a seed gives the same numbers on every compiler and platform.
//
// splitmix64(x): x += 0x9E3779B97F4A7C15; z = x; z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
//                z = (z ^ (z >> 27)) * 0x94D049BB133111EB; return z ^ (z >> 31)   (all modulo 2^64)
// Seeding:  x = seed; s0..s3 = four successive splitmix64(x) outputs.
// next():   xoshiro256** 1.0: result = rotl(s1 * 5, 7) * 9; t = s1 << 17; s2 ^= s0; s3 ^= s1; s1 ^= s2;
//           s0 ^= s3; s2 ^= t; s3 = rotl(s3, 45).
// range(a, b), b > a: n = b - a (1 to 2^32 - 1); rem = 2^64 mod n; draw x = next() until rem == 0 or
//           x < 2^64 - rem (plain rejection on 64 bits, so no modulo bias); result a + (x mod n).
//           b <= a: a, and no draw.
// discard(k, n): k draws of range(0, n); past 2^16 of them the state is advanced by k outputs instead
//           (random_jump.cpp), the same unless a skipped output would have been rejected.
// real(a, b): u = (next() >> 11) / (2^53 - 1), an IEEE double division, so u is in [0, 1] with both ends
//           reachable; p = (b - a) * u and r = a + p are separately rounded (no fused multiply-add);
//           r = b when u = 1; r is finally clamped to [min(a, b), max(a, b)]. One draw, always.
// gameplaySeed(s) = splitmix64 output of state s ^ 0x67616D65706C6179 ("gameplay");
// cosmeticSeed(s) = splitmix64 output of state s ^ 0x636F736D65746963 ("cosmetic").

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

std::string formatReal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    std::uint64_t x = seed;
    for (std::uint64_t& word : s_)
        word = splitmix64(x);
}

std::uint64_t SeededRandom::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int SeededRandom::range(int a, int b) {
    if (b <= a) return a;
    const auto n = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a));
    // 2^64 mod n, kept for the last width asked: draws of one kind come in runs.
    if (n != lastWidth_) {
        lastWidth_ = n;
        lastRem_ = (0 - n) % n;
    }
    const std::uint64_t rem = lastRem_;
    std::uint64_t x = next();
    while (rem != 0 && x >= 0 - rem)
        x = next();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % n));
}

void Random::discard(std::uint64_t count, int n) {
    for (; count > 0; --count)
        range(0, n);
}

void SeededRandom::discard(std::uint64_t count, int n) {
    if (n <= 0) return;
    if (count > kExactDiscard) {
        advance(count);
        return;
    }
    for (; count > 0; --count)
        range(0, n);
}

double SeededRandom::real(double a, double b) {
    const double u = static_cast<double>(next() >> 11) / 9007199254740991.0;
    if (u == 1.0) return b;
    const double p = (b - a) * u;
    const double r = a + p;
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

int ScriptedRandom::range(int a, int b) {
    if (b <= a) return a;
    if (queue_.empty()) return fallback_.range(a, b);
    const std::variant<int, double> forced = queue_.front();
    queue_.pop_front();
    if (const double* r = std::get_if<double>(&forced)) {
        throw std::logic_error("ScriptedRandom: a real (" + formatReal(*r) +
                               ") was forced, but the draw is range(" + std::to_string(a) + ", " +
                               std::to_string(b) + "), an integer");
    }
    const int v = std::get<int>(forced);
    if (v < a || v >= b) {
        throw std::logic_error("ScriptedRandom: forced integer " + std::to_string(v) +
                               " is outside the asked range [" + std::to_string(a) + ", " +
                               std::to_string(b) + ")");
    }
    return v;
}

void ScriptedRandom::discard(std::uint64_t count, int n) {
    if (n <= 0) return;
    for (; count > 0 && !queue_.empty(); --count)
        range(0, n);
    fallback_.discard(count, n);
}

double ScriptedRandom::real(double a, double b) {
    if (queue_.empty()) return fallback_.real(a, b);
    const std::variant<int, double> forced = queue_.front();
    queue_.pop_front();
    if (const int* i = std::get_if<int>(&forced)) {
        throw std::logic_error("ScriptedRandom: an integer (" + std::to_string(*i) +
                               ") was forced, but the draw is real(" + formatReal(a) + ", " + formatReal(b) +
                               "), a real");
    }
    const double v = std::get<double>(forced);
    if (!(v >= std::min(a, b) && v <= std::max(a, b))) {
        throw std::logic_error("ScriptedRandom: forced real " + formatReal(v) +
                               " is outside the asked range [" + formatReal(a) + ", " + formatReal(b) + "]");
    }
    return v;
}

std::uint64_t gameplaySeed(std::uint64_t seed) {
    std::uint64_t x = seed ^ 0x67616D65706C6179ULL;
    return splitmix64(x);
}

std::uint64_t cosmeticSeed(std::uint64_t seed) {
    std::uint64_t x = seed ^ 0x636F736D65746963ULL;
    return splitmix64(x);
}

}  // namespace platform
