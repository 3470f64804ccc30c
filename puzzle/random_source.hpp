// The random draws of the puzzle engine, from one source the caller owns and may seed.
#pragma once

#include <cstdint>

namespace Zelto::Sudoku {

// What the engine draws: a uniform integer in [0, k) and a non-negative 32-bit integer.
// The caller injects the source, so a seed reproduces every board made from it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::int32_t Range(std::int32_t k) = 0;  // uniform in [0, k); 0 when k <= 0
    virtual std::int32_t Next() = 0;                 // uniform in [0, 2^31 - 1)
};

// A small, fast generator (xoshiro128**) seeded through splitmix64.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    std::int32_t Range(std::int32_t k) override;
    std::int32_t Next() override;
    std::uint32_t NextBits();

private:
    std::uint32_t s_[4];
};

// Seed of job `index` of a run seeded with `seed`: independent streams, same result on any thread.
std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t index);

}  // namespace Zelto::Sudoku
