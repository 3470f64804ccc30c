// The rating prompt's memory: when it was shown, how often, the wins counted and the answer.
#pragma once

#include <cstdint>

#include "records/plain/clock.hpp"
#include "records/plain/date.hpp"

namespace Zelto::Sudoku {

struct RateData {
    Date RateTime;                 // day the prompt was last shown; 0-0-0 when never
    std::int32_t SuccessTime = 0;  // won games counted
    bool HasRate = false;          // the player went to the store's rating page: never ask again
    std::int32_t RateCount = 0;    // times shown

    // The record held by the root record.
    static RateData& Instance();

    // Whether to ask after the win just counted: at the third win, then at the first win three or
    // more days after the last showing, three showings at most, never after a rating.
    bool NeedShowRateScene(const Clock& clock) const;
    // Records a showing today.
    void SetRateTime(const Clock& clock);
    // Counts a won game.
    void AddSuccess();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("RateTime", self.RateTime);
        visit("SuccessTime", self.SuccessTime);
        visit("HasRate", self.HasRate);
        visit("RateCount", self.RateCount);
    }

    friend bool operator==(const RateData&, const RateData&) = default;
};

}  // namespace Zelto::Sudoku
