// The statistics record and its week.
#include "records/statistics_data.hpp"

#include <algorithm>

namespace Zelto::Sudoku {
namespace {

constexpr int kMonday = 1;
constexpr int kWeekDays = 7;

// The Monday on or before `today`.
Date MondayOf(const Date& today) { return AddDays(today, -((DayOfWeek(today) - kMonday + kWeekDays) % kWeekDays)); }

}  // namespace

DifficultyStatisc& StatisticsData::GetStatisc(SudoDifficulty difficulty)
{
    const auto found = std::find_if(statiscs.begin(), statiscs.end(),
                                    [difficulty](const DifficultyStatisc& s) { return s.difficulty == difficulty; });
    if (found != statiscs.end()) return *found;
    return statiscs.emplace_back(difficulty);
}

void StatisticsData::ResetStatisc(SudoDifficulty difficulty)
{
    std::erase_if(statiscs, [difficulty](const DifficultyStatisc& s) { return s.difficulty == difficulty; });
    statiscs.emplace_back(difficulty);
}

void StatisticsData::AddDifficulty(SudoDifficulty difficulty) { difficulties.push_back(difficulty); }

void StatisticsData::RemoveDifficulty(SudoDifficulty difficulty) { std::erase(difficulties, difficulty); }

bool StatisticsData::ReduceDifficulty(SudoDifficulty difficulty) const
{
    return std::count(difficulties.begin(), difficulties.end(), difficulty) > 2;
}

void StatisticsData::ResetWeek(const Clock& clock)
{
    const Date today = clock.Today();
    if (WeekData.IsUnset()) {
        WeekData = MondayOf(today);
        return;
    }
    // The time of day only adds less than a day to whole days, so seven calendar days between the
    // dates is the same as seven days from the stored Monday's midnight to now.
    if (today - WeekData < kWeekDays) return;
    for (DifficultyStatisc& entry : statiscs) entry.ResetWeekData();
    WeekData = MondayOf(today);
}

}  // namespace Zelto::Sudoku
