// The settings record: the board aids, sound, screen sleep and the mistake limit.
//
//   SetData            the settings, in stored order, with their defaults
//   SetData::Instance  the settings of the root record
#pragma once

namespace Zelto::Sudoku {

// Settings, in stored order. Read them at the moment of use; nothing caches them.
struct SetData {
    bool show_message = false;       // the notice about the mistake limit was shown this game
    bool next_show_error = true;     // mistake limit setting, applied from the next game
    bool current_show_error = true;  // mistake limit of the game in progress
    bool voice = true;               // sound on
    bool screen_sleep = false;       // let the device's screen time-out apply
    bool timer = true;               // show the clock
    bool score = true;               // show the score
    bool number = true;              // number-first input: a long press locks a number
    bool check = true;               // show wrong entries in red
    bool hide_number = true;         // hide the keys of numbers that are used up
    bool show_number = true;         // highlight duplicates of the selected number
    bool show_block = true;          // highlight the selected cell's row, column and block
    bool show_all_number = true;     // highlight every cell showing the selected number
    bool remove_note_number = true;  // remove notes automatically

    // The record held by the root record.
    static SetData& Instance();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("show_message", self.show_message);
        visit("next_show_error", self.next_show_error);
        visit("current_show_error", self.current_show_error);
        visit("voice", self.voice);
        visit("screen_sleep", self.screen_sleep);
        visit("timer", self.timer);
        visit("score", self.score);
        visit("number", self.number);
        visit("check", self.check);
        visit("hide_number", self.hide_number);
        visit("show_number", self.show_number);
        visit("show_block", self.show_block);
        visit("show_all_number", self.show_all_number);
        visit("remove_note_number", self.remove_note_number);
    }

    friend bool operator==(const SetData&, const SetData&) = default;
};

}  // namespace Zelto::Sudoku
