// The daily-challenge records: one game per calendar day, and the day that is current.
#pragma once

#include <vector>

#include "records/plain/date.hpp"
#include "records/play/play_data.hpp"

namespace Zelto::Sudoku {

// The challenge of one day and the state of its game.
struct DateChallengeData {
    Date challenge_date;
    PlayData playData;  // a fresh game until the day is first played

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("challenge_date", self.challenge_date);
        visit("playData", self.playData);
    }

    friend bool operator==(const DateChallengeData&, const DateChallengeData&) = default;
};

struct ChallengeData {
    // At most one record per date, in the order of creation; records are never removed.
    std::vector<DateChallengeData> challenge_list;
    // The day whose challenge the play screen plays for the difficulty Challenge.
    Date current_chanllenge_date;

    // The record held by the root record.
    static ChallengeData& Instance();

    // The first record of the current day; none when the day has no record.
    DateChallengeData* CurrentChallenge();
    const DateChallengeData* CurrentChallenge() const;
    // Makes `date` current and gives it a record.
    void SetCurrentChallenge(const Date& date);
    // Appends a record with a fresh game for `date` unless one exists.
    void AddChallenge(const Date& date);
    bool ContainsChallenge(const Date& date) const;
    // The days the calendar creates records for, from `today` back: to the first of today's month
    // when the device clock is earlier than the first start, else to the first of the month of
    // the first start. Existing records stay as they are.
    void AddCalendarDays(const Date& today, const Date& first_open_time);

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("challenge_list", self.challenge_list);
        visit("current_chanllenge_date", self.current_chanllenge_date);
    }

    friend bool operator==(const ChallengeData&, const ChallengeData&) = default;
};

}  // namespace Zelto::Sudoku
