// One page of the daily-challenge calendar: a month of day cells, each open, chosen, won or not yet available.
//
//   DayState         - None (no record: not yet available), Show (open), Current (chosen, open),
//                      Complete (won), CurrentComplete (chosen, won)
//   Day              - one cell: its date, its element and its state
//     SetNumber      - both day labels get the day of the month
//     SetButton      - a tap on the cell chooses an open or won day; other taps do nothing
//     SetState       - switches the cell's marks; an animated choice pops the "Current" mark
//   Month            - the page component (a UIPageItem on the page element)
//     Init           - lays the month out from Sunday, gives each day its plain state and picks
//                      the page's chosen day; appends the page's trophy stamp to `ani`
//     SetCurrentDay  - taps the day of a date, if the page has it
//     TrophyCount    - the won days of the page
//   kDayMarks        - the child names a cell carries, one per mark
//
// A cell is the page element's direct child with a button and the children "NormalText",
// "CurrentText", "NotFinish", "Current", "Finish" and "FinishCurrent"; its marks switch only when it
// holds all six. An optional child "Today" marks the current date.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "records/plain/date.hpp"
#include "scenes/ui_page_item.hpp"

namespace Zelto::Sudoku {

enum class DayState : std::int32_t { None = 0, Show = 1, Current = 2, Complete = 3, CurrentComplete = 4 };

inline constexpr std::array<std::string_view, 6> kDayMarks = {"NormalText",  "NotFinish", "Current",
                                                              "CurrentText", "Finish",    "FinishCurrent"};

struct Day {
    Date date;
    zs::platform::Element* dayTF = nullptr;
    DayState state = DayState::None;

    void SetNumber() const;
    void SetButton(std::function<void()> callback);
    void SetState(DayState day_state, bool do_ani);
};

class Month : public GameFrame::UIs::UIPageItem {
public:
    // The seconds the chosen mark takes to grow and shrink back, and the stamp's flight.
    static constexpr float kPopSeconds = 0.1F;
    static constexpr float kStampSeconds = 0.5F;

    Month() = default;
    Month(const Month& other) : UIPageItem(other) {}

    void Init(const Date& date, std::function<void(Day&)> callback, const Date& current_choice,
              std::function<void()>& ani);
    bool SetCurrentDay(const Date& current_date);
    int TrophyCount() const;

    std::vector<Day> days;
    std::int32_t year = 0;
    std::int32_t month = 0;
    Day* current_day = nullptr;

private:
    void Choose(Day& day);
    void FlyStamp();
};

// The state a day shows when it is not chosen: None without a record, Complete when won, else Show.
DayState PlainDayState(const Date& date);

}  // namespace Zelto::Sudoku
