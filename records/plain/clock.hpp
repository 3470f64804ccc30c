// The local date and time the records need, behind an interface that tests replace.
#pragma once

#include <cstdint>

#include "records/plain/date.hpp"

namespace Zelto::Sudoku {

// A local date and time of day.
struct LocalDateTime {
    Date date;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
};

// The source of "now" for the statistics week, the first start and the rating prompt.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
    // Today's local date.
    Date Today() const { return Now().date; }
};

// The machine's local time.
class SystemClock final : public Clock {
public:
    LocalDateTime Now() const override;
};

// A clock that says what it was told; for tests and deterministic headless runs.
class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalDateTime now) : now_(now) {}
    explicit FixedClock(Date today) : now_{today} {}
    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime now) { now_ = now; }

private:
    LocalDateTime now_;
};

}  // namespace Zelto::Sudoku
