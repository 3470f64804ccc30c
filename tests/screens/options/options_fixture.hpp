// The option screens over a game or over nothing: the end screens' headless World, plus the
// settings screen and the menu panel opened as the gear button opens them.
#pragma once

#include <string>

#include "play/screen/play_scene.hpp"
#include "records/plain/set_data.hpp"
#include "tests/play/ends/ends_screen_fixture.hpp"

namespace Zelto::Sudoku::testing {

class OptionsTest : public EndsScreenTest {
protected:
    // A new Normal game, its start animation over.
    PlayScene& OpenGame(GameLook look = {})
    {
        PlayScene* play = PlayBed::OpenNewGame(SudoDifficulty::Normal, look);
        EXPECT_NE(play, nullptr);
        Advance(1.5F);
        return *play;
    }
    // The gear of the play screen, then an entry of the panel (empty: the panel stays open).
    void Gear(const std::string& entry = "")
    {
        Run("tap TopArea/SetButton\nwait 0.3\n");
        if (!entry.empty()) {
            Run("tap ShowArea/" + entry + "\nwait 0.6\n");
        }
    }
    bool PanelOpen() { return Find("Back/ShowArea/Set") != nullptr; }
};

}  // namespace Zelto::Sudoku::testing
