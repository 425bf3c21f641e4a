/*
 * Pins the seeded generator down value by value, and checks the scripted one that answers with
 * forced values before it falls back on a seed. Many tests run two engines from one seed, one
 * through the call under test and one through plain draws, then compare the next output or the
 * whole state, so a call that takes one output too many or too few is caught. Engines carry their
 * position from call to call, which makes the order of draws inside a test part of what is
 * expected. The statistical bounds use fixed seeds and so give the same result on every run.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::ScriptedRandom;
using platform::SeededRandom;

// The bit-exact contract: these values were computed once by an independent implementation of the
// algorithm written in random.cpp. A change here changes every seeded game.
TEST(SeededRandom, FirstValuesOfASeedAreFixed) {
    SeededRandom engine(42);
    EXPECT_EQ(engine.next(), 0x15780b2e0c2ec716ULL);
    EXPECT_EQ(engine.next(), 0x6104d9866d113a7eULL);
    EXPECT_EQ(engine.next(), 0xae17533239e499a1ULL);
    EXPECT_EQ(engine.next(), 0xecb8ad4703b360a1ULL);

    // range reduces an output modulo the width: the first output above is 1546998764402558742 in
    // decimal, which leaves 42 modulo 100, the first value expected here.
    SeededRandom ints(42);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i)
        got.push_back(ints.range(0, 100));
    EXPECT_EQ(got, (std::vector<int>{42, 2, 9, 93, 76, 84, 54, 7, 58, 85}));

    // real scales the same output instead: its top 16 bits, 0x1578 of 0x10000, already give about
    // 0.0839.
    SeededRandom reals(42);
    EXPECT_DOUBLE_EQ(reals.real(0.0, 1.0), 0.08386297105988218);
    EXPECT_DOUBLE_EQ(reals.real(0.0, 1.0), 0.37898025066266866);
    EXPECT_DOUBLE_EQ(reals.real(0.0, 1.0), 0.6800434110281395);

    SeededRandom signedRange(7);
    got.clear();
    for (int i = 0; i < 10; ++i)
        got.push_back(signedRange.range(-5, 5));
    EXPECT_EQ(got, (std::vector<int>{-1, -1, 3, -1, -1, -4, 1, 1, 3, 4}));
    // These two values depend on the ten draws before them, as the engine carries on. The width
    // here is 2^32 - 1, which does not fit in an int.
    EXPECT_EQ(signedRange.range(INT_MIN, INT_MAX), -524913990);
    EXPECT_EQ(signedRange.range(INT_MIN, INT_MAX), -850546927);

    // The derived seeds are pinned as well: a change in either mapping would change the streams
    // started from it.
    EXPECT_EQ(platform::gameplaySeed(42), 0xc8529d121461473cULL);
    EXPECT_EQ(platform::cosmeticSeed(42), 0x27639f12d983366dULL);
}

TEST(SeededRandom, SameSeedSameStream) {
    SeededRandom a(123456789), b(123456789), c(123456790);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        // Each comparison adds 0 or 1. Neighbouring seeds must give unrelated streams; the bound
        // below leaves room for at most nine chance matches.
        differences += x != c.next();
    }
    EXPECT_GT(differences, 990);
}

TEST(SeededRandom, RangeStaysInsideItsBounds) {
    const struct {
        int a, b;
    } cases[] = {{0, 1},
                 {0, 2},
                 {0, 3},
                 {0, 100},
                 {-5, 5},
                 {-100, -90},
                 {7, 8},
                 {INT_MIN, INT_MAX},
                 {INT_MAX - 3, INT_MAX},
                 {INT_MIN, INT_MIN + 3},
                 {0, 1 << 30}};
    SeededRandom engine(99);
    for (const auto& c : cases) {
        // Both start at the wrong extreme, so the first draw replaces them.
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 20000; ++i) {
            const int v = engine.range(c.a, c.b);
            ASSERT_GE(v, c.a);
            ASSERT_LT(v, c.b);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // Small ranges are covered end to end (b excluded).
        if (static_cast<long long>(c.b) - c.a <= 100) {
            // 20000 draws over at most 100 values give each value about 200 hits or more, so both
            // ends must turn up. For {-100, -90} they are -100 and -91. The width is taken in long
            // long because INT_MAX - INT_MIN overflows int.
            EXPECT_EQ(lo, c.a);
            EXPECT_EQ(hi, c.b - 1);
        }
    }
}

TEST(SeededRandom, EmptyRangeIsAAndDrawsNothing) {
    // Equal and reversed ends both count as empty. {5, 4} gives 5, the first argument, not the
    // smaller one.
    const struct { int a, b; } cases[] = {{5, 5}, {5, 4}, {0, -10}, {INT_MAX, INT_MIN}};
    for (const auto& c : cases) {
        // Twins with one seed: had the empty range used up an output, the two next() calls would
        // differ.
        SeededRandom engine(3), reference(3);
        EXPECT_EQ(engine.range(c.a, c.b), c.a);
        EXPECT_EQ(engine.next(), reference.next());
    }
}

TEST(SeededRandom, RangeIsUniform) {
    SeededRandom engine(2024);
    std::array<int, 10> counts{};
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i)
        ++counts[static_cast<std::size_t>(engine.range(0, 10))];
    // Each value is expected 20000 times with a standard deviation of about 134, so a deviation of
    // 2000 means a real bias.
    for (int n : counts)
        EXPECT_NEAR(n, kDraws / 10, kDraws / 100);
}

TEST(SeededRandom, RealStaysInsideBothEnds) {
    SeededRandom engine(5);
    double lo = 2.0, hi = -1.0;
    for (int i = 0; i < 200000; ++i) {
        const double v = engine.real(0.0, 1.0);
        ASSERT_GE(v, 0.0);
        // Unlike range, real may return its upper end.
        ASSERT_LE(v, 1.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // About 20 of the 200000 draws are expected within 1e-4 of each end.
    EXPECT_LT(lo, 1e-4);
    EXPECT_GT(hi, 1.0 - 1e-4);

    for (int i = 0; i < 10000; ++i) {
        const double v = engine.real(-0.3, 0.3);
        ASSERT_GE(v, -0.3);
        ASSERT_LE(v, 0.3);
        // Reversed ends are no empty range for real: the value still falls between them.
        const double reversed = engine.real(10.0, 2.0);
        ASSERT_GE(reversed, 2.0);
        ASSERT_LE(reversed, 10.0);
    }
    EXPECT_EQ(engine.real(2.5, 2.5), 2.5);
}

// The inverse of an odd number modulo 2^64 (Newton's iteration doubles the correct bits).
std::uint64_t inverse(std::uint64_t a) {
    // An odd number is its own inverse modulo 8, so x starts with 3 correct bits and five rounds
    // already give 96, more than the 64 needed. For a = 5 the first round gives 5 * (2 - 25) =
    // -115, and 5 * -115 = -575 is 1 modulo 64.
    std::uint64_t x = a;
    for (int i = 0; i < 6; ++i)
        x *= 2 - a * x;
    return x;
}

// An engine whose next output is `output`: the output is rotl(s1 * 5, 7) * 9, so s1 follows from it.
SeededRandom withNextOutput(std::uint64_t output) {
    // The steps of the output are undone last one first: the factor 9, then the rotation, then the
    // factor 5.
    const std::uint64_t rotated = output * inverse(9);
    SeededRandom engine;
    // Only the second word decides the next output; the other three shape the ones after it.
    engine.setState({0x0123456789abcdefULL, ((rotated >> 7) | (rotated << 57)) * inverse(5),
                     0xfedcba9876543210ULL, 0x0f1e2d3c4b5a6978ULL});
    return engine;
}

TEST(SeededRandom, AdvanceEndsWhereThatManyOutputsEnd) {
    for (std::uint64_t seed : std::initializer_list<std::uint64_t>{1, 42}) {
        for (std::uint64_t k :
             std::initializer_list<std::uint64_t>{0, 1, 2, 63, 64, 255, 256, 257, 4097, 100003}) {
            SCOPED_TRACE(std::to_string(seed) + ": " + std::to_string(k));
            SeededRandom jumped(seed), walked(seed);
            jumped.advance(k);
            for (std::uint64_t i = 0; i < k; ++i)
                walked.next();
            // Comparing whole states is stricter than comparing one output, which depends on a
            // single word.
            EXPECT_EQ(jumped.state(), walked.state());
        }
    }
    // Far jumps, which no walk reaches, compose.
    SeededRandom once(7), twice(7);
    // One jump of a + b steps must equal a jump of b followed by one of a.
    once.advance((1ULL << 50) + (1ULL << 40) + 3);
    twice.advance((1ULL << 40) + 3);
    twice.advance(1ULL << 50);
    EXPECT_EQ(once.state(), twice.state());
    SeededRandom far(7);
    // The largest count there is; the check is only that the state moves.
    far.advance(~0ULL);
    EXPECT_NE(far.state(), SeededRandom(7).state());
}

TEST(SeededRandom, DiscardLeavesTheStreamWhereItsDrawsWould) {
    constexpr std::uint64_t kExact = SeededRandom::kExactDiscard;
    // The outputs rejected for a width n number 2^64 mod n: 16 for 100, 2 for 7, none for 1 and 4
    // for INT_MAX. They are so rare that a jump of one output per draw lands where the draws do.
    for (int n : {100, 7, 1, INT_MAX}) {
        for (std::uint64_t count :
             std::initializer_list<std::uint64_t>{0, 1, 1000, kExact, kExact + 1, 1500000}) {
            SCOPED_TRACE(std::to_string(n) + ": " + std::to_string(count));
            SeededRandom discarded(99), drawn(99);
            discarded.discard(count, n);
            for (std::uint64_t i = 0; i < count; ++i)
                drawn.range(0, n);
            EXPECT_EQ(discarded.state(), drawn.state());
            EXPECT_EQ(discarded.range(0, 1000), drawn.range(0, 1000));
        }
    }
}

// An output range(0, 100) rejects (one of the top 16 of 2^64) is drawn again. Up to kExactDiscard draws
// the discard makes them one by one and counts it; a jump past that takes exactly `count` outputs and so
// stops one short: the one way a jump differs, which discard() bounds.
TEST(SeededRandom, OnlyAJumpOverARejectedOutputDiffers) {
    // Checks the helper itself first, since the rest of the test rests on it.
    ASSERT_EQ(withNextOutput(~0ULL).next(), ~0ULL);
    for (std::uint64_t count : std::initializer_list<std::uint64_t>{10, SeededRandom::kExactDiscard,
                                                                    SeededRandom::kExactDiscard + 1}) {
        SCOPED_TRACE(count);
        SeededRandom discarded = withNextOutput(~0ULL), walked = withNextOutput(~0ULL);
        discarded.discard(count, 100);
        const bool jumped = count > SeededRandom::kExactDiscard;
        // Made one by one, the first draw takes two outputs, so 10 draws walk 11 steps. A jump
        // walks exactly count.
        for (std::uint64_t i = 0; i < count + (jumped ? 0 : 1); ++i)
            walked.next();
        EXPECT_EQ(discarded.state(), walked.state());
    }
}

TEST(Seeds, GameplayAndCosmeticStreamsDiffer) {
    for (std::uint64_t seed : {0ULL, 1ULL, 42ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        EXPECT_NE(platform::gameplaySeed(seed), platform::cosmeticSeed(seed)) << seed;
        // A derived seed equal to its input would replay the stream of SeededRandom(seed).
        EXPECT_NE(platform::gameplaySeed(seed), seed);
        EXPECT_EQ(platform::gameplaySeed(seed), platform::gameplaySeed(seed));
    }
    EXPECT_NE(platform::gameplaySeed(1), platform::gameplaySeed(2));
}

TEST(ScriptedRandom, ForcedValuesComeFirstThenTheSeededFallback) {
    ScriptedRandom scripted(77);
    scripted.pushInt(3);
    scripted.pushReal(0.25);
    scripted.pushInt(0);
    // Integers and reals wait in one queue, so they must be asked for in the order they were
    // pushed.
    EXPECT_EQ(scripted.pending(), 3u);
    EXPECT_EQ(scripted.range(0, 10), 3);
    EXPECT_EQ(scripted.real(0.0, 1.0), 0.25);
    EXPECT_EQ(scripted.range(5, 5), 5);  // not a draw: the forced 0 stays queued
    EXPECT_EQ(scripted.range(0, 1), 0);
    EXPECT_TRUE(scripted.empty());

    // The fallback starts at the very first value of seed 77: forced answers use up none of it.
    SeededRandom reference(77);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(scripted.range(0, 1000), reference.range(0, 1000));
    EXPECT_EQ(scripted.real(1.0, 2.0), reference.real(1.0, 2.0));
}

TEST(ScriptedRandom, ForcedRangeEndsAreChecked) {
    ScriptedRandom scripted;
    scripted.pushInt(0);
    scripted.pushInt(9);
    EXPECT_EQ(scripted.range(0, 10), 0);
    EXPECT_EQ(scripted.range(0, 10), 9);
    // A forced real may equal either end, while a forced integer must stay below b.
    scripted.pushReal(2.0);
    scripted.pushReal(-1.0);
    EXPECT_EQ(scripted.real(-1.0, 2.0), 2.0);
    EXPECT_EQ(scripted.real(-1.0, 2.0), -1.0);
}

TEST(ScriptedRandom, MismatchedForcingThrows) {
    // forceInt picks which value is pushed and drawInt which call is made; the forced value not
    // picked is ignored.
    const struct {
        const char* what;
        bool forceInt;
        int forcedInt;
        double forcedReal;
        bool drawInt;
        const char* message;
    } cases[] = {
        {"integer at b", true, 10, 0, true, "forced integer 10 is outside the asked range [0, 10)"},
        {"integer below a", true, -1, 0, true, "forced integer -1 is outside the asked range [0, 10)"},
        {"real for range", false, 0, 0.5, true, "a real (0.5) was forced"},
        {"integer for real", true, 1, 0, false, "an integer (1) was forced"},
        {"real outside", false, 0, 1.5, false, "forced real 1.5 is outside the asked range [0, 1]"},
    };
    for (const auto& c : cases) {
        ScriptedRandom scripted;
        if (c.forceInt) {
            scripted.pushInt(c.forcedInt);
        } else {
            scripted.pushReal(c.forcedReal);
        }
        try {
            if (c.drawInt) {
                scripted.range(0, 10);
            } else {
                scripted.real(0.0, 1.0);
            }
            ADD_FAILURE() << c.what << ": no throw";
        } catch (const std::logic_error& e) {
            // Only a part of the text is compared, so the message may say more around it.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(ScriptedRandom, DiscardTakesTheForcedValuesFirst) {
    ScriptedRandom forced(5);
    forced.pushInt(3);
    forced.pushInt(99);
    // Three draws: the forced 3 and 99, then one from the seed, which the single fallback draw
    // below matches.
    forced.discard(3, 100);
    EXPECT_TRUE(forced.empty());
    SeededRandom fallback(5);
    fallback.range(0, 100);
    EXPECT_EQ(forced.state(), fallback.state());

    // discard checks forced values as range does: 100 lies outside [0, 100).
    forced.pushInt(100);
    EXPECT_THROW(forced.discard(1, 100), std::logic_error);
}

}  // namespace
