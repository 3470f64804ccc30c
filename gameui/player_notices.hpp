// Notices for the player raised by the screens and the play (a puzzle set that could not deal):
// queued here and shown by the app in a message box over the next settled screen.
//
//   PostPlayerNotice - queues a notice; one with a text already posted in this run is dropped,
//                      so the player hears of a fault once, not at every game
//   TakePlayerNotice - the oldest queued notice, removed from the queue; none when it is empty
//   ForgetPlayerNotices - empties the queue and what was told: a new run of the app starts here
#pragma once

#include <optional>
#include <string>

namespace Zelto::Sudoku {

struct PlayerNotice {
    std::string title_key;  // the localization key of the box's title
    std::string text;       // already in the player's language
};

void PostPlayerNotice(PlayerNotice notice);
std::optional<PlayerNotice> TakePlayerNotice();
void ForgetPlayerNotices();

}  // namespace Zelto::Sudoku
