// k-subsets of a small list, visited in lexicographic order.
#pragma once

#include <array>

namespace Zelto::Sudoku::Techniques {

// Calls fn(chosen) for every `k`-subset (k <= 4) of the indexes 0..m-1, where chosen[0..k-1]
// ascend, until fn returns true. Whether one did.
template <typename Fn>
bool AnyCombination(int m, int k, Fn&& fn)
{
    if (k < 1 || k > 4 || k > m) return false;
    std::array<int, 4> chosen{};
    for (int i = 0; i < k; ++i) chosen[static_cast<std::size_t>(i)] = i;
    while (true) {
        if (fn(chosen)) return true;
        int i = k - 1;
        while (i >= 0 && chosen[static_cast<std::size_t>(i)] == m - k + i) --i;
        if (i < 0) return false;
        ++chosen[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            chosen[static_cast<std::size_t>(j)] = chosen[static_cast<std::size_t>(j - 1)] + 1;
    }
}

}  // namespace Zelto::Sudoku::Techniques
