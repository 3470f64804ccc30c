// PartPoint names, in slot order.
#include "gameui/part_point.hpp"

#include <array>

namespace Zelto::Sudoku {

namespace {

// The position in this array is the slot's number, so the order must follow the enum: "TitleColor"
// at index 2 is slot 2. A list shorter than kPartPointCount would still compile and leave empty
// names at the end.
constexpr std::array<std::string_view, kPartPointCount> kNames = {
    "Normal",
    "SmallSetting",
    "TitleColor",
    "BackColor",
    "TitleLabelColor",
    "ButtonBack",
    "HomeChallenge",
    "ImageButtonColor",
    "ChallengeTopback",
    "ChallengeLabel",
    "StatiscItemBack",
    "StatiscItemLabel",
    "HomeBottomColor",
    "SudoBack",
    "SudoCurrent",
    "SudoNumber",
    "SudoNote",
    "SudoHint",
    "SudoRepeat",
    "PauseLabelBack",
    "FailedBack",
    "SmallButtonColor",
    "PopBackColor",
    "PauseContentColor",
    "SettingTitleColor",
    "SettingContentColor",
    "SuccessBack",
    "LineColor",
    "PlaySudoColor",
};

}  // namespace

// The enum can carry any 32-bit number, so both bounds are tested before it becomes an index; -1
// and 29 give "Unknown".
std::string_view PartPointName(PartPoint point)
{
    const auto index = static_cast<std::int32_t>(point);
    return index >= 0 && index < kPartPointCount ? kNames[static_cast<std::size_t>(index)] : "Unknown";
}

// Compares whole names with exact case: "titlecolor" finds none.
std::optional<PartPoint> PartPointFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<PartPoint>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Zelto::Sudoku
