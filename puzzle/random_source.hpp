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

    std::int32_t Range(std::int32_t k) override
    {
        if (k <= 0) return 0;
        // Multiply-shift maps 32 random bits onto [0, k) without a division.
        return static_cast<std::int32_t>((static_cast<std::uint64_t>(NextBits()) * static_cast<std::uint32_t>(k)) >>
                                         32);
    }

    std::int32_t Next() override { return Range(0x7FFFFFFF); }

    std::uint32_t NextBits()
    {
        const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
        const std::uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 11);
        return result;
    }

private:
    static constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t s_[4];
};

// Seed of job `index` of a run seeded with `seed`: independent streams, same result on any thread.
std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t index);

}  // namespace Zelto::Sudoku
