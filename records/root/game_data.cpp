// The root record's own operations and the accessors of its nested records.
#include "records/root/game_data.hpp"

#include "records/format/saturating.hpp"

namespace Zelto::Sudoku {

void GameData::Init(const Clock& clock) {
    // The date doubles as the first-start mark: once it is set, later calls change nothing, so
    // has_show_rule and NewPlayer keep their stored values.
    if (first_open_time.IsUnset()) {
        first_open_time = clock.Today();
        has_show_rule = false;
        NewPlayer = true;
    }
}

void GameData::AddPlayCount() {
    if (NewPlayer) PlayCount = SaturatingAdd(PlayCount, 1);
}

int GameData::RepairAfterRead() {
    // The two calls act on different states, Success here and Playing or Pause below, so their
    // order does not affect the result.
    currentPlayData.DropHistoryOfWonGame();
    int repaired = currentPlayData.RepairIfBroken() ? 1 : 0;
    for (DateChallengeData& day : challengeData.challenge_list) {
        day.playData.DropHistoryOfWonGame();
        repaired += day.playData.RepairIfBroken() ? 1 : 0;
    }
    return repaired;
}

// Hands out a part of the root record itself, so changes through the reference are changes to that
// record.
SetData& SetData::Instance() { return GameData::Instance().setData; }

StatisticsData& StatisticsData::Instance() { return GameData::Instance().statisticsData; }

ChallengeData& ChallengeData::Instance() { return GameData::Instance().challengeData; }

RateData& RateData::Instance() { return GameData::Instance().rateData; }

}  // namespace Zelto::Sudoku
