/*
 * Digests a set's text into 64 bits, then hands that digest and the packed date to DeriveSeed.
 */
#include "puzzle/daily_seed.hpp"

#include "puzzle/random_source.hpp"

namespace Zelto::Sudoku {

std::uint64_t SetVersion(std::string_view set_text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : set_text) {
        // Without the cast, a negative char would sign-extend and flip the upper 56 bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t DailySeed(int year, int month, int day, std::uint64_t set_version)
{
    // Decimal packing keeps valid dates distinct: 2024, 3, 7 gives 20240307.
    const auto date = static_cast<std::uint64_t>(year) * 10000u + static_cast<std::uint64_t>(month) * 100u +
                      static_cast<std::uint64_t>(day);
    return DeriveSeed(set_version, date);
}

}  // namespace Zelto::Sudoku
