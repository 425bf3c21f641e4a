#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <variant>

namespace platform {

// A stream of random numbers. The engine and both distributions are our own and specified bit for bit,
// so a seed means the same game on every compiler and platform.
class Random {
public:
    // The whole state of a seeded engine: a stream set back to a state it had draws the same from there on.
    using State = std::array<std::uint64_t, 4>;

    virtual ~Random() = default;
    // Uniform integer in [a, b); a when b <= a.
    virtual int range(int a, int b) = 0;
    // Uniform real in [a, b], both ends included.
    virtual double real(double a, double b) = 0;
    // The state the next draws come from, when the stream can be set to it; none by default.
    virtual std::optional<State> state() const { return std::nullopt; }
    // Makes `count` draws of range(0, n) whose values go unused: the stream ends where `count` such calls
    // would leave it. This one makes them one by one.
    virtual void discard(std::uint64_t count, int n);
};

// xoshiro256** seeded through splitmix64.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 1);
    int range(int a, int b) override;
    double real(double a, double b) override;
    std::uint64_t next();
    // Up to kExactDiscard draws are made one by one, so the stream ends exactly where as many range(0, n)
    // calls leave it. Beyond that the state jumps ahead by `count` engine outputs at once (advance), which
    // is the same unless one of those outputs was one that range(0, n) rejects and draws again: at most
    // 2^64 mod n of the 2^64 values (16 for n = 100), a chance below count * (2^64 mod n) / 2^64.
    void discard(std::uint64_t count, int n) override;
    // Moves the state on by `outputs` calls of next() in time logarithmic in `outputs`: the state
    // transition is linear over GF(2), so its `outputs`-th power is a polynomial of degree below 256 in it.
    void advance(std::uint64_t outputs);
    static constexpr std::uint64_t kExactDiscard = std::uint64_t{1} << 16;

    std::optional<State> state() const override { return s_; }
    void setState(const State& state) { s_ = state; }

private:
    State s_;
    std::uint64_t lastWidth_ = 0;
    std::uint64_t lastRem_ = 0;
};

// Forced draws for tests: queued values come out first, in order, then the seeded fallback takes over.
// A forced value outside the asked range, or a forced kind that does not match the draw, throws
// std::logic_error. range(a, b) with b <= a is not a draw: it returns a and leaves the queue alone.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
    void pushInt(int value) { queue_.emplace_back(value); }
    void pushReal(double value) { queue_.emplace_back(value); }
    bool empty() const { return queue_.empty(); }
    std::size_t pending() const { return queue_.size(); }
    void clear() { queue_.clear(); }
    void reseed(std::uint64_t seed) { fallback_ = SeededRandom(seed); }
    int range(int a, int b) override;
    double real(double a, double b) override;
    // Forced values are taken one by one (and checked as range() checks them); the fallback discards the
    // rest.
    void discard(std::uint64_t count, int n) override;
    // With draws still forced, the next draws do not follow from any engine state.
    std::optional<State> state() const override { return queue_.empty() ? fallback_.state() : std::nullopt; }

private:
    std::deque<std::variant<int, double>> queue_;
    SeededRandom fallback_;
};

// The gameplay and cosmetic seeds derived from one run seed.
std::uint64_t gameplaySeed(std::uint64_t seed);
std::uint64_t cosmeticSeed(std::uint64_t seed);

}  // namespace platform
