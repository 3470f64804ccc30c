// PlayImportedPuzzle and PuzzlePaste: the verdict shown, the deal made, the play screen opened.
#include "screens/home/puzzle_paste.hpp"

#include "content/localization_helper.hpp"
#include "gameui/message_box.hpp"
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "play/screen/new_game_funnel.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "rules/game_start.hpp"
#include "rules/given_puzzle.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/screen_parts.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneState;

namespace {

// The returned key serves twice in PlayImportedPuzzle: as the reason in the log and as the message
// key for the notice. The switch has no default label, so a compiler that warns about unhandled
// enumerators points here when ImportFault grows.
std::string_view FaultKey(ImportFault fault)
{
    switch (fault) {
    case ImportFault::BadLength: return "Import_BadLength";
    case ImportFault::BadCharacter: return "Import_BadCharacter";
    case ImportFault::NoSolution: return "Import_NoSolution";
    case ImportFault::SeveralSolutions: return "Import_SeveralSolutions";
    case ImportFault::NothingToFill: return "Import_NothingToFill";
    case ImportFault::None: break;
    }
    return {};
}

// The game is dealt before the play screen is popped up, so the screen opens on the new record and
// not on the one it replaces.
void Start(const ImportedPuzzle& imported)
{
    StartReportedGame(imported.difficulty, imported.puzzle, imported.answer);
    zp::log::Info("playing an imported puzzle as difficulty " + std::to_string(static_cast<int>(imported.difficulty)));
    if (PlayScene* play = PopupPlayScene()) {
        play->OnStart(false);
    }
}

// A paused game counts as well, since dealing over it would lose it just as surely as one being
// played.
bool FreeGameInProgress()
{
    const GameState state = PlayData::PlayInstance().gameState;
    return state == GameState::Playing || state == GameState::Pause;
}

// The manager is checked for first because Update asks every frame, possibly before one exists.
// The home screen is recognised by its class name as text, so a change to what ClassName() gives
// would turn off both pasting and the start-up puzzle without an error.
bool HomeIsSettledTop()
{
    if (!MySceneManager::HasInstance()) {
        return false;
    }
    const auto* top = MySceneManager::Instance().TopScene();
    return top != nullptr && top->ClassName() == "MainScene" && !top->InTransition() &&
           (top->currentState == SceneState::Opened || top->currentState == SceneState::Showed);
}

// Starts at once, or after `question` when a free game in progress would count as lost.
void StartOrAsk(const ImportedPuzzle& imported, std::string_view question)
{
    if (!FreeGameInProgress()) {
        Start(imported);
        return;
    }
    if (auto* box = MessageBox::Show()) {
        // The box answers after this function has returned, so the callback holds its own copy of
        // the puzzle; a reference to the caller's local would dangle by then. Cancelling leaves
        // the game in progress as it is.
        box->OnStart("", GameFrame::Common::LocalizationHelper::Text(question), "OK_button", "Cancle_Button",
                     [imported](bool start) {
                         if (start) {
                             Start(imported);
                         }
                     });
    }
}

}  // namespace

// The result tells only whether the text was accepted. None can come back while the replace
// question is still open, and the player may yet cancel.
ImportFault PlayImportedPuzzle(std::string_view text)
{
    const ImportedPuzzle imported = ImportPuzzle(text);
    if (!imported.Ok()) {
        zp::log::Info("a puzzle was refused: " + std::string(FaultKey(imported.fault)));
        if (auto* box = MessageBox::Show()) {
            box->OnStart("", FaultKey(imported.fault), "OK_button");
        }
        return imported.fault;
    }
    StartOrAsk(imported, "Import_Replace");
    return ImportFault::None;
}

void PlayGivenPuzzle(const ImportedPuzzle& puzzle) { StartOrAsk(puzzle, "Import_ReplaceGiven"); }

// The settled check stands before TakeGivenPuzzle, so a start-up puzzle stays waiting until the
// home screen can act on it. It also goes before the keys: a Ctrl+V in the same frame is passed
// over.
void PuzzlePaste::Update(float deltaTime)
{
    (void)deltaTime;
    if (!HomeIsSettledTop()) {
        return;
    }
    if (auto given = TakeGivenPuzzle()) {
        PlayGivenPuzzle(*given);
        return;
    }
    for (const zp::KeyEvent& key : GetWorld().KeyEvents()) {
        // Repeats are left out so that holding Ctrl+V pastes once, not again and again over the
        // game just started.
        if (key.down && !key.repeat && key.ctrl && key.key == zp::Key::V) {
            const auto text = GameFrame::Common::PlatformHelper::Clipboard().Text();
            // A clipboard without text goes on as an empty string, so ImportPuzzle judges it like
            // any other text.
            PlayImportedPuzzle(text.value_or(std::string()));
            return;
        }
    }
}

}  // namespace Zelto::Sudoku
