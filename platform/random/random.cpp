// Random: xoshiro256** with its own bounded draw, so a seed gives the same game on every library.
#include "platform/random/random.hpp"

#include <chrono>

namespace zs::platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random() { SeedFromClock(); }

void Random::Seed(std::uint64_t seed)
{
    std::lock_guard lock(lock_);
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& word : state_) {
        word = SplitMix(x);
    }
}

void Random::SeedFromClock()
{
    const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
    const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint64_t>(steady) * 0x9e3779b97f4a7c15ull ^ static_cast<std::uint64_t>(wall));
}

std::uint64_t Random::SeedValue() const
{
    std::lock_guard lock(lock_);
    return seed_;
}

std::uint64_t Random::NextLocked()
{
    const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

std::uint64_t Random::Next()
{
    std::lock_guard lock(lock_);
    return NextLocked();
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max)
{
    if (max <= min) {
        return min;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection of the short last bucket keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::lock_guard lock(lock_);
    std::uint64_t draw;
    do {
        draw = NextLocked();
    } while (draw >= limit);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Value()
{
    // The top 24 bits fill a float's mantissa exactly, so 1.0 can never come out.
    return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f);
}

Random& SharedRandom()
{
    static Random shared;
    return shared;
}

}  // namespace zs::platform
