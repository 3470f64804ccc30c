// PartPoint: the named colour slots that every screen paints from, and their names for files and messages.
//
//   PartPoint          - the 29 slots, Normal 0 ... PlaySudoColor 28
//   kPartPointCount    - how many slots there are
//   PartPointName      - the slot's name ("TitleColor"); "Unknown" outside the table
//   PartPointFromName  - the slot of a name, or none
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zelto::Sudoku {

enum class PartPoint : std::int32_t {
    Normal = 0,
    SmallSetting = 1,
    TitleColor = 2,
    BackColor = 3,
    TitleLabelColor = 4,
    ButtonBack = 5,
    HomeChallenge = 6,
    ImageButtonColor = 7,
    ChallengeTopback = 8,
    ChallengeLabel = 9,
    StatiscItemBack = 10,
    StatiscItemLabel = 11,
    HomeBottomColor = 12,
    SudoBack = 13,
    SudoCurrent = 14,
    SudoNumber = 15,
    SudoNote = 16,
    SudoHint = 17,
    SudoRepeat = 18,
    PauseLabelBack = 19,
    FailedBack = 20,
    SmallButtonColor = 21,
    PopBackColor = 22,
    PauseContentColor = 23,
    SettingTitleColor = 24,
    SettingContentColor = 25,
    SuccessBack = 26,
    LineColor = 27,
    PlaySudoColor = 28,
};

inline constexpr int kPartPointCount = 29;

std::string_view PartPointName(PartPoint point);
std::optional<PartPoint> PartPointFromName(std::string_view name);

}  // namespace Zelto::Sudoku
