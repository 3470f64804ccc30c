// The solving techniques a tip break explains, each on a small 9x9 board that shows it at work.
//
//   TipLesson        - the title and text keys, the givens, the cell it solves with its answer, and the
//                      givens that decide it (drawn emphasised) beside the unit it reads (drawn tinted)
//   TipLessons       - every lesson, in the order the breaks take them
//   NextTipLesson    - the lesson of the next break (each break the next one, round the list, and
//                      on from where the last run stopped: records/tip_data.hpp)
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Zelto::Sudoku {

struct TipCell {
    int row = 0;
    int col = 0;
    friend bool operator==(const TipCell&, const TipCell&) = default;
};

struct TipLesson {
    std::string_view title_key;
    std::string_view text_key;
    std::string_view givens;  // 81 characters, row by row: '1'-'9' a given, '.' empty
    TipCell target;
    int answer = 0;
    std::vector<TipCell> deciding;  // the givens that leave only the answer
    std::vector<TipCell> tinted;    // the unit or lines the lesson reads

    int GivenAt(int row, int col) const;
    bool Decides(int row, int col) const;
    bool Tinted(int row, int col) const;
};

const std::vector<TipLesson>& TipLessons();
const TipLesson& NextTipLesson();

}  // namespace Zelto::Sudoku
