// PlayScene: binding the close button, the top bar and the tool row, and the paused look.
#include "content/audio/audio_helper.hpp"
#include "content/localization_helper.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "scenes/delay_button_func.hpp"
#include "scenes/key_focus_skip.hpp"
#include "scenes/re_button.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::UIs::REButton;

namespace {

// Seconds for the pause overlay to fade in or out.
constexpr float kOverlaySeconds = 0.5F;

void SetLabel(zp::Element* parent, std::string_view path, std::string text)
{
    // A null parent or a missing path is passed over, so callers can hand in the result of
    // FindPart unchecked.
    if (parent == nullptr) {
        return;
    }
    if (auto* label = parent->FindComponent<zp::Text>(path)) {
        label->SetText(std::move(text));
    }
}

void SetShown(zp::Element* parent, std::string_view path, bool shown)
{
    if (parent == nullptr) {
        return;
    }
    if (zp::Element* element = parent->Find(path)) {
        element->SetActive(shown);
    }
}

}  // namespace

void PlayScene::PlayClick() { GameFrame::Common::AudioHelper::Instance().Play(GameFrame::UIs::kButtonSound); }

zp::Color PlayScene::KeyInk() const
{
    // The keys' digits follow the palette so they stay readable on every theme's keys; in note
    // mode they step back to the quiet text colour.
    return GetColor(note ? PartPoint::SettingContentColor : PartPoint::PlaySudoColor);
}

void PlayScene::ButtonFunc()
{
    // The arrows and digits play the board; Tab walks the buttons around it, not its 81 cells.
    ownsArrowKeys = true;
    zp::Element* board = FindPart("PlayArea/Sudo");
    // The marker is added only if absent, so calling this again does not stack a second one.
    if (board != nullptr && board->GetComponent<GameFrame::UIs::KeyFocusSkip>() == nullptr) {
        board->AddComponent<GameFrame::UIs::KeyFocusSkip>();
    }
    SetPlayAreaButtons();
    SetTopButtons();
    SetTopAreaInfor();
    BindTool("TopArea/CloseButton", [this] { OpenHome(); });
}

// Gives the button at a path its action. A path that is not in the template, or has no REButton,
// is ignored, so a template may leave tools out.
void PlayScene::BindTool(std::string_view path, std::function<void()> action)
{
    zp::Element* element = FindPart(path);
    if (element == nullptr) {
        return;
    }
    if (auto* button = element->GetComponent<REButton>()) {
        button->ResetListener([this, action = std::move(action)] {
            // The lock is read at each tap, not when binding. A tool bound during an animation
            // works as soon as the lock is lifted, and taps made before that are dropped, not kept
            // for later.
            if (!input_locked_ && action) {
                action();
            }
        });
    }
}

// Labels and binds the tool row, then brings the note faces, the hint count and the redo mark up
// to date, so the row is right before the first move.
void PlayScene::SetPlayAreaButtons()
{
    zp::Element* tools = FindPart("PlayArea/Functions");
    const auto& text = [](std::string_view key) { return GameFrame::Common::LocalizationHelper::Text(key); };
    SetLabel(tools, "Undo/Text", text("Undo"));
    SetLabel(tools, "Wipe/Text", text("Erase"));
    SetLabel(tools, "Pencil/Text", text("Notes"));
    SetLabel(tools, "Hint/Text", text("Hint"));
    BindTool("PlayArea/Functions/Undo", [this] { Undo(); });
    BindTool("PlayArea/Functions/Undo/Redo", [this] { Redo(); });
    BindTool("PlayArea/Functions/Wipe", [this] {
        if (rules_ != nullptr) {
            Apply(rules_->Erase());
        }
    });
    BindTool("PlayArea/Functions/Pencil/Button", [this] {
        // This button also has a hold action, FillNotes, bound below. A tap that TakeLongPress
        // claims must not switch the note mode as well. The rules are tested first, so without
        // them the press is not taken.
        if (rules_ == nullptr || TakeLongPress(notes_press_)) {
            return;
        }
        // The mode changes first; the faces and the key ink after it both read note.
        Apply(rules_->ToggleNoteMode());
        ShowNoteFaces();
        SetNumberAreaColor(KeyInk());
    });
    BindTool("PlayArea/Functions/Hint/Button", [this] {
        // The same split as on the notes button: a hold moves the step guide on, and a plain tap
        // gives a hint.
        if (!TakeLongPress(hint_press_)) {
            GiveHint();
        }
    });
    BindLongPress("PlayArea/Functions/Hint/Button", hint_press_, [this] { AdvanceStepGuide(); });
    BindLongPress("PlayArea/Functions/Pencil/Button", notes_press_, [this] { FillNotes(); });
    BindTool("PlayArea/StepPanel", [this] { AdvanceStepGuide(); });
    ShowNoteFaces();
    ShowHintNumber();
    ShowRedoMark();
}

void PlayScene::ShowRedoMark()
{
    // The mark sits on the Undo tool only while there is something to bring back.
    SetShown(FindPart("PlayArea/Functions/Undo"), "Redo", rules_ != nullptr && rules_->CanRedo());
}

// Exactly one of the two faces is active, chosen by note.
void PlayScene::ShowNoteFaces()
{
    zp::Element* pencil = FindPart("PlayArea/Functions/Pencil");
    SetShown(pencil, "On", note);
    SetShown(pencil, "Off", !note);
}

// Shows the count while hints remain and the AD mark otherwise. 3 hints give the text 3 and no
// mark; 0 or less gives an empty text and the mark.
void PlayScene::ShowHintNumber()
{
    zp::Element* number = FindPart("PlayArea/Functions/Hint/Number");
    const std::int32_t hints = PlayData::Instance().hint_number;
    SetLabel(number, "HintNumber", hints > 0 ? std::to_string(hints) : std::string());
    SetShown(number, "HintNumber", hints > 0);
    SetShown(number, "AD", hints <= 0);
}

void PlayScene::SetTopButtons()
{
    BindTool("TopArea/ThemeButton", [this] {
        // The game is paused before the theme screen opens, so it does not run on behind it. The
        // settings button keeps the same order.
        ChangeGameState(GameState::Pause);
        OpenTheme();
    });
    BindTool("TopArea/SetButton", [this] {
        ChangeGameState(GameState::Pause);
        OpenSmallSetting();
    });
    zp::Element* pause = FindPart("TopArea/PauseButton");
    // The button needs both of its pictures to show its state. If either is missing it is not
    // bound at all.
    if (pause == nullptr || pause->Find("pause") == nullptr || pause->Find("play") == nullptr) {
        return;
    }
    // A pause_action set earlier is kept; the default is filled in only when there is none, so the
    // tap below can call it without a check.
    if (!pause_action) {
        pause_action = [this](bool paused) { SetPauseLook(paused); };
    }
    BindTool("TopArea/PauseButton", [this] {
        pause_action(true);
        ChangeGameState(GameState::Pause);
        OpenPause();
    });
}

// Switches the whole screen between the paused and the running look: hint line, button picture,
// cells and overlay. It does not touch the game state, which the pause button changes separately.
void PlayScene::SetPauseLook(bool pause)
{
    // The hint's line speaks of the board; while the board is hidden, so is the line.
    if (zp::Element* reason = FindPart("PlayArea/HintReason")) {
        // The flag is set only if the line was visible, so resuming does not bring up a line that
        // was not there. A second pause in a row finds the line inactive and leaves the flag
        // standing.
        if (pause && reason->ActiveSelf()) {
            reason->SetActive(false);
            hint_reason_paused_ = true;
        } else if (!pause && hint_reason_paused_) {
            reason->SetActive(true);
            hint_reason_paused_ = false;
        }
    }
    SetShown(FindPart("TopArea/PauseButton"), "pause", !pause);
    SetShown(FindPart("TopArea/PauseButton"), "play", pause);
    for (auto& line : sudos) {
        for (SingleSudo* cell : line) {
            if (cell == nullptr) {
                continue;
            }
            // The cell is shown again before its notes and state are redrawn. SudoButtonShowFunc
            // only stores the state of a hidden cell, so UpdateState is what makes a change from
            // the pause visible.
            cell->HideGrid(pause);
            if (!pause) {
                cell->SetNoteTheme();
                cell->UpdateState();
            }
        }
    }
    zp::Element* overlay = FindPart("Play");
    auto* image = overlay != nullptr ? overlay->GetComponent<zp::Image>() : nullptr;
    // The cells are already switched by now, so a template without the overlay loses only the
    // fade.
    if (image == nullptr) {
        return;
    }
    zp::TweenManager& tweens = GetWorld().Tweens();
    // Stops a fade that is still running, so that a quick pause and resume do not leave two of
    // them driving the same image.
    tweens.KillByTag(zp::TagOf(image->Id()));
    if (pause) {
        // Activated before the fade, which starts from whatever alpha the image has now.
        overlay->SetActive(true);
        tweens.Create().Then(zp::FadeTo(*image, 1.0F, kOverlaySeconds)).SetTag(zp::TagOf(image->Id()));
        return;
    }
    // Resuming starts from a full cover in the current board colour, whatever alpha an interrupted
    // fade had reached, and then clears over half a second. Reading the colour here picks up a
    // theme changed during the pause.
    zp::Color cover = GetColor(PartPoint::SudoBack);
    cover.a = 1;
    image->SetColor(cover);
    tweens.Create()
        .Then(zp::FadeTo(*image, 0.0F, kOverlaySeconds))
        .SetTag(zp::TagOf(image->Id()))
        .OnComplete([&world = GetWorld(), id = overlay->Id()] {
            // The overlay is looked up by id because it may be gone when the fade ends. Switching
            // it off only then lets the fade be seen.
            if (zp::Element* gone = world.FindElement(id)) {
                gone->SetActive(false);
            }
        });
}

}  // namespace Zelto::Sudoku
