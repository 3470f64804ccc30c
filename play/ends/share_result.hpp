// The result of a won game as a short text to share, and Ctrl+C / the share button copying it.
//
//   ResultFacts        - what the text tells: a daily challenge's day or the difficulty's name,
//                        time, score, mistakes and hints (nothing about the player)
//   ShareText          - "<product> — <Daily Challenge, December 22 | Medium>\n<Share_Figures>"
//   FactsOf            - the facts of a finished game record
//   CopyResult         - puts the text of PlayData::Instance() on the clipboard and says so
#pragma once

#include <optional>
#include <string>

#include "records/plain/date.hpp"
#include "records/play/play_data.hpp"

namespace Zelto::Sudoku {

struct ResultFacts {
    std::optional<Date> challenge_day;  // set for a daily challenge
    SudoDifficulty difficulty = SudoDifficulty::Easy;
    float seconds = 0;
    int score = 0;
    int mistakes = 0;
    int hints = 0;
};

ResultFacts FactsOf(const PlayData& play, const Date& challenge_day);
std::string ShareText(const ResultFacts& facts);
void CopyResult();

}  // namespace Zelto::Sudoku
