// Steps of a whole run that several start-up tests share: a new game dealt from the home screen,
// a game lost, and the names tests give elements in their messages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gameui/message_box.hpp"
#include "platform/view/text.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "tests/screens/support/game_run.hpp"

namespace Zelto::Sudoku::testing {

// From the home screen: a new Easy game, run until it is played and its start animation has ended.
inline void StartEasyGame(GameRun& run)
{
    ASSERT_TRUE(run.Harness().Tap("Home/GameState/New/Image"));
    run.Harness().Advance(0.6F);
    ASSERT_TRUE(run.Harness().Tap("BackArea/ChooseArea/Easy"));
    for (int i = 0; i < 50 && PlayData::Instance().gameState != GameState::Playing; ++i) {
        run.Harness().Advance(0.1F);
    }
    ASSERT_EQ(run.TopScene(), "PlayScene");
    ASSERT_EQ(PlayData::Instance().gameState, GameState::Playing);
    run.Harness().Advance(2.0F);  // the start animation, which holds the input
}

// Three wrong numbers in the board's first empty cell, tapped first: the game is lost.
inline void MakeThreeMistakes(GameRun& run)
{
    const PlayData& play = PlayData::PlayInstance();
    for (const Sudo& cell : play.resource_table) {
        if (cell.number != 0) {
            continue;
        }
        const int answer = play.GetRightSudoNumber(cell.row, cell.col);
        ASSERT_TRUE(run.Harness().Tap("PlayArea/Sudo/" + std::to_string(cell.row) + "/" + std::to_string(cell.col)));
        run.Harness().Advance(0.3F);
        for (int k = 1; k <= 3; ++k) {
            zs::platform::KeyEvent down;
            down.key = static_cast<zs::platform::Key>(static_cast<int>(zs::platform::Key::Digit0) +
                                                      (answer - 1 + k) % play.Side() + 1);
            run.Harness().KeyPress(down);
            run.Harness().Advance(0.4F);
        }
        run.Harness().Advance(1.0F);
        return;
    }
    ADD_FAILURE() << "no empty cell to make mistakes in";
}

// An element's path below the World's root, for messages.
inline std::string PathOf(const zs::platform::Element& element)
{
    std::string path = element.Name();
    for (const zs::platform::Element* e = element.Parent(); e != nullptr && e->Parent() != nullptr; e = e->Parent()) {
        path = e->Name() + "/" + path;
    }
    return path;
}

// The text of the message box on top of the stack; empty when none is on top.
inline std::string MessageBoxText()
{
    auto* box = dynamic_cast<MessageBox*>(GameFrame::Scenes::MySceneManager::Instance().TopScene());
    zs::platform::Element* card = box != nullptr ? box->canvas->Root->Find("Back") : nullptr;
    const auto* text = card != nullptr ? card->FindComponent<zs::platform::Text>("Content") : nullptr;
    return text != nullptr ? text->Content() : std::string();
}

}  // namespace Zelto::Sudoku::testing
