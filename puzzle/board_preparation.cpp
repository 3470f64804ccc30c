// Cells are revealed from per-block pools so that the revealed cells spread over the board:
// a block with fewer than two empty cells leaves the draw, which keeps at least one hole in
// every block that had two or more.
#include "puzzle/board_preparation.hpp"

#include <array>
#include <utility>

#include "puzzle/board_transform.hpp"
#include "puzzle/puzzle_log.hpp"

namespace Zelto::Sudoku {
namespace {

struct CellRecord {
    std::int8_t row = 0;
    std::int8_t col = 0;
    std::int32_t value = 0;
    bool kept_empty = false;  // its reveal would drop the puzzle below its band: never drawn again
};

struct BlockPool {
    std::array<CellRecord, kMaxSide> records{};
    int size = 0;
};

class Revealer {
public:
    Revealer(const BoardShape& shape, std::optional<Band> band, const EasierThanBand& easier_than, RandomSource& random,
             Grid& puzzle, const Grid& answer)
        : shape_(shape), band_(easier_than ? band : std::nullopt), easier_than_(easier_than), random_(random),
          puzzle_(puzzle), answer_(answer)
    {}

    int Run(int holes)
    {
        const int n = shape_.number;
        int empty = 0;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                BlockPool& pool = pools_[static_cast<std::size_t>(shape_.BlockOf(r, c))];
                pool.records[static_cast<std::size_t>(pool.size++)] = {static_cast<std::int8_t>(r),
                                                                       static_cast<std::int8_t>(c), puzzle_.At(r, c)};
                empty += puzzle_.At(r, c) == 0;
            }
        }
        for (int p = 0; p < n; ++p) order_[static_cast<std::size_t>(p)] = p;
        left_ = n;
        while (empty > holes && left_ > 0) {
            if (RevealOne()) --empty;
        }
        return empty;
    }

private:
    const BoardShape& shape_;
    std::optional<Band> band_;
    const EasierThanBand& easier_than_;
    RandomSource& random_;
    Grid& puzzle_;
    const Grid& answer_;
    std::array<BlockPool, kMaxSide> pools_{};
    std::array<int, kMaxSide> order_{};  // the pools still in the draw, in their first order
    int left_ = 0;

    void DropPool(int drawn)
    {
        for (int k = drawn; k + 1 < left_; ++k)
            order_[static_cast<std::size_t>(k)] = order_[static_cast<std::size_t>(k + 1)];
        --left_;
    }

    bool RevealOne()
    {
        const int drawn = random_.Range(left_);
        BlockPool& pool = pools_[static_cast<std::size_t>(order_[static_cast<std::size_t>(drawn)])];
        std::array<CellRecord*, kMaxSide> open{};
        int empties = 0;
        int count = 0;
        for (int k = 0; k < pool.size; ++k) {
            CellRecord& record = pool.records[static_cast<std::size_t>(k)];
            if (record.value != 0) continue;
            ++empties;
            if (!record.kept_empty) open[static_cast<std::size_t>(count++)] = &record;
        }
        if (empties < 2 || count == 0) {
            DropPool(drawn);
            return false;
        }
        CellRecord& record = *open[static_cast<std::size_t>(random_.Range(count))];
        const std::int32_t value = answer_.At(record.row, record.col);
        puzzle_.At(record.row, record.col) = value;
        // A reveal only ever makes a puzzle easier, so a cell whose reveal drops the puzzle below
        // its band now would drop it after any later reveal too. A puzzle above its band is
        // revealed toward it.
        if (band_ && easier_than_(puzzle_, *band_)) {
            puzzle_.At(record.row, record.col) = 0;
            record.kept_empty = true;
            return false;
        }
        record.value = value;
        if (left_ <= 1) PuzzleLog("SUDOKU____148");
        return true;
    }
};

// Empties one random cell of every row (then every column) that has no empty cell.
void OpenFullLines(Grid& resource, RandomSource& random)
{
    const int n = resource.side;
    for (int r = 0; r < n; ++r) {
        bool full = true;
        for (int c = 0; c < n; ++c) full = full && resource.At(r, c) != 0;
        if (full) resource.At(r, random.Range(n)) = 0;
    }
    for (int c = 0; c < n; ++c) {
        bool full = true;
        for (int r = 0; r < n; ++r) full = full && resource.At(r, c) != 0;
        if (full) resource.At(random.Range(n), c) = 0;
    }
}

}  // namespace

DealRules DealRulesFor(SudoDifficulty difficulty, EasierThanBand easier_than)
{
    if (SideOf(difficulty) != 9) return {};
    return {BandOf(difficulty), std::move(easier_than), true};
}

int RevealAnswers(Grid& puzzle, const Grid& answer, const BoardShape& shape, int holes, std::optional<Band> band,
                  const EasierThanBand& easier_than, RandomSource& random)
{
    return Revealer(shape, band, easier_than, random, puzzle, answer).Run(holes);
}

bool PrepareBoard(const SudoData& data, const SudoInfo& info, RandomSource& random, Grid& resource_table,
                  Grid& right_table, const DealRules& rules, int* revealed_to)
{
    const auto size = static_cast<std::size_t>(info.number * info.number);
    if (data.ResourceTable.size() != size || data.RightTable.size() != size) return false;
    auto resource = data.GetResource(info.number);
    auto right = data.GetRight(info.number);
    if (!resource || !right) return false;
    if (rules.transform && info.number == 9) {
        const BoardTransform transform = RandomTransform(random);
        *resource = ApplyTransform(transform, *resource);
        *right = ApplyTransform(transform, *right);
    }
    const int empty = RevealAnswers(*resource, *right, info.Shape(), info.holes, rules.band, rules.easier_than, random);
    if (revealed_to) *revealed_to = empty;
    OpenFullLines(*resource, random);
    resource_table = *resource;
    right_table = *right;
    return true;
}

}  // namespace Zelto::Sudoku
