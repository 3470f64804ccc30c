// The root record: every player record, stored as one JSON text under "Zelto_GameData_Key".
//
//   GameData            the root record (settings, free game, statistics, challenges, rating)
//   GameData::Init      completes the record at start-up (first start: date, tutorial, new player)
//   GameData::AddPlayCount  counts a game started or restarted by a new player
//   GameData::RepairAfterRead  sets back stored games that cannot be continued, trims won ones
#pragma once

#include <cstdint>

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

    Date first_open_time;                 // local date of the first start; 0-0-0 until then
    PlayData currentPlayData;             // the free game
    StatisticsData statisticsData;
    SetData setData;
    Theme theme = Theme::Normal;          // any stored value is kept; PaletteTheme() paints it
    FontType font = FontType::Normal;     // any stored value is kept; SizeRow() sizes it
    ChallengeData challengeData;
    SudoDifficulty last_difficulty{};     // difficulty of the game opened last; 0 before any
    RateData rateData;
    bool has_show_rule = true;            // false only from a first start's Init to the tutorial
    bool NewPlayer = false;               // created by a first start of this version; never reset
    std::int32_t PlayCount = 0;           // games started or restarted while NewPlayer

    // A first start (no first_open_time yet) sets today's date, asks for the tutorial and marks
    // the new player.
    void Init(const Clock& clock);
    void AddPlayCount();
    // Games that would be continued on a board that is not complete are set back to be dealt
    // anew (the free game and each day's challenge); the number of games set back. Won games
    // stored with their undo history by earlier versions drop it (not counted: nothing is lost).
    int RepairAfterRead();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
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

    friend bool operator==(const GameData& a, const GameData& b) {
        return RecordToJson(a) == RecordToJson(b);
    }
};

}  // namespace Zelto::Sudoku
