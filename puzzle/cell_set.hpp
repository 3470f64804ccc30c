// A set of up to 81 cells as two 64-bit words (bit i = cell index i, reading order).
#pragma once

#include <bit>
#include <cstdint>

namespace Zelto::Sudoku {

struct CellSet {
    std::uint64_t words[2] = {0, 0};  // cells 0..63, then 64..80

    void Add(int cell) { words[cell >> 6] |= std::uint64_t{1} << (cell & 63); }
    void Remove(int cell) { words[cell >> 6] &= ~(std::uint64_t{1} << (cell & 63)); }
    bool Has(int cell) const { return (words[cell >> 6] >> (cell & 63)) & 1u; }
    bool Empty() const { return (words[0] | words[1]) == 0; }
    int Count() const { return CountWord(words[0]) + CountWord(words[1]); }
    // The lowest cell of the set; -1 when it is empty.
    int First() const
    {
        return words[0] ? std::countr_zero(words[0]) : words[1] ? 64 + std::countr_zero(words[1]) : -1;
    }
    // Removes and returns the lowest cell; the set must not be empty.
    int TakeFirst()
    {
        const int cell = First();
        Remove(cell);
        return cell;
    }

    // Bit count without a population-count instruction, which the target may lack.
    static constexpr int CountWord(std::uint64_t x)
    {
        x = x - ((x >> 1) & 0x5555555555555555ull);
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return static_cast<int>((x * 0x0101010101010101ull) >> 56);
    }

    friend CellSet operator&(const CellSet& a, const CellSet& b)
    {
        return {{a.words[0] & b.words[0], a.words[1] & b.words[1]}};
    }
    friend CellSet operator|(const CellSet& a, const CellSet& b)
    {
        return {{a.words[0] | b.words[0], a.words[1] | b.words[1]}};
    }
    // The cells of `a` that are not in `b`.
    friend CellSet Without(const CellSet& a, const CellSet& b)
    {
        return {{a.words[0] & ~b.words[0], a.words[1] & ~b.words[1]}};
    }
};

}  // namespace Zelto::Sudoku
