/*
 * Builds sounds by adding voices into a shared track and then treating the whole. The Add
 * functions lengthen the track as needed and sum into it, so voices may overlap and come in any
 * order. Room makes a new track with reverberation, and Finish sets the final level and fade, so
 * it belongs last: sums are not limited before it.
 */
#include "tools/sound/synth.hpp"

#include <algorithm>
#include <cmath>

namespace zs::sound {

namespace {

constexpr float kTwoPi = 6.28318530718f;

void Reserve(Track& out, size_t end)
{
    if (out.size() < end) out.resize(end, 0.0f);
}

// Rises from 0 through 0.5 at half the attack to 1. The early return also covers an attack of 0,
// which would otherwise divide by zero.
float Attack(float t, float attack)
{
    if (t >= attack) return 1.0f;
    return 0.5f - 0.5f * std::cos(3.14159265f * t / attack);
}

// A comb filter with damping in its feedback path, which makes the tail darker as it fades.
struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
    // Reads the sample stored `line.size()` calls ago before overwriting it. `line` must not be
    // empty, as its size is the divisor below.
    float Run(float in, float feedback, float damp)
    {
        const float out = line[at];
        store = out * (1 - damp) + store * damp;
        line[at] = in + store * feedback;
        at = (at + 1) % line.size();
        return out;
    }
};

struct AllPass {
    std::vector<float> line;
    size_t at = 0;
    float Run(float in)
    {
        const float held = line[at];
        const float out = held - in;
        line[at] = in + held * 0.5f;
        at = (at + 1) % line.size();
        return out;
    }
};

}  // namespace

void AddStruck(Track& out, float start, float freq, float length, float gain, float attack, const Partials& voice)
{
    const size_t first = size_t(start * kRate), count = size_t(length * kRate);
    Reserve(out, first + count);
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / kRate;
        float s = 0;
        for (size_t k = 0; k < voice.ratios.size(); ++k)
            s += voice.levels[k] * std::exp(-voice.decays[k] * t) * std::sin(kTwoPi * freq * voice.ratios[k] * t);
        out[first + i] += gain * Attack(t, attack) * s;
    }
}

void AddGlide(Track& out, float start, float f0, float f1, float length, float gain, float attack, float tau)
{
    const size_t first = size_t(start * kRate), count = size_t(length * kRate);
    Reserve(out, first + count);
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = float(i) / kRate;
        // The glide's time constant is a quarter of the length, so about 1.8% of the gap is left
        // at the end: 1500 to 900 ends near 911.
        const float f = f1 + (f0 - f1) * std::exp(-t / (length * 0.25f));
        // The phase is summed step by step because the frequency changes; sin(2 pi f t) with a
        // moving f would give the wrong pitch.
        phase += kTwoPi * f / kRate;
        out[first + i] += gain * Attack(t, attack) * std::exp(-t / tau) * std::sin(phase);
    }
}

void AddSoftNoise(Track& out, float start, float length, float gain, float tau, float cutoff, unsigned seed)
{
    const size_t first = size_t(start * kRate), count = size_t(length * kRate);
    Reserve(out, first + count);
    // Two one-pole low-passes in a row roll the hiss off well above the cut-off.
    const float k = 1 - std::exp(-kTwoPi * cutoff / kRate);
    float a = 0, b = 0;
    unsigned state = seed;
    for (size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        // The upper 24 of 32 bits fit a float exactly and map to -1 up to just below 1. The same
        // seed repeats the same noise.
        const float white = float(state >> 8) / float(1u << 24) * 2 - 1;
        a += k * (white - a);
        b += k * (a - b);
        const float t = float(i) / kRate;
        out[first + i] += gain * Attack(t, 0.0015f) * std::exp(-t / tau) * b;
    }
}

Track Room(const Track& dry, float wet, float spread)
{
    static constexpr int kCombs[4] = {1557, 1617, 1491, 1422};
    static constexpr int kPasses[2] = {556, 441};
    std::vector<Comb> combs;
    // Delays are in samples: a spread of 23 turns 1557 into 1580, and below, with half the spread,
    // 556 into 567.
    for (int d : kCombs) combs.push_back({std::vector<float>(size_t(float(d) + spread), 0.0f)});
    std::vector<AllPass> passes;
    for (int d : kPasses) passes.push_back({std::vector<float>(size_t(float(d) + spread / 2), 0.0f)});
    Track out(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        float r = 0;
        for (Comb& c : combs) r += c.Run(dry[i] * 0.25f, 0.80f, 0.35f);
        for (AllPass& p : passes) r = p.Run(r);
        out[i] = dry[i] * (1 - wet) + r * wet;
    }
    return out;
}

void Finish(std::vector<Track>& channels, float peak, float fade)
{
    float loudest = 0;
    for (const Track& t : channels)
        for (float s : t) loudest = std::max(loudest, std::abs(s));
    // Silence gets a scale of 0 instead of a division by zero.
    const float scale = loudest > 0 ? peak / loudest : 0;
    for (Track& t : channels) {
        const size_t fade_count = std::min(t.size(), size_t(fade * kRate));
        for (size_t i = 0; i < t.size(); ++i) {
            t[i] *= scale;
            const size_t left = t.size() - i;
            // `left` is at least 1, so a `fade_count` of 0 never reaches the division.
            if (left <= fade_count) t[i] *= 0.5f - 0.5f * std::cos(3.14159265f * float(left) / float(fade_count));
        }
    }
}

}  // namespace zs::sound
