// Steps of a whole run that several start-up tests share: a new game dealt from the home screen.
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

// The text of the message box on top of the stack; empty when none is on top.
inline std::string MessageBoxText()
{
    auto* box = dynamic_cast<MessageBox*>(GameFrame::Scenes::MySceneManager::Instance().TopScene());
    zs::platform::Element* card = box != nullptr ? box->canvas->Root->Find("Back") : nullptr;
    const auto* text = card != nullptr ? card->FindComponent<zs::platform::Text>("Content") : nullptr;
    return text != nullptr ? text->Content() : std::string();
}

}  // namespace Zelto::Sudoku::testing
