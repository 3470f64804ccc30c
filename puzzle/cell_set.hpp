// A set of up to 81 cells as two 64-bit words (bit i = cell index i, reading order).
#pragma once

#include <bit>
#include <cstdint>

namespace Zelto::Sudoku {

struct CellSet {
    std::uint64_t low = 0;   // cells 0..63
    std::uint64_t high = 0;  // cells 64..80

    void Add(int cell) { (cell < 64 ? low : high) |= std::uint64_t{1} << (cell & 63); }
    void Remove(int cell) { (cell < 64 ? low : high) &= ~(std::uint64_t{1} << (cell & 63)); }
    bool Empty() const { return (low | high) == 0; }
    // The lowest cell of the set; -1 when it is empty.
    int First() const { return low ? std::countr_zero(low) : high ? 64 + std::countr_zero(high) : -1; }
    // Removes and returns the lowest cell; the set must not be empty.
    int TakeFirst() {
        const int cell = First();
        Remove(cell);
        return cell;
    }

    friend CellSet operator&(const CellSet& a, const CellSet& b) { return {a.low & b.low, a.high & b.high}; }
};

}  // namespace Zelto::Sudoku
