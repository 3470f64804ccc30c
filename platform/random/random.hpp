// The game's one source of random numbers: clock-seeded by default, fixed by --seed.
//
//   Random               - a seedable generator (splitmix64 seeding xoshiro256**), same sequence everywhere
//   Random::Seed         - restart the sequence from a seed
//   Random::SeedFromClock - restart it from the steady clock and the wall clock
//   Random::SeedValue    - the seed in use (to log it, so a run can be repeated)
//   Random::Range        - a uniform integer in [min, max); min itself when max <= min
//   Random::Value        - a uniform float in [0, 1)
//   Random::Next         - 64 raw bits
//   SharedRandom         - the process-wide instance the runtime hands out
#pragma once

#include <cstdint>
#include <mutex>

namespace zs::platform {

class Random {
public:
    Random();  // seeded from the clock
    explicit Random(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    void SeedFromClock();
    std::uint64_t SeedValue() const;

    std::int32_t Range(std::int32_t min, std::int32_t max);
    float Value();
    std::uint64_t Next();

private:
    std::uint64_t NextLocked();

    mutable std::mutex lock_;
    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

Random& SharedRandom();

}  // namespace zs::platform
