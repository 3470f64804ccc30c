// The root record's own operations and the accessors of its nested records.
#include "records/root/game_data.hpp"

#include "records/format/saturating.hpp"

namespace Zelto::Sudoku {

// A record whose first_open_time is already set passes through unchanged, so calling this at each
// start alters only the first.
void GameData::Init(const Clock& clock)
{
    if (first_open_time.IsUnset()) {
        first_open_time = clock.Today();
        has_show_rule = false;
        NewPlayer = true;
    }
}

void GameData::AddPlayCount()
{
    // At the largest 32-bit value the count stays where it is instead of overflowing.
    if (NewPlayer) PlayCount = SaturatingAdd(PlayCount, 1);
}

namespace {

// The caller evaluates the test and builds the path beforehand; a valid value leaves both the
// value and the list as they were.
template <class Value>
void DefaultUnless(bool valid, Value& value, Value fallback, std::string path, std::vector<std::string>& reset)
{
    if (!valid) {
        value = fallback;
        reset.push_back(std::move(path));
    }
}

}  // namespace

void GameData::RepairAfterRead(std::vector<std::string>& reset)
{
    // A default-constructed record supplies the fallbacks, so they follow the member initialisers
    // without being repeated here.
    const GameData fresh;
    DefaultUnless(theme >= Theme::Normal && theme <= Theme::Night, theme, fresh.theme, "theme", reset);
    DefaultUnless(font >= FontType::Small && font <= FontType::Max, font, fresh.font, "font", reset);
    currentPlayData.DropHistoryOfWonGame();
    currentPlayData.RepairAfterRead("currentPlayData", reset);
    const std::string days = "challengeData.challenge_list.";
    for (std::size_t i = 0; i < challengeData.challenge_list.size(); ++i) {
        DateChallengeData& day = challengeData.challenge_list[i];
        // The index names the entry: a bad date in the fourth day is reported as
        // challengeData.challenge_list.3.challenge_date.
        const std::string path = days + std::to_string(i);
        DefaultUnless(day.challenge_date.IsCalendarDay(), day.challenge_date, Date{}, path + ".challenge_date", reset);
        day.playData.DropHistoryOfWonGame();
        day.playData.RepairAfterRead(path + ".playData", reset);
    }
    Date& current = challengeData.current_chanllenge_date;
    // Unlike the date of a list entry, the current date may be unset, so 0-0-0 passes here without
    // being reported.
    DefaultUnless(current.IsUnset() || current.IsCalendarDay(), current, Date{},
                  "challengeData.current_chanllenge_date", reset);
}

// This and the accessors below return references into the one root record, so a change made
// through them is a change to GameData::Instance() itself.
SetData& SetData::Instance() { return GameData::Instance().setData; }

StatisticsData& StatisticsData::Instance() { return GameData::Instance().statisticsData; }

ChallengeData& ChallengeData::Instance() { return GameData::Instance().challengeData; }

RateData& RateData::Instance() { return GameData::Instance().rateData; }

}  // namespace Zelto::Sudoku
