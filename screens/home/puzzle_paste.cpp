// PlayImportedPuzzle and PuzzlePaste: the verdict shown, the deal made, the play screen opened.
#include "screens/home/puzzle_paste.hpp"

#include "content/localization_helper.hpp"
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "play/rules/game_start.hpp"
#include "play/screen/new_game_funnel.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/common/message_box.hpp"
#include "screens/home/screen_parts.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneState;

namespace {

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

void Start(const ImportedPuzzle& imported)
{
    const StartReport started = BeginReportedGame(imported.difficulty);
    DealNewGame(imported.difficulty, imported.puzzle, imported.answer);
    ReportDealtGame(started);
    zp::log::Info("playing an imported puzzle as difficulty " + std::to_string(static_cast<int>(imported.difficulty)));
    if (PlayScene* play = PopupPlayScene()) {
        play->OnStart(false);
    }
}

bool FreeGameInProgress()
{
    const GameState state = PlayData::PlayInstance().gameState;
    return state == GameState::Playing || state == GameState::Pause;
}

bool HomeIsSettledTop()
{
    if (!MySceneManager::HasInstance()) {
        return false;
    }
    const auto* top = MySceneManager::Instance().TopScene();
    return top != nullptr && top->ClassName() == "MainScene" && !top->InTransition() &&
           (top->currentState == SceneState::Opened || top->currentState == SceneState::Showed);
}

}  // namespace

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
    if (!FreeGameInProgress()) {
        Start(imported);
        return ImportFault::None;
    }
    if (auto* box = MessageBox::Show()) {
        box->OnStart("", GameFrame::Common::LocalizationHelper::Text("Import_Replace"), "OK_button", "Cancle_Button",
                     [imported](bool start) {
                         if (start) {
                             Start(imported);
                         }
                     });
    }
    return ImportFault::None;
}

std::optional<std::string>& PuzzlePaste::Pending()
{
    static std::optional<std::string> text;
    return text;
}

void PuzzlePaste::Update(float deltaTime)
{
    (void)deltaTime;
    if (!HomeIsSettledTop()) {
        return;
    }
    if (Pending()) {
        const std::string text = std::move(*Pending());
        Pending().reset();
        PlayImportedPuzzle(text);
        return;
    }
    for (const zp::KeyEvent& key : GetWorld().KeyEvents()) {
        if (key.down && !key.repeat && key.ctrl && key.key == zp::Key::V) {
            const auto text = GameFrame::Common::PlatformHelper::Clipboard().Text();
            PlayImportedPuzzle(text.value_or(std::string()));
            return;
        }
    }
}

}  // namespace Zelto::Sudoku
