// The root record: every player record, stored as one JSON text under "Zelto_GameData_Key".
//
//   GameData            the root record (settings, free game, statistics, challenges, rating)
//   GameData::Init      completes the record at start-up (first start: date, tutorial, new player)
//   GameData::AddPlayCount  counts a game started or restarted by a new player
//   GameData::RepairAfterRead  sets right what a stored record can never hold, trims won games
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/challenge_data.hpp"
#include "records/format/base_data.hpp"
#include "records/plain/clock.hpp"
#include "records/plain/date.hpp"
#include "records/plain/set_data.hpp"
#include "records/plain/theme_choice.hpp"
#include "records/play/play_data.hpp"
#include "records/rate_data.hpp"
#include "records/statistics_data.hpp"

namespace Zelto::Sudoku {

// The nested records always exist: a stored text that lacks one reads it with its defaults,
// which is what completing it at start-up would give.
struct GameData : BaseData<GameData> {
    static constexpr const char* kClassName = "GameData";

    GameData() = default;

    Date first_open_time;      // local date of the first start; 0-0-0 until then
    PlayData currentPlayData;  // the free game
    StatisticsData statisticsData;
    SetData setData;
    Theme theme = Theme::Normal;
    FontType font = FontType::Normal;
    ChallengeData challengeData;
    SudoDifficulty last_difficulty{};  // difficulty of the game opened last; 0 before any
    RateData rateData;
    bool has_show_rule = true;   // false only from a first start's Init to the tutorial
    bool NewPlayer = false;      // created by a first start of this version; never reset
    std::int32_t PlayCount = 0;  // games started or restarted while NewPlayer

    // A first start (no first_open_time yet) sets today's date, asks for the tutorial and marks
    // the new player.
    void Init(const Clock& clock);
    void AddPlayCount();
    // What no version of the game writes takes its default, and its path is listed in `reset`:
    // a theme or font size the game does not have, a challenge date that is no calendar day, and
    // what PlayData::RepairAfterRead finds in the free game and in each day's game. Won games
    // stored with their undo history by earlier versions drop it (not listed: nothing is lost).
    void RepairAfterRead(std::vector<std::string>& reset);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("first_open_time", self.first_open_time);
        visit("currentPlayData", self.currentPlayData);
        visit("statisticsData", self.statisticsData);
        visit("setData", self.setData);
        visit("theme", self.theme);
        visit("font", self.font);
        visit("challengeData", self.challengeData);
        visit("last_difficulty", self.last_difficulty);
        visit("rateData", self.rateData);
        visit("has_show_rule", self.has_show_rule);
        visit("NewPlayer", self.NewPlayer);
        visit("PlayCount", self.PlayCount);
    }

    friend bool operator==(const GameData& a, const GameData& b) { return RecordToJson(a) == RecordToJson(b); }
};

}  // namespace Zelto::Sudoku
