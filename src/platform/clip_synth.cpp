/*
 * Turns a clip name into mono samples by arithmetic. Words found in the name pick one recipe,
 * which mixes notes and noise into a shared buffer; the buffer grows to hold the longest part and
 * is clamped once all parts are added. A hash of the name feeds the tune, the noise and the
 * fallback blip, so the same name and rate give the same samples. A separate resampler plays
 * finished samples faster, slower or backwards.
 */
#include "platform/clip_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace platform {

namespace {

enum class Wave { Sine, Triangle, Square };

struct Note {
    double start;  // seconds
    double length;
    double fromHz;
    double toHz;
    Wave wave;
    double gain;
};

// Matches substrings, so "Damage" contains "dam". Just the clip is lowered, so `words` must be
// given in lower case.
bool has(const std::string& clip, std::initializer_list<const char*> words) {
    std::string lower = clip;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return lower.find(w) != std::string::npos; });
}

// 32-bit FNV-1a; the unsigned product wraps, which the hash relies on.
std::uint32_t hashOf(const std::string& clip) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : clip)
        h = (h ^ c) * 16777619u;
    return h;
}

double wave(Wave w, double phase) {
    // `phase` counts cycles, so its fraction is the place within one: 2.25 gives 0.25.
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * p);
        case Wave::Triangle:
            // Runs from 1 at p = 0 down to -1 at p = 0.5 and back up.
            return 4 * std::fabs(p - 0.5) - 1;
        case Wave::Square:
            return p < 0.5 ? 0.6 : -0.6;
    }
    return 0;
}

void addNote(std::vector<float>& out, int rate, const Note& n) {
    auto first = static_cast<std::size_t>(n.start * rate);
    auto count = static_cast<std::size_t>(n.length * rate);
    // Grows but never shrinks the buffer, so a short note added after a long one cuts nothing off.
    out.resize(std::max(out.size(), first + count), 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / static_cast<double>(count);
        double hz = n.fromHz + (n.toHz - n.fromHz) * t;
        // Summing the phase step by step keeps the wave continuous while the pitch glides; 440 Hz
        // at a rate of 44000 adds 0.01 cycle per sample.
        phase += hz / rate;
        // A short attack and an exponential fade keep notes from clicking.
        double envelope =
            std::min(1.0, static_cast<double>(i) / (0.005 * rate)) * std::exp(-4.0 * t) * (1 - t);
        out[first + i] += static_cast<float>(n.gain * envelope * wave(n.wave, phase));
    }
}

void addNoise(std::vector<float>& out, int rate, double length, double gain, std::uint32_t seed) {
    auto count = static_cast<std::size_t>(length * rate);
    out.resize(std::max(out.size(), count), 0.0f);
    // Xorshift never leaves a zero state, which would give a constant instead of noise, so the
    // lowest bit is forced on.
    std::uint32_t state = seed | 1u;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        double t = static_cast<double>(i) / static_cast<double>(count);
        double noise = static_cast<double>(state) / 4294967295.0 * 2 - 1;
        out[i] += static_cast<float>(gain * noise * std::exp(-6.0 * t));
    }
}

double pentatonic(int step) {
    static constexpr int kSemitones[] = {0, 2, 4, 7, 9};
    int octave = step / 5;
    // Step 7 is octave 1 plus kSemitones[2] = 4 semitones, about 659 Hz. A negative step would
    // index before the table; the callers pass 0 to 11.
    return 261.63 * std::pow(2.0, octave + kSemitones[step % 5] / 12.0);
}

}  // namespace

bool isMusicClip(const std::string& clip) {
    return has(clip, {"bgm", "music"});
}

std::vector<float> synthesizeClip(const std::string& clip, int rate) {
    std::vector<float> out;
    std::uint32_t h = hashOf(clip);
    if (isMusicClip(clip)) {
        // Sixteen notes of a pentatonic tune over a bass, the same tune for the same name. A fight piece
        // ("fight" or "battle" in its name) is faster and brighter, with a square lead and a driving bass.
        const bool fight = has(clip, {"fight", "battle"});
        const double beat = fight ? 0.25 : 0.4;
        const Wave lead = fight ? Wave::Square : Wave::Triangle;
        for (int i = 0; i < 16; ++i) {
            // Each note shifts the hash by its own index and mixes in a wrapping multiple of it,
            // so the low bits that choose the pitch vary along the tune.
            std::uint32_t pick = (h >> (i % 16)) ^ static_cast<std::uint32_t>(i * 2654435761u);
            double hz = pentatonic(static_cast<int>(pick % 8) + (fight ? 4 : 2));
            // Notes last one and a half beats, so each rings into the next.
            addNote(out, rate, {i * beat, beat * 1.5, hz, hz, lead, fight ? 0.14 : 0.22});
            if (fight ? i % 2 == 0 : i % 4 == 0) {
                double bass = pentatonic(static_cast<int>(h % 3)) / 2;
                addNote(out, rate, {i * beat, beat * (fight ? 2 : 4), bass, bass, Wave::Sine, 0.25});
            }
        }
        // The last lead note runs to beat 16.5; cutting at beat 16 keeps the loop in time, at 4
        // seconds for a fight and 6.4 otherwise.
        out.resize(static_cast<std::size_t>(16 * beat * rate), 0.0f);
    } else if (has(clip, {"boom", "hit", "dam"})) {
        addNoise(out, rate, 0.22, 0.45, h);
        addNote(out, rate, {0, 0.25, 140, 55, Wave::Sine, 0.6});
    } else if (has(clip, {"attack", "shoot"})) {
        addNote(out, rate, {0, 0.16, 900, 300, Wave::Square, 0.25});
        addNoise(out, rate, 0.10, 0.12, h);
    } else if (has(clip, {"gold", "coin"})) {
        addNote(out, rate, {0, 0.30, 988, 988, Wave::Sine, 0.4});
        addNote(out, rate, {0.09, 0.40, 1319, 1319, Wave::Sine, 0.4});
    } else if (has(clip, {"upgrade", "buy", "win"})) {
        const double notes[] = {523.25, 659.25, 783.99, 1046.5};
        for (int i = 0; i < 4; ++i)
            addNote(out, rate, {i * 0.08, 0.25, notes[i], notes[i], Wave::Triangle, 0.35});
    } else {
        // A base tone of 400 to 999 Hz taken from the name, gliding up by a fifth of itself.
        double hz = 400 + h % 600;
        addNote(out, rate, {0, 0.12, hz, hz * 1.2, Wave::Sine, 0.4});
    }
    // Overlapping parts add up and can pass full scale, so the limit is applied to the finished
    // mix.
    for (float& s : out)
        s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

std::vector<float> pitched(const std::vector<float>& samples, float pitch) {
    double speed = std::fabs(pitch);
    // A speed near zero would ask for an enormous buffer, so it yields no samples at all.
    if (samples.empty() || speed < 1e-3) return {};
    auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) / speed);
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) {
        double at = static_cast<double>(i) * speed;
        auto k = static_cast<std::size_t>(at);
        double f = at - static_cast<double>(k);
        float a = samples[std::min(k, samples.size() - 1)];
        // Past the last sample both neighbours are that sample. At half speed 100 samples become
        // 200, and the last reads position 99.5, between 99 and a clamped 99.
        float b = samples[std::min(k + 1, samples.size() - 1)];
        out[i] = static_cast<float>(a + (b - a) * f);
    }
    if (pitch < 0) std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace platform
