// The seeded generator: xoshiro128** state filled by splitmix64.
#include "puzzle/random_source.hpp"

namespace Zelto::Sudoku {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    const std::uint64_t a = SplitMix(seed);
    const std::uint64_t b = SplitMix(seed);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32) | 1u;  // never the all-zero state
}

std::uint32_t SeededRandom::NextBits() {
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

std::int32_t SeededRandom::Range(std::int32_t k) {
    if (k <= 0) return 0;
    // Multiply-shift maps 32 random bits onto [0, k) without a division.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(NextBits()) * static_cast<std::uint32_t>(k)) >> 32);
}

std::int32_t SeededRandom::Next() { return Range(0x7FFFFFFF); }

std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t x = seed ^ (index * 0xD1B54A32D192ED03ull);
    return SplitMix(x);
}

}  // namespace Zelto::Sudoku
