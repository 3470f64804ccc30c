// When the rating prompt asks.
#include "records/rate_data.hpp"

#include "records/format/saturating.hpp"

namespace Zelto::Sudoku {

bool RateData::NeedShowRateScene(const Clock& clock) const
{
    if (HasRate || RateCount > 2) return false;
    // Tested before subtracting, since the gap from 0-0-0 would pass at once.
    if (RateTime.IsUnset()) return SuccessTime > 2;
    // Shown on the 10th, it waits through the 12th and asks from the 13th.
    return clock.Today() - RateTime > 2;
}

void RateData::SetRateTime(const Clock& clock)
{
    RateTime = clock.Today();
    RateCount = SaturatingAdd(RateCount, 1);
}

void RateData::AddSuccess() { SuccessTime = SaturatingAdd(SuccessTime, 1); }

}  // namespace Zelto::Sudoku
