// PlayScene: dealing or continuing a game, building it, and showing what each move changed.
#include "play/screen/play_scene.hpp"

#include <chrono>
#include <cmath>
#include <sstream>

#include "content/loader_helper.hpp"
#include "content/localization_helper.hpp"
#include "core/game_world.hpp"
#include "gameui/player_notices.hpp"
#include "platform/log.hpp"
#include "platform/random/random.hpp"
#include "platform/view/world.hpp"
#include "play/screen/new_game_funnel.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/sudoku_data_helper.hpp"
#include "records/challenge_data.hpp"
#include "records/play/play_data.hpp"
#include "records/root/game_data.hpp"
#include "rules/game_start.hpp"
#include "rules/step_guide.hpp"
#include "services/analytics/analy_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

// Takes a game from its deal to the display of its moves. A new game is dealt by InitSudoData,
// while a continued or restarted one comes from the stored PlayData; both reach CreatGame, which
// makes fresh PlayRules and builds the board from them. From then on the rules decide what a move
// does, and Apply turns their MoveResult into repainted cells, markers, waves and dialogs. Update
// drives the clock, held number keys, long presses and the keyboard. The cached screen id and the
// deal seed are static, so they are shared by all play screens.
zp::ObjectId& CachedInstance()
{
    static zp::ObjectId id = zp::NoObject;
    return id;
}

// Empty means that no seed is fixed and InitSudoData draws one from the shared source.
std::optional<std::uint64_t>& DealSeed()
{
    static std::optional<std::uint64_t> seed;
    return seed;
}

std::optional<std::string> ReadTextAsset(std::string_view name)
{
    auto asset = GameFrame::Common::LoaderHelper::Instance().GetAsset<GameFrame::Common::TextAsset>(name);
    // A missing asset gives no value, which the caller can tell from an asset with empty text.
    return asset != nullptr ? std::optional<std::string>(asset->text) : std::nullopt;
}

// The current day's board. A day is dealt once, from its date: a day the record already holds a
// board for starts again on that board, so a new set never changes a day a player has begun.
BoardResult DealChallenge(SudokuDataHelper& helper, Grid& puzzle, Grid& answer)
{
    const PlayData& day = PlayData::ChallengeInstance();
    if (day.Side() == 9 && day.HasCompleteBoard()) {
        puzzle = day.GetResourceTable();
        answer = day.GetRightTable();
        return BoardResult::Ready;
    }
    const Date date = ChallengeData::Instance().current_chanllenge_date;
    return helper.GetDailySudokuData(date.year, date.month, date.day, puzzle, answer);
}

}  // namespace

PlayScene::~PlayScene() = default;

// Looks up the remembered id first and searches the world only when that id no longer leads to a
// live screen; the screen found is then remembered. Keeping an id instead of a pointer means that
// a destroyed screen is not reached through a stale address.
PlayScene* PlayScene::Instance()
{
    if (!GameFrame::Base::GameWorld::IsSet()) {
        return nullptr;
    }
    zp::World& world = GameFrame::Base::GameWorld::Get();
    auto* cached = dynamic_cast<PlayScene*>(world.FindComponentById(CachedInstance()));
    if (cached != nullptr && !cached->IsDestroyed()) {
        return cached;
    }
    for (PlayScene* scene : world.FindComponents<PlayScene>(true)) {
        if (!scene->IsDestroyed()) {
            CachedInstance() = scene->Id();
            return scene;
        }
    }
    return nullptr;
}

void PlayScene::SetDealSeed(std::optional<std::uint64_t> seed) { DealSeed() = seed; }

void PlayScene::OnDestroy()
{
    // Clears the entry only if it is this screen's own, so an old screen's end does not forget a
    // newer one.
    if (CachedInstance() == Id()) {
        CachedInstance() = zp::NoObject;
    }
    // Dropped and not closed: CloseStepGuide would also hide the panel and repaint the board of a
    // screen that is being destroyed.
    DropStepGuide();
    BaseScene::OnDestroy();
}

zp::Element* PlayScene::FindPart(std::string_view path) const { return PathRoot().Find(path); }

PlayScene& PlayScene::OnStart(SudoDifficulty difficulty)
{
    // Set before the deal, because InitSudoData already runs CreatGame, which reads it to prepare
    // the labels.
    need_start_ani = true;
    InitSudoData(difficulty);
    ButtonFunc();
    AddSceneEvent();
    return *this;
}

PlayScene& PlayScene::OnStart(bool restart)
{
    if (restart) {
        // The first game given up by restarting it is reported before the restart counts as a play.
        auto& analytics = GameFrame::Common::AnalyHelper::Instance();
        if (GameData::Instance().PlayCount == 1) {
            analytics.Level_1_Fail();
        }
        need_start_ani = true;
        RestartGame();
        analytics.GameMode(PlayData::Instance().difficulty);
        current_sudo = nullptr;
    }
    CreatGame();
    ButtonFunc();
    AddSceneEvent();
    return *this;
}

void PlayScene::InitSudoData(SudoDifficulty difficulty)
{
    // The start is counted before the deal, because a game it counts as lost can make this deal
    // easier.
    const StartReport started = BeginReportedGame(difficulty);
    // The shared source, so that --seed repeats the deals of a run.
    SeededRandom random(DealSeed().value_or(zp::SharedRandom().Next()));
    SudokuDataSources sources{&ReadTextAsset,
                              [](SudoDifficulty d) { return GameData::Instance().statisticsData.ReduceDifficulty(d); },
                              IsEasierThan};
    SudokuDataHelper helper(random, std::move(sources));
    const int side = SideOf(difficulty);
    Grid puzzle(side);
    Grid answer(side);
    const BoardResult dealt = difficulty == SudoDifficulty::Challenge
                                  ? DealChallenge(helper, puzzle, answer)
                                  : helper.GetSudokuData(difficulty, puzzle, answer);
    if (dealt != BoardResult::Ready) {
        // A set that cannot deal (missing, damaged, empty) must not cost the player the game: a
        // puzzle built afresh plays as one from the set. A board without empty cells is never dealt.
        const std::string which = "difficulty " + std::to_string(static_cast<int>(difficulty));
        // When building fails as well, the return comes before DealNewGame, so no unfilled grid is
        // dealt as a game.
        if (!helper.BuildSudokuData(difficulty, puzzle, answer)) {
            zp::log::Error("no puzzle could be dealt or built for " + which + "; back to the home screen");
            OpenHome();
            return;
        }
        zp::log::Error(std::string("the puzzle set ") + std::string(SetAssetName(difficulty)) +
                       " could not deal a board; a puzzle built afresh is dealt for " + which);
        PostPlayerNotice({"PuzzleSet_Title", GameFrame::Common::LocalizationHelper::Text("PuzzleSet_MadeAfresh")});
    }
    // Must come before CreatGame, which takes the game from PlayData and not from these two grids.
    DealNewGame(difficulty, puzzle, answer);
    ReportDealtGame(started);
    current_sudo = nullptr;
    CreatGame();
    zp::log::Info(DebugTable(difficulty, "挖洞版", puzzle));
    zp::log::Info(DebugTable(difficulty, "答案", answer));
}

std::string PlayScene::DebugTable(SudoDifficulty difficulty, std::string_view title, const Grid& debug_table)
{
    std::ostringstream out;
    out << title << ":\n";
    const int side = SideOf(difficulty);
    // Bounded by the difficulty's side and the grid's own, so a grid of 6 logged under a
    // difficulty of 9 prints six rows of six and is not read past its end.
    for (int row = 0; row < side && row < debug_table.side; ++row) {
        for (int col = 0; col < side && col < debug_table.side; ++col) {
            out << " " << debug_table.At(row, col) << " ";
        }
        out << "\n";
    }
    return out.str();
}

void PlayScene::CreatGame()
{
    // The guide of the previous game goes first, while the rules and the board it was opened on
    // are still in place.
    CloseStepGuide();
    HideHintReason();
    rules_ = std::make_unique<PlayRules>(PlayData::Instance(), GameData::Instance());
    // Needs the new rules: without any, ChangeGameState would just store the state and skip
    // pause_action.
    ChangeGameState(GameState::Playing);
    BuildBoard();
    SetTheme(false);
    // Comes after BuildBoard, because the selected cell is looked up in sudos, which must fit the
    // new board by then.
    SyncState();
    SudoButtonShowFunc();
    if (need_start_ani) {
        for (auto& line : sudos) {
            for (SingleSudo* cell : line) {
                if (cell != nullptr) {
                    cell->ChangeLabelFade(true);
                }
            }
        }
    }
}

void PlayScene::ChangeGameState(GameState gameState)
{
    // The step panel belongs to running play, so a pause, a failure or another such state closes
    // it.
    if (gameState != GameState::Playing) {
        CloseStepGuide();
    }
    // Before a game is built there is nothing on screen to hide, so the state is just recorded.
    if (rules_ == nullptr) {
        PlayData::Instance().gameState = gameState;
        return;
    }
    const bool hide = rules_->ChangeGameState(gameState);
    if (pause_action) {
        pause_action(hide);
    }
}

// Copies selection, note mode and locked number from the rules into the screen's fields. The rules
// hold the true values; a change made to the copies alone is overwritten by the next call.
void PlayScene::SyncState()
{
    if (rules_ == nullptr) {
        return;
    }
    const auto selected = rules_->selected();
    current_sudo = selected ? sudos[static_cast<std::size_t>(selected->row)][static_cast<std::size_t>(selected->col)]
                            : nullptr;
    note = rules_->note_mode();
    selected_number = rules_->locked_number();
}

void PlayScene::SyncCell(CellPos pos)
{
    SingleSudo* cell = sudos[static_cast<std::size_t>(pos.row)][static_cast<std::size_t>(pos.col)];
    if (cell == nullptr) {
        return;
    }
    const Sudo& value = rules_->board().At(pos);
    cell->SetNumber(value.number);
    cell->SetNoteNumbers(&value.note_numbers);
}

// The one way from a move's result to the screen. A result that did not act returns at once and
// leaves the hint line and the step panel alone.
void PlayScene::Apply(const MoveResult& result)
{
    if (!result.acted || rules_ == nullptr) {
        return;
    }
    // Any move ends the explanation and the line of the last hint.
    HideHintReason();
    if (guide_ != nullptr) {
        CloseStepGuide();
    }
    for (const CellPos& pos : result.changed_cells) {
        SyncCell(pos);
    }
    // Has to run before the lock and the highlights are shown: ShowLock is given selected_number,
    // which is refreshed here.
    SyncState();
    ShowRedoMark();
    if (result.lock_changed) {
        pad_.ShowLock(selected_number);
    }
    if (result.key_fill) {
        pad_.SetFill(result.key_fill->key, result.key_fill->fill);
    }
    if (result.refresh || result.selection_changed || !result.changed_cells.empty()) {
        SudoButtonShowFunc();
    }
    if (result.score_change != 0) {
        ShowScore(0);
    }
    if (result.mistake) {
        ShowErrors(-1);
    }
    if (result.mistake_forgiven) {
        ShowErrors(1);
    }
    if (result.hints_changed) {
        ShowHintNumber();
    }
    // Failing comes first and ends the method, so a failed move starts no wave.
    if (result.failed) {
        ChangeGameState(GameState::Failed);
        PopupFailed();
        return;
    }
    // A solving move returns before its completion is looked at: the winning wave runs over the
    // whole board, and an entry wave would play on top of it.
    if (result.solved) {
        StartWin();
        return;
    }
    if (result.completion) {
        PlayEntryWave(*result.completion);
    }
}

void PlayScene::WriteNumberToSudo(std::int32_t number, bool addStep, bool force, bool ani)
{
    if (rules_ == nullptr) {
        return;
    }
    MoveResult result = rules_->WriteNumberToSudo(number, addStep, force);
    // Without its completion the result starts no entry wave; everything else about the move is
    // still shown.
    if (!ani) {
        result.completion.reset();
    }
    Apply(result);
}

void PlayScene::Undo()
{
    if (rules_ != nullptr) {
        Apply(rules_->Undo());
    }
}

void PlayScene::Redo()
{
    if (rules_ != nullptr) {
        Apply(rules_->Redo());
    }
}

void PlayScene::Revive(bool revive)
{
    if (!revive || rules_ == nullptr) {
        return;
    }
    MoveResult result = rules_->SecondChance();
    // Play resumes only if the rules granted the second chance. Otherwise the state stays as it
    // was, and Apply returns without doing anything.
    if (result.acted) {
        ChangeGameState(GameState::Playing);
    }
    Apply(result);
}

void PlayScene::Update(float deltaTime)
{
    BaseScene::Update(deltaTime);
    if (rules_ == nullptr) {
        return;
    }
    if (rules_->Tick(deltaTime)) {
        ShowTimer();
        // The label shows whole seconds: the next change is due when the next one begins.
        const double trick = rules_->play().trick;
        // At a clock of 12.25 seconds this asks for a frame within 12 + 1 - 12.25 = 0.75 seconds.
        // On an exact second it asks for a full one, so the wait is never zero.
        GetWorld().WakeWithin(std::floor(trick) + 1.0 - trick);
    }
    // A held number key is polled: each frame passes the current unscaled time to the rules, whose
    // answer is applied like any other move.
    if (pressing_) {
        Apply(rules_->HoldNumberKey(GetWorld().Time().unscaledTime));
    }
    WatchLongPresses();
    HandleKeys();
}

}  // namespace Zelto::Sudoku
