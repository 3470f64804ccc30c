// The statistics record: one entry per difficulty, the memory of games left unfinished, the week.
#pragma once

#include <vector>

#include "records/difficulty_statisc.hpp"
#include "records/plain/clock.hpp"
#include "records/plain/date.hpp"

namespace Zelto::Sudoku {

struct StatisticsData {
    // One element per game of that difficulty left unfinished since the last win of it.
    std::vector<SudoDifficulty> difficulties;
    // At most one entry per difficulty, in the order first needed.
    std::vector<DifficultyStatisc> statiscs;
    // The Monday the current statistics week began; 0-0-0 when not yet set.
    Date WeekData;

    // The record held by the root record.
    static StatisticsData& Instance();

    // The entry of `difficulty`, appended with zero counters when there is none.
    DifficultyStatisc& GetStatisc(SudoDifficulty difficulty);
    // Replaces the entry of `difficulty` by a fresh one at the end of the list.
    void ResetStatisc(SudoDifficulty difficulty);
    void AddDifficulty(SudoDifficulty difficulty);
    // Removes every element equal to `difficulty`.
    void RemoveDifficulty(SudoDifficulty difficulty);
    // True when `difficulty` was left unfinished three times or more since its last win.
    bool ReduceDifficulty(SudoDifficulty difficulty) const;
    // Starts a new week (Monday 00:00 local time) when the stored one is over; run once per start.
    void ResetWeek(const Clock& clock);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("difficulties", self.difficulties);
        visit("statiscs", self.statiscs);
        visit("WeekData", self.WeekData);
    }

    friend bool operator==(const StatisticsData&, const StatisticsData&) = default;
};

}  // namespace Zelto::Sudoku
