// PlayScene: the "Next step" panel over the number keys (reasons, then the result, of the step
// the finder reports; nothing is written), the line under the board after a hint, and the long
// presses of the Hint and Notes tools.
#include <bit>

#include "content/localization_helper.hpp"
#include "core/game_world.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "rules/step_guide.hpp"
#include "rules/step_text.hpp"
#include "scenes/esc_input_manager.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/ui_handler.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::UIs::Trigger;
using GameFrame::UIs::TriggerType;
using GameFrame::UIs::UIHandler;

namespace {

// Explains the next step and the last hint, and gives two tools a second job when held. The step
// panel lives as long as guide_: OpenStepGuide makes it from the shown board, AdvanceStepGuide
// moves it on, and DropStepGuide ends it and undoes the back key and banner arrangements made on
// opening. ShowStepGuide writes the texts, and ShowStepOnBoard colours the cells that belong to
// them. Long presses are noted by pointer triggers, fired from Update by WatchLongPresses, and
// asked about by TakeLongPress when the click arrives.
constexpr float kLongPressSeconds = 0.5F;
// Names the back key's registration; adding and removing must use the same name, or the action
// would outlive the panel.
constexpr const char* kEscName = "PlayScene/StepPanel";

std::string Lookup(std::string_view key, const std::vector<std::string>& args)
{
    return GameFrame::Common::FormatPlaceholders(GameFrame::Common::LocalizationHelper::Text(key), args);
}

// An empty path means the parent itself, as ShowHintReason uses it. A null parent, an unknown path
// or an element without text is passed over silently, and without a colour the label keeps its
// own.
void SetText(zp::Element* parent, std::string_view path, const std::string& text,
             std::optional<zp::Color> color = std::nullopt)
{
    zp::Element* element = parent == nullptr || path.empty() ? parent : parent->Find(path);
    auto* label = element != nullptr ? element->GetComponent<zp::Text>() : nullptr;
    if (label == nullptr) {
        return;
    }
    label->SetText(text);
    if (color) {
        label->SetColor(*color);
    }
}

// Cells are numbered row by row from 0: on a side of 9, cell 47 is row 47 / 9 = 5, column 47 % 9 =
// 2.
CellPos PosOf(int cell, int side) { return CellPos{cell / side, cell % side}; }

}  // namespace

// The triggers keep a reference to press and a pointer to this screen, so press must live as long
// as the handler does; a local variable would not do.
void PlayScene::BindLongPress(std::string_view path, LongPress& press, std::function<void()> action)
{
    zp::Element* element = FindPart(path);
    if (element == nullptr) {
        return;
    }
    // Uses the element's handler if it has one, so that no second handler is added to the same
    // tool.
    auto* relay = element->GetComponent<UIHandler>();
    UIHandler& handler = relay != nullptr ? *relay : element->AddComponent<UIHandler>();
    press.action = std::move(action);
    handler.SetTrigger({
        Trigger(TriggerType::PointerDown,
                [this, &press](const zp::PointerEvent&) {
                    press.holding = true;
                    // A new press starts clean, so a long press whose click never came cannot
                    // swallow a later tap.
                    press.fired = false;
                    press.since = GetWorld().Time().unscaledTime;
                }),
        Trigger(TriggerType::PointerUp, [&press](const zp::PointerEvent&) { press.holding = false; }),
    });
}

void PlayScene::WatchLongPresses()
{
    // Only these two presses are watched: another LongPress would need its place in this list, or
    // it would never fire.
    for (LongPress* press : {&hint_press_, &notes_press_}) {
        if (!press->holding || press->fired || GetWorld().Time().unscaledTime - press->since < kLongPressSeconds) {
            continue;
        }
        // Set before the action and also while input is locked, so a hold fires once at most and
        // its release is not taken for a tap.
        press->fired = true;
        if (!input_locked_ && press->action) {
            PlayClick();
            press->action();
        }
    }
}

bool PlayScene::TakeLongPress(LongPress& press)
{
    // The tool's click arrives after its release: a release that ended a long press is no tap.
    return std::exchange(press.fired, false);
}

void PlayScene::OpenStepGuide()
{
    if (rules_ == nullptr || PlayData::Instance().gameState != GameState::Playing) {
        return;
    }
    const PlayData& play = PlayData::Instance();
    // The guide works on the board as it stands now. It cannot fall behind, because Apply closes
    // it on any move that acted.
    guide_ = std::make_unique<StepGuide>(ShownBoard(rules_->board()), play.GetRightTable());
    // Removed before it is added, so that opening the panel again while it is open does not leave
    // two registrations.
    GameFrame::ESC::EscInputManager::Instance().RemoveEscAction(kEscName);
    GameFrame::ESC::EscInputManager::Instance().AddEscAction(kEscName, [this] { CloseStepGuide(); });
    // The panel fills the bottom of the screen, where the banner sits: the banner waits.
    GameFrame::Scenes::MySceneManager::HoldBanner(true);
    ShowStepGuide();
}

void PlayScene::AdvanceStepGuide()
{
    // The first call opens the panel and stops there, so the reasons are shown before anything
    // advances.
    if (guide_ == nullptr) {
        OpenStepGuide();
        return;
    }
    if (!guide_->Advance()) {
        CloseStepGuide();
        return;
    }
    ShowStepGuide();
}

// Ends the guide without touching the panel or the board, which is why OnDestroy can use it. The
// early return keeps it from releasing the banner when no guide was holding it.
void PlayScene::DropStepGuide()
{
    if (guide_ == nullptr) {
        return;
    }
    guide_.reset();
    // At shutdown the world may already be gone, and the back-key registrations with it.
    if (GameFrame::Base::GameWorld::IsSet()) {
        GameFrame::ESC::EscInputManager::Instance().RemoveEscAction(kEscName);
    }
    GameFrame::Scenes::MySceneManager::HoldBanner(false);
}

void PlayScene::CloseStepGuide()
{
    if (guide_ == nullptr) {
        return;
    }
    DropStepGuide();
    if (zp::Element* panel = FindPart("PlayArea/StepPanel")) {
        panel->SetActive(false);
    }
    // Comes after the guide is gone, so the repaint finds guide_ null and the step's colours do
    // not stay behind.
    SudoButtonShowFunc();
}

void PlayScene::ShowStepGuide()
{
    zp::Element* panel = FindPart("PlayArea/StepPanel");
    if (guide_ == nullptr || panel == nullptr || rules_ == nullptr) {
        return;
    }
    const Step& step = guide_->Current();
    const int side = rules_->board().Side();
    const StepText text = DescribeStep(step, side, &Lookup);
    panel->SetActive(true);
    if (auto* card = panel->GetComponent<zp::Image>()) {
        card->SetColor(GetColor(PartPoint::PopBackColor));
    }
    SetText(panel, "Title", text.name, GetColor(PartPoint::SettingTitleColor));
    std::string body = text.why;
    if (guide_->ShowsResult() && !text.result.empty()) {
        body += "\n" + text.result;
    }
    SetText(panel, "Body", body, GetColor(PartPoint::SettingTitleColor));
    // The prompt depends on the stage. While reasons are shown it offers the result, unless no
    // technique was found. Once the result is shown it offers the next step if this one merely
    // removed candidates; after a step that places a number the line is empty.
    const bool more = !guide_->ShowsResult() && step.technique != Technique::None;
    const bool next = guide_->ShowsResult() && !step.Places() && !step.removals.empty();
    SetText(panel, "More",
            more   ? Lookup("NextStep_ShowResult", {})
            : next ? Lookup("NextStep_ShowNext", {})
                   : std::string(),
            GetColor(PartPoint::SettingContentColor));
    SudoButtonShowFunc();
}

// Paints in layers, and a later one overwrites an earlier: a cell that lies in a justifying unit
// and also loses a candidate ends in the selection's colour. Changing the order of the loops would
// change which meaning wins.
void PlayScene::ShowStepOnBoard()
{
    if (guide_ == nullptr || rules_ == nullptr) {
        return;
    }
    const Step& step = guide_->Current();
    const int side = rules_->board().Side();
    const auto cell_at = [this](CellPos pos) {
        return sudos[static_cast<std::size_t>(pos.row)][static_cast<std::size_t>(pos.col)];
    };
    // The justifying units in the area tint, the pattern in the equal-number tint, the result
    // in the selection's colour.
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            if (SingleSudo* cell = cell_at({row, col})) {
                cell->SetCurrentState(SingleSudoState::Normal);
                cell->SetNoteBlodSlot(-1);
            }
        }
    }
    for (const UnitRef unit : step.units) {
        for (int k = 0; k < side; ++k) {
            CellPos pos{};
            if (unit.kind == UnitKind::Row)
                pos = {unit.index, k};
            else if (unit.kind == UnitKind::Column)
                pos = {k, unit.index};
            else {
                const int block_rows = rules_->board().BlockRows(), block_cols = rules_->board().BlockCols();
                const int blocks_across = side / block_cols;
                // Blocks are counted left to right, then down, and k runs through a block in the
                // same way. With blocks of 3 by 3 on a side of 9, block 5 and k 7 give row (5 / 3)
                // * 3 + 7 / 3 = 5 and column (5 % 3) * 3 + 7 % 3 = 7.
                pos = {(unit.index / blocks_across) * block_rows + k / block_cols,
                       (unit.index % blocks_across) * block_cols + k % block_cols};
            }
            if (SingleSudo* cell = cell_at(pos)) cell->SetCurrentState(SingleSudoState::Hint);
        }
    }
    // A step about one number: the cells showing it are what rules the other places out.
    if (step.digits != 0 && (step.digits & (step.digits - 1)) == 0 && step.technique != Technique::NakedSingle) {
        const int digit = std::countr_zero(static_cast<unsigned>(step.digits)) + 1;
        for (int row = 0; row < side; ++row) {
            for (int col = 0; col < side; ++col) {
                SingleSudo* cell = cell_at({row, col});
                if (cell != nullptr && rules_->board().At({row, col}).number == digit)
                    cell->SetCurrentState(SingleSudoState::Repeat);
            }
        }
    }
    for (const auto* cells : {&step.cells, &step.other_cells}) {
        for (const int index : *cells) {
            if (SingleSudo* cell = cell_at(PosOf(index, side))) cell->SetCurrentState(SingleSudoState::Repeat);
        }
    }
    // While the reasons are being read, the result is not marked, so the player can still find it
    // alone.
    if (!guide_->ShowsResult()) {
        return;
    }
    // A negative index means that the step places no number; what it rules out is in removals.
    if (step.cell >= 0) {
        if (SingleSudo* cell = cell_at(PosOf(step.cell, side))) cell->SetCurrentState(SingleSudoState::Current);
    }
    for (const Removal& removal : step.removals) {
        if (SingleSudo* cell = cell_at(PosOf(removal.cell, side))) {
            cell->SetCurrentState(SingleSudoState::Current);
            // Note slots count from 0, so the number 7 is slot 6; the -1 given to each cell above
            // means no slot.
            cell->SetNoteBlodSlot(removal.value - 1);
        }
    }
}

void PlayScene::ShowHintReason(const Grid& before, CellPos pos, std::int32_t value)
{
    zp::Element* line = FindPart("PlayArea/HintReason");
    if (line == nullptr || rules_ == nullptr) {
        return;
    }
    // The line speaks of the board before the hint, and only when every entry on it is right:
    // a wrong entry would make the reasoning unsound.
    Grid board = before;
    // Empties the hinted cell, which may have held a wrong entry that would fail the check below
    // and hide a valid reason.
    board.At(pos.row, pos.col) = 0;
    const bool sound = FirstWrongEntry(board, PlayData::Instance().GetRightTable()) < 0;
    // The index is the reverse of PosOf: row 5, column 2 on a side of 9 is 5 * 9 + 2 = 47.
    const auto reason = sound ? ExplainPlacement(board, pos.row * board.side + pos.col, value) : std::nullopt;
    line->SetActive(reason.has_value());
    if (reason) {
        SetText(line, "", PlacementLine(*reason, before.side, &Lookup), GetColor(PartPoint::SettingContentColor));
    }
}

void PlayScene::HideHintReason()
{
    // Forgets a line that was put away with the board, so that it does not come back after a later
    // move or in a new game.
    hint_reason_paused_ = false;
    if (zp::Element* line = FindPart("PlayArea/HintReason")) {
        line->SetActive(false);
    }
}

void PlayScene::GiveHint()
{
    if (rules_ == nullptr) {
        return;
    }
    // Board, selection and hint count are taken before AskHint, because the line must describe the
    // board as it was before the number appeared.
    const Grid before = ShownBoard(rules_->board());
    const std::optional<CellPos> pos = rules_->selected();
    const std::int32_t hints = PlayData::Instance().hint_number;
    AskHint();
    // A lower count is the sign that a number was revealed: 3 going to 2 shows the line, while a
    // count that stays or rises shows none. The line comes after AskHint because Apply hides it on
    // any move that acts.
    const bool revealed = PlayData::Instance().hint_number < hints;
    if (revealed && pos && rules_ != nullptr) {
        ShowHintReason(before, *pos, rules_->board().At(*pos).number);
    }
}

void PlayScene::FillNotes()
{
    if (rules_ != nullptr) {
        Apply(rules_->FillNotes());
    }
}

}  // namespace Zelto::Sudoku
