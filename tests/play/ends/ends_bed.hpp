// Set-ups of the end screens and the tutorial for tests and scenarios: a game one entry from its
// win, the numbers that are wrong in the selected cell, and the tutorial as the first start opens it.
#pragma once

#include <optional>
#include <string>

#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/options/guide_scene.hpp"
#include "tests/play/support/play_bed.hpp"

namespace Zelto::Sudoku::testing {

struct EndsBed {
    // A new game whose every gap but the selected cell is filled correctly (no score for them).
    static PlayScene* OpenNearlyWon(SudoDifficulty difficulty, GameLook look)
    {
        PlayScene* dealt = PlayBed::OpenNewGame(difficulty, look);
        if (dealt == nullptr) {
            return nullptr;
        }
        GameFrame::Scenes::MySceneManager::Instance().Close(dealt, {}, {});
        PlayData& play = PlayData::Instance();
        const std::optional<Sudo> gap = FirstGap(play);
        for (const Sudo& cell : play.resource_table) {
            if (cell.number == 0 && !(gap && gap->row == cell.row && gap->col == cell.col)) {
                play.ChangePlayTable(cell.row, cell.col, play.GetRightSudoNumber(cell.row, cell.col));
            }
        }
        play.current_sudo = gap;
        play.gameState = GameState::Playing;
        auto* scene = GameFrame::Scenes::MySceneManager::Instance().Popup<PlayScene>(
            PlayScene::kTemplate, &GameFrame::Scenes::SceneEffects::DownFadeInEffect);
        if (scene != nullptr) {
            scene->OnStart(false);
        }
        return scene;
    }

    // The cell the rules select first: the remembered one, else the first gap in layout order.
    static std::optional<Sudo> SelectedGap(const PlayData& play)
    {
        return play.current_sudo ? play.current_sudo : FirstGap(play);
    }

    static std::optional<Sudo> FirstGap(const PlayData& play)
    {
        for (const Sudo& cell : play.resource_table) {
            if (cell.number == 0) {
                return cell;
            }
        }
        return std::nullopt;
    }

    // The answer of the selected gap, and the k-th number (k = 1, 2, ...) that is wrong there.
    static int Answer(const PlayData& play)
    {
        const auto gap = SelectedGap(play);
        return gap ? play.GetRightSudoNumber(gap->row, gap->col) : 0;
    }
    static int Wrong(const PlayData& play, int k)
    {
        const int right = Answer(play);
        return (right - 1 + k) % play.Side() + 1;
    }

    // The tutorial replacing the stack, as the first start opens it.
    static GuideScene* OpenTutorial(GameLook look)
    {
        PlayBed::ResetRecords(look);
        auto* guide = GameFrame::Scenes::MySceneManager::Instance().Navigation<GuideScene>(GuideScene::kTemplate);
        if (guide != nullptr) {
            guide->OnStartGuide();
        }
        return guide;
    }
};

}  // namespace Zelto::Sudoku::testing
