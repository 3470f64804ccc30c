// The daily-challenge records.
#include "records/challenge_data.hpp"

#include <algorithm>

namespace Zelto::Sudoku {
namespace {

// The longest run of days the calendar fills at once; a first start years ago with the device
// clock far ahead must not create millions of records in one go.
constexpr int kMostCalendarDays = 366 * 10;

}  // namespace

DateChallengeData* ChallengeData::CurrentChallenge()
{
    const auto found = std::find_if(challenge_list.begin(), challenge_list.end(), [this](const DateChallengeData& d) {
        return d.challenge_date == current_chanllenge_date;
    });
    return found == challenge_list.end() ? nullptr : &*found;
}

const DateChallengeData* ChallengeData::CurrentChallenge() const
{
    return const_cast<ChallengeData*>(this)->CurrentChallenge();
}

void ChallengeData::SetCurrentChallenge(const Date& date)
{
    current_chanllenge_date = date;
    AddChallenge(date);
}

void ChallengeData::AddChallenge(const Date& date)
{
    if (!ContainsChallenge(date)) challenge_list.push_back(DateChallengeData{date, PlayData{}});
}

bool ChallengeData::ContainsChallenge(const Date& date) const
{
    return std::any_of(challenge_list.begin(), challenge_list.end(),
                       [&date](const DateChallengeData& d) { return d.challenge_date == date; });
}

void ChallengeData::AddCalendarDays(const Date& today, const Date& first_open_time)
{
    Date first = Date(today.year, today.month, 1);
    if (!(today < first_open_time)) {
        first = Date(first_open_time.year, first_open_time.month, 1);
        AddChallenge(first);
    }
    const int days = std::min(today - first, kMostCalendarDays);
    for (int back = 0; back <= days; ++back) AddChallenge(AddDays(today, -back));
}

}  // namespace Zelto::Sudoku
