// The seeded generator: xoshiro128** state filled by splitmix64.
#include "puzzle/random_source.hpp"

namespace Zelto::Sudoku {
namespace {

// Spreads one 64-bit seed over the generator's four state words and derives a separate seed for
// each numbered job. SplitMix advances its argument as well as returning a mixed value, which is
// why the constructor's two calls on the same seed give different words.
std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    const std::uint64_t a = SplitMix(seed);
    const std::uint64_t b = SplitMix(seed);
    s_[0] = static_cast<std::uint32_t>(a);
    s_[1] = static_cast<std::uint32_t>(a >> 32);
    s_[2] = static_cast<std::uint32_t>(b);
    s_[3] = static_cast<std::uint32_t>(b >> 32) | 1u;  // never the all-zero state
}

std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t index)
{
    std::uint64_t x = seed ^ (index * 0xD1B54A32D192ED03ull);
    return SplitMix(x);
}

}  // namespace Zelto::Sudoku
