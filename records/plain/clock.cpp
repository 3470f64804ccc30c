// The machine's local time.
#include "records/plain/clock.hpp"

#include <ctime>

namespace Zelto::Sudoku {

LocalDateTime SystemClock::Now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The tm fields count years from 1900 and months from 0, so March 2021 arrives as 121 and 2.
    return LocalDateTime{Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), local.tm_hour, local.tm_min,
                         local.tm_sec};
}

}  // namespace Zelto::Sudoku
