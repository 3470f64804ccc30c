// Which lesson the next tip break explains. Kept under a key of its own beside the root record
// (whose form stays as it is), so that the lessons go round across runs of the game: a player who
// opens the game for one break a day still sees every lesson before any comes again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/format/base_data.hpp"

namespace Zelto::Sudoku {

struct TipData : BaseData<TipData> {
    static constexpr const char* kClassName = "TipData";

    TipData() = default;

    std::int32_t next_lesson = 0;  // counts the breaks shown; the lesson is this modulo their number

    // Any stored count is a lesson: nothing to set right.
    void RepairAfterRead(std::vector<std::string>& /*reset*/) {}

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("next_lesson", self.next_lesson);
    }

    friend bool operator==(const TipData&, const TipData&) = default;
};

}  // namespace Zelto::Sudoku
