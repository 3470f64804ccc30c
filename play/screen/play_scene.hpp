// PlayScene: the screen on which a game is played, and the controller that owns the board
// during play. Every input goes through the move rules (PlayRules); this class shows their
// results: cells, highlights, keys, score, clock, mistake markers, animations and dialogs.
//
//   PlayScene
//     kTemplate / Instance          - "Scenes/PlayScene.prefab"; the play screen on screen, or null
//     OnStart(difficulty)           - a new game of that difficulty
//     OnStart(restart)              - continue PlayData::Instance (false) or deal it again (true)
//     InitSudoData / CreatGame / ButtonFunc / SetPlayAreaButtons / SetTopButtons /
//     SetTopAreaInfor / AddSceneEvent - the building steps
//     ChangeGameState               - the only way other screens change the state of the game
//     SetTheme                      - repaints from the palette and the text sizes
//     DoStartAni                    - the start animation
//     PlayEntryWave / PlayWinWave   - the wave through the units an entry completed; the wave
//                                     over the whole board when it is solved, then `done`
//     SudoButtonShowFunc            - refreshes the board's highlights and the number keys
//     SetNumberArea / SetNumberAreaActive / SetNumberAreaColor / SetSelected - the number keys
//     SetScoreShow / ShowScore / ShowTimer / SetTimerShow / SetErrorShow / ShowErrors - top info
//     Revive                        - the second chance the failed dialog grants
//     AskHint (private)             - a hint, or with none left a rewarded video that pays one (paused meanwhile)
//     WriteNumberToSudo / Undo / Redo - the write operation, undo and redo (the round mark on
//                                     the Undo tool, shown while a move can be brought back)
//     Rules                         - the move rules of the game on screen (null before a game)
//     SetDealSeed                   - fixes the puzzle draws (tests and screenshots)
//     DebugTable                    - a grid as the diagnostic log shows it
//     OpenStepGuide / AdvanceStepGuide / CloseStepGuide - the "Next step" panel (long press on
//                                     Hint, ? or Shift+H; Enter or a tap on it goes on; Escape
//                                     or any move closes it)
//     GiveHint / FillNotes          - the Hint tool (with its line under the board) and the
//                                     automatic notes (long press on Notes, Shift+N)
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/view/number_pad.hpp"
#include "play/view/single_sudo.hpp"
#include "puzzle/grid.hpp"
#include "puzzle/sudo.hpp"
#include "rules/move_rules.hpp"
#include "rules/step_guide.hpp"
#include "scenes/base_scene.hpp"

namespace GameFrame::UIs {
class UIHandler;
}

namespace Zelto::Sudoku {

class PlayScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/PlayScene.prefab";

    PlayScene() = default;
    PlayScene(const PlayScene& other) : BaseScene(other), need_start_ani(other.need_start_ani) {}
    ~PlayScene() override;

    static PlayScene* Instance();

    PlayScene& OnStart(SudoDifficulty difficulty);
    PlayScene& OnStart(bool restart);

    void InitSudoData(SudoDifficulty difficulty);
    void CreatGame();
    void ButtonFunc();
    void SetPlayAreaButtons();
    void SetTopButtons();
    void SetTopAreaInfor();
    void AddSceneEvent();

    void ChangeGameState(GameState gameState);
    void SetTheme(bool changeBack);
    void DoStartAni(std::function<void()> callback);
    void PlayEntryWave(const Completion& completion);
    void PlayWinWave(std::function<void()> done);

    void SudoButtonShowFunc();
    void SetNumberArea(bool show);
    void SetNumberAreaActive();
    void SetNumberAreaColor(zs::platform::Color color);
    void SetSelected(bool selected);

    void SetScoreShow();
    void ShowScore(std::int32_t add_score);
    void ShowTimer();
    void SetTimerShow();
    void SetErrorShow(bool show);
    void ShowErrors(int add_number);

    void Revive(bool revive);
    void WriteNumberToSudo(std::int32_t number, bool addStep, bool force, bool ani);
    void Undo();
    void Redo();

    void OpenStepGuide();
    void AdvanceStepGuide();
    void CloseStepGuide();
    bool StepGuideOpen() const { return guide_ != nullptr; }
    void GiveHint();
    void FillNotes();

    PlayRules* Rules() { return rules_.get(); }
    static void SetDealSeed(std::optional<std::uint64_t> seed);
    static std::string DebugTable(SudoDifficulty difficulty, std::string_view title, const Grid& debug_table);

    // --- state (not saved) ---
    std::function<void(bool)> pause_action;
    std::vector<std::vector<SingleSudo*>> sudos;
    SingleSudo* current_sudo = nullptr;
    bool note = false;
    int block_row = 3;
    int block_col = 3;
    int degree_number = 9;
    std::vector<GameFrame::UIs::UIHandler*> handlers;
    std::int32_t selected_number = 0;
    bool need_start_ani = false;

protected:
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    friend struct PlayKeyActions;

    zs::platform::Element* FindPart(std::string_view path) const;
    void Apply(const MoveResult& result);
    void SyncCell(CellPos pos);
    void SyncState();
    void OnCellSelected(SingleSudo& cell);
    void BindNumberKey(int key);
    void BindTool(std::string_view path, std::function<void()> action);
    void ShowNoteFaces();
    void ShowHintNumber();
    void ShowRedoMark();
    void AskHint();
    void OfferHintVideo();
    void HintVideoClosed(bool rewarded);
    void ShowMode();
    // Spreads the information row's parts by what they show, so that none touches another.
    void LayOutTopInfo();
    void StartWin();
    void PopupFailed();
    void BuildBoard();
    void SetSudoArea(zs::platform::Element& area, int index, bool show, int row_numer, const Grid& resource_table,
                     int note_number_count);
    void SetPauseLook(bool pause);
    void HandleKeys();
    void PlayClick();
    zs::platform::Color KeyInk() const;
    void OpenHome();
    void OpenTheme();
    void OpenPause();
    void OpenSmallSetting();

    // A tool held down for a while does its second job; its click on release is then no tap.
    struct LongPress {
        bool holding = false;
        bool fired = false;
        double since = 0;
        std::function<void()> action;
    };
    void BindLongPress(std::string_view path, LongPress& press, std::function<void()> action);
    void WatchLongPresses();
    static bool TakeLongPress(LongPress& press);
    void ShowStepGuide();
    void DropStepGuide();
    void ShowStepOnBoard();
    void ShowHintReason(const Grid& before, CellPos pos, std::int32_t value);
    void HideHintReason();

    // A board cell held across frames: by id, so a wave never touches a cell that is gone.
    struct CellAt {
        zs::platform::ObjectId id;
        CellPos pos;
    };
    std::vector<CellAt> BoardCells() const;
    void ForCells(const std::vector<zs::platform::ObjectId>& ids, const std::function<void(SingleSudo&)>& action);

    std::unique_ptr<PlayRules> rules_;
    NumberPad pad_;
    bool pressing_ = false;
    bool input_locked_ = false;
    std::unique_ptr<StepGuide> guide_;
    LongPress hint_press_;
    bool hint_reason_paused_ = false;  // the hint's line, hidden with the board, comes back with it
    LongPress notes_press_;
};

}  // namespace Zelto::Sudoku
