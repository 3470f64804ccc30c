// Synth: the small building blocks the game's sounds are made of (tones, envelopes, a room).
#pragma once

#include <vector>

namespace zs::sound {

constexpr int kRate = 44100;

// One channel of samples in -1..1.
using Track = std::vector<float>;

// A struck tone: partials at `ratios` of `freq` with `levels`, each dying away at its own
// `decays` (1/s), after a raised-cosine attack of `attack` seconds. Adds into `out` at `start`.
struct Partials {
    std::vector<float> ratios, levels, decays;
};
void AddStruck(Track& out, float start, float freq, float length, float gain, float attack, const Partials& voice);

// A sine whose pitch glides exponentially from `f0` to `f1`, shaped by a quick attack and an
// exponential decay of time constant `tau` seconds.
void AddGlide(Track& out, float start, float f0, float f1, float length, float gain, float attack, float tau);

// Soft, low-passed noise with the same kind of envelope (a touch of "contact" in a click).
void AddSoftNoise(Track& out, float start, float length, float gain, float tau, float cutoff, unsigned seed);

// A small room: parallel combs into series all-passes, mixed in at `wet`. `spread` shifts
// the delays, so two calls with different spreads give a wide stereo pair.
Track Room(const Track& dry, float wet, float spread);

// Scales all channels alike so that the loudest sample reaches `peak`, and fades the last
// `fade` seconds of each to zero.
void Finish(std::vector<Track>& channels, float peak, float fade);

}  // namespace zs::sound
