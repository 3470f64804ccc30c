// GuideScene: the board, the number pad's ripple and the five steps of the lesson.
#include "screens/options/guide_scene.hpp"

#include <memory>
#include <optional>

#include "content/localization_helper.hpp"
#include "core/child_action.hpp"
#include "gameui/scene_parts.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/screen/new_game_funnel.hpp"
#include "play/screen/play_scene.hpp"
#include "play/view/single_sudo.hpp"
#include "rules/given_puzzle.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/re_button.hpp"
#include "scenes/scene_effects.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Common::LocalizationHelper;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;
using GameFrame::UIs::REButton;

namespace {

constexpr int kBoxes = 9;
constexpr int kDigits = 9;
constexpr zp::Vec3 kOne{1, 1, 1};
constexpr zp::Vec3 kRaised{1.1F, 1.1F, 1};
// Only x and y shrink to nothing; z stays 1 as in the other scales.
constexpr zp::Vec3 kZero{0, 0, 1};

// Builds the template's element names: "Area" and 3 give "Area_3".
std::string Indexed(std::string_view base, int i) { return std::string(base) + "_" + std::to_string(i); }

// Accepts null, so the result of a Find can be passed in unchecked.
void SetScale(zp::Element* element, zp::Vec3 scale)
{
    if (element != nullptr) {
        element->Rect().SetLocalScale(scale);
    }
}

// A tweener that only takes time, for a step whose element the template lacks.
zp::Tweener Pause(float seconds)
{
    return zp::FloatTo(
        zp::NoObject, [] { return 0.0F; }, [](float) {}, 0.0F, seconds);
}

}  // namespace

// Paths are relative to PlayArea. Callers test the result for null, since a template may lack a
// part.
zp::Element* GuideScene::Part(std::string_view path) const { return PathRoot().Find("PlayArea/" + std::string(path)); }

// The index counts from 0, so digit 8 is child 7. A negative index is refused before the cast
// would turn it into a huge one.
zp::Element* GuideScene::Digit(int index) const
{
    zp::Element* pad = Part("Number");
    return pad != nullptr && index >= 0 ? pad->Child(static_cast<std::size_t>(index)) : nullptr;
}

// Gives null off the board, for a cell the template lacks and before OnStartGuide has sized the
// grid.
SingleSudo* GuideScene::CellAt(int row, int col) const
{
    if (row < 0 || col < 0 || row >= static_cast<int>(sudos.size())) {
        return nullptr;
    }
    const auto& line = sudos[static_cast<std::size_t>(row)];
    return col < static_cast<int>(line.size()) ? line[static_cast<std::size_t>(col)] : nullptr;
}

// Prepares the board and starts step 1; after that the lesson is driven by taps. Each step's
// listener advances guide_index and calls NextGuide, up to Guide_5 and its start button. The order
// here matters: sudos is sized before InitGuideSudoku writes into it, PaintBoard needs the labels
// linked there, and guide_index must be 1 before the first listener compares against it.
GuideScene& GuideScene::OnStartGuide()
{
    sudos.assign(9, std::vector<SingleSudo*>(9, nullptr));
    guide_play_table = {};
    guide_right_table = GuideRightTable();
    guide_index = 1;
    InitGuideSudoku();
    PaintBoard();
    BindNumberPad();
    Guide_1();
    return *this;
}

// Fills sudos from the template's nine boxes. A missing box leaves null entries, which the code
// that walks the grid skips.
void GuideScene::InitGuideSudoku()
{
    zp::Element* board = Part("Sudo");
    if (board == nullptr) {
        return;
    }
    for (int i = 0; i < kBoxes; ++i) {
        zp::Element* area = board->Find(Indexed("Area", i + 1));
        if (area == nullptr) {
            continue;
        }
        zp::Element* labels = board->Find(Indexed("Label", i + 1));
        const std::vector<SingleSudo*> cells = area->GetComponentsInChildren<SingleSudo>(true);
        // Stops at nine views, the range that GuideCellOfBox maps onto a box.
        for (std::size_t r = 0; r < cells.size() && r < 9; ++r) {
            const GuideCell at = GuideCellOfBox(i, static_cast<int>(r));
            SingleSudo& cell = *cells[r];
            // Cells and their texts sit in separate branches, Area_n and Label_n, and are paired
            // by position, so both must list their children in the same order.
            zp::Element* label = labels != nullptr ? labels->Child(r) : nullptr;
            cell.label = label != nullptr ? label->GetComponent<zp::Text>() : nullptr;
            cell.Init(at.row, at.col, 0, 0, nullptr);
            if (cell.image != nullptr) {
                // No cell takes taps at first. Guide_1 switches on the centre one, the single cell
                // the player has to tap.
                cell.image->SetRaycastTarget(false);
            }
            cell.SetCurrentState(SingleSudoState::Normal);
            sudos[static_cast<std::size_t>(at.row)][static_cast<std::size_t>(at.col)] = &cell;
        }
    }
}

// Runs once, after the cells have their labels. The number colour set here is the base colour,
// which ShowSudoku later replaces on correctly answered cells.
void GuideScene::PaintBoard()
{
    zp::Element& root = PathRoot();
    Parts::PaintImage(root, "", PartPoint::BackColor);
    Parts::SetLabel(root, "Title", Parts::Localized("Sudoku"), PartPoint::TitleLabelColor);
    Parts::PaintImage(root, "PlayArea/Sudo", PartPoint::LineColor);
    for (const auto& line : sudos) {
        for (SingleSudo* cell : line) {
            if (cell != nullptr && cell->label != nullptr) {
                cell->label->SetColor(GetColor(PartPoint::SudoNumber));
            }
        }
    }
    for (int i = 1; i <= kBoxes; ++i) {
        Parts::PaintImage(root, "PlayArea/Sudo/" + Indexed("Area", i), PartPoint::ButtonBack);
    }
    for (int i = 1; i <= 3; ++i) {
        const std::string highlight = "PlayArea/Sudo/" + Indexed("guide", i);
        // The highlights are drawn nearly transparent, at 16% and 12%, so that they tint the cells
        // they overlap instead of covering them.
        GameFrame::Extension::WithChild<zp::Image>(root, highlight + "/all/Image", [](zp::Image& image) {
            image.SetColor(GetColor(PartPoint::SmallButtonColor).WithAlpha(0.16F));
        });
        GameFrame::Extension::WithChild<zp::Image>(root, highlight + "/grid/Image", [](zp::Image& image) {
            image.SetColor(GetColor(PartPoint::SmallButtonColor).WithAlpha(0.12F));
        });
    }
    for (int i = 1; i <= 5; ++i) {
        const std::string message = "PlayArea/" + Indexed("Guide", i);
        Parts::PaintImage(root, message, PartPoint::StatiscItemBack);
        // The fifth card, the summary, has its text directly beneath it, while the other four keep
        // theirs inside Content.
        Parts::PaintLabel(root, message + (i == 5 ? "/Text" : "/Content/Text"), PartPoint::StatiscItemLabel);
        Parts::PaintLabel(root, message + "/Icon", PartPoint::SmallButtonColor);
    }
    Parts::PaintImage(root, "PlayArea/StartButton", PartPoint::SmallButtonColor);
    Parts::PaintLabel(root, "PlayArea/StartButton/Text", PartPoint::BackColor);
}

// Every key gets its listener now but stays deaf, because both of its images ignore raycasts.
// SetSelected later opens the key on offer and ClearSelected shuts it again.
void GuideScene::BindNumberPad()
{
    for (int k = 0; k < kDigits; ++k) {
        zp::Element* digit = Digit(k);
        if (digit == nullptr) {
            continue;
        }
        Parts::SetLabel(*digit, "Text", GameFrame::Common::FormatPlaceholders("{0}", {std::to_string(k + 1)}),
                        PartPoint::ImageButtonColor);
        Parts::ListenOnly(*digit, "", [this, k] { NumberTap(k + 1); });
        GameFrame::Extension::WithChild<zp::Image>(*digit, "", [](zp::Image& image) {
            image.SetRaycastTarget(false);
            image.SetColor(GetColor(PartPoint::TitleColor));
        });
        GameFrame::Extension::WithChild<zp::Image>(*digit, "Image", [](zp::Image& image) {
            image.SetRaycastTarget(false);
            image.SetFillAmount(0);
            image.SetColor(GetColor(PartPoint::SudoCurrent));
        });
    }
}

// Needs a selected cell and does nothing without one. The digit is not compared with the answer
// here, since the lesson opens only the right key.
void GuideScene::NumberTap(int number)
{
    if (current_sudo == nullptr) {
        return;
    }
    ClearBackShow();
    current_sudo->ChangeNumber(number);
    // The table must be updated before ShowSudoku, which copies it into every cell and would
    // otherwise overwrite the new digit with the old 0.
    guide_play_table[static_cast<std::size_t>(current_sudo->row)][static_cast<std::size_t>(current_sudo->col)] = number;
    ShowSudoku();
}

// Pushes the play table into the views. It sets the answer colour but does not take it back, so a
// solved target keeps it through the later fillings.
void GuideScene::ShowSudoku()
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            SingleSudo* cell = CellAt(r, c);
            if (cell == nullptr) {
                continue;
            }
            const int shown = guide_play_table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const int right = guide_right_table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            cell->SetNumber(shown);
            // The test against 0 matters: an empty cell without an expected answer has 0 in both
            // tables and would count as a match.
            if (right != 0 && right == shown && cell->label != nullptr) {
                cell->label->SetColor(GetColor(PartPoint::PlaySudoColor));
            }
        }
    }
}

void GuideScene::ClearBackShow()
{
    for (const auto& line : sudos) {
        for (SingleSudo* cell : line) {
            if (cell != nullptr) {
                cell->SetCurrentState(SingleSudoState::Normal);
            }
        }
    }
}

// Selects a cell and marks the filled cells in its row, column and box. The numbers must already
// be in the views, so the steps call ShowSudoku first. Earlier marks are not cleared here;
// NumberTap does that. The related cells leave out the cell itself, so it keeps its Current state.
void GuideScene::SudoButtonFunc(SingleSudo& sudo)
{
    current_sudo = &sudo;
    sudo.SetCurrentState(SingleSudoState::Current);
    for (SingleSudo* related : FindCorrelationSudo(sudo)) {
        if (related->number > 0) {
            related->SetCurrentState(SingleSudoState::Hint);
        }
    }
}

namespace {

// Turns positions into views in the same order, repeats included, and drops those without a view.
// A negative row or column becomes a huge unsigned value and fails the bounds test.
std::vector<SingleSudo*> ViewsOf(const std::vector<std::vector<SingleSudo*>>& sudos,
                                 const std::vector<GuideCell>& cells)
{
    std::vector<SingleSudo*> views;
    for (const GuideCell& cell : cells) {
        const auto r = static_cast<std::size_t>(cell.row);
        const auto c = static_cast<std::size_t>(cell.col);
        if (r < sudos.size() && c < sudos[r].size() && sudos[r][c] != nullptr) {
            views.push_back(sudos[r][c]);
        }
    }
    return views;
}

}  // namespace

std::vector<SingleSudo*> GuideScene::GetRowSudo(const SingleSudo& sudo) const
{
    return ViewsOf(sudos, GuideRowCells(sudo.row, sudo.col));
}

std::vector<SingleSudo*> GuideScene::GetColSudo(const SingleSudo& sudo) const
{
    return ViewsOf(sudos, GuideColCells(sudo.row, sudo.col));
}

std::vector<SingleSudo*> GuideScene::GetBlockSudo(const SingleSudo& sudo) const
{
    return ViewsOf(sudos, GuideBlockCells(sudo.row, sudo.col));
}

std::vector<SingleSudo*> GuideScene::FindCorrelationSudo(const SingleSudo& sudo) const
{
    return ViewsOf(sudos, GuideRelatedCells(sudo.row, sudo.col));
}

// Appends the pulses one after another, nearest digit first, so the wave runs outward. Each digit
// takes two kPulse steps and changes its alpha right after its own pulse. Five digits therefore
// add ten kPulse to the tween.
void GuideScene::PlaySide(const std::vector<int>& side, bool raise, zp::Tween& tween)
{
    // Offering a digit dims the others once they have pulsed; taking it back lights them again.
    const float alpha = raise ? 0.5F : 1.0F;
    for (int i : side) {
        zp::Element* digit = Digit(i);
        if (digit == nullptr) {
            continue;
        }
        tween.Then(zp::ScaleTo(*digit, kRaised, kPulse)).Then(zp::ScaleTo(*digit, kOne, kPulse));
        zp::Text* text = digit->FindComponent<zp::Text>("Text");
        if (text != nullptr) {
            tween.Callback([text, alpha] { text->SetAlpha(alpha); });
        }
    }
}

// Offers one digit: raises and fills it, resets the others, ripples outward and then plays the
// given tweener. Without the pad or the digit it returns null, having changed nothing and leaving
// the tweener unplayed.
zp::Element* GuideScene::SetSelected(int number_index, zp::Tweener tweener)
{
    zp::Element* pad = Part("Number");
    zp::Element* chosen = Digit(number_index);
    if (pad == nullptr || chosen == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < static_cast<int>(pad->ChildCount()); ++i) {
        zp::Element* digit = Digit(i);
        SetScale(digit, i == number_index ? kRaised : kOne);
        GameFrame::Extension::WithChild<zp::Image>(*digit, "Image", [&](zp::Image& image) {
            image.SetRaycastTarget(false);
            image.SetFillAmount(i == number_index ? 1.0F : 0.0F);
        });
    }
    // The ripple leaves out the chosen digit, so its text is brought to full strength here.
    GameFrame::Extension::WithChild<zp::Text>(*chosen, "Text", [](zp::Text& text) { text.SetAlpha(1.0F); });
    const GuideRipple ripple = GuideRippleOf(number_index, static_cast<int>(pad->ChildCount()));
    zp::TweenManager& tweens = GetWorld().Tweens();
    // The two sides run at the same time as separate tweens. The given tweener is appended to the
    // longer one, so it begins when the whole ripple is over. For digit 4, index 3, that is the
    // right side, with five digits against three.
    zp::Tween& left = tweens.Create();
    zp::Tween& right = tweens.Create();
    PlaySide(ripple.left, true, left);
    PlaySide(ripple.right, true, right);
    (ripple.right_longer ? right : left).Then(std::move(tweener));
    // Kept because the player may tap before the ripple ends, and ClearSelected then has to stop
    // it.
    offer_ripple_ = {left.Handle(), right.Handle()};
    // The digit looks offered from this moment (raised and filled), so from this moment it takes
    // the tap: the ripple around it is decoration.
    GameFrame::Extension::WithChild<zp::Image>(*chosen, "Image",
                                               [](zp::Image& image) { image.SetRaycastTarget(true); });
    return chosen;
}

// Withdraws the offer and runs the callback once the longer side of the closing ripple is done.
// The callback is what moves the lesson on, so it has to run on each path.
void GuideScene::ClearSelected(int number_index, std::function<void()> callback)
{
    // An offer still rippling would dim the digits again after they were lit.
    for (const zp::TweenHandle& tween : offer_ripple_) {
        // Killing the longer tween also drops the card's fade-in if that was still to come, so it
        // cannot work against the fade-out started by the same tap.
        tween.Kill();
    }
    offer_ripple_.clear();
    zp::Element* pad = Part("Number");
    if (pad == nullptr) {
        // With no pad there is no ripple to wait for, so the callback runs at once.
        if (callback) {
            callback();
        }
        return;
    }
    for (int i = 0; i < static_cast<int>(pad->ChildCount()); ++i) {
        zp::Element* digit = Digit(i);
        SetScale(digit, kOne);
        GameFrame::Extension::WithChild<zp::Image>(*digit, "Image", [](zp::Image& image) {
            // Closes the key before the ripple starts, so a second tap during the animation does
            // not reach it.
            image.SetRaycastTarget(false);
            image.SetFillAmount(0);
        });
    }
    // Uses the same index as the offer, so the digits light up again in the order in which they
    // were dimmed.
    const GuideRipple ripple = GuideRippleOf(number_index, static_cast<int>(pad->ChildCount()));
    zp::TweenManager& tweens = GetWorld().Tweens();
    zp::Tween& left = tweens.Create();
    zp::Tween& right = tweens.Create();
    PlaySide(ripple.left, false, left);
    PlaySide(ripple.right, false, right);
    (ripple.right_longer ? right : left).Callback([callback = std::move(callback)] {
        if (callback) {
            callback();
        }
    });
}

// Starts the step that guide_index already names, so the caller advances the index first. Step 1
// is missing because OnStartGuide starts it directly.
void GuideScene::NextGuide()
{
    switch (guide_index) {
    case 2: Guide_2(); break;
    case 3: Guide_3(); break;
    case 4: Guide_4(); break;
    case 5: Guide_5(); break;
    default: break;
    }
}

// The first card is shown at alpha 1. The digit steps pass 0, which readies the card and leaves it
// invisible until SetSelected's tweener fades it in after the ripple. A card without a CanvasGroup
// is simply visible at once.
void GuideScene::ShowMessage(std::string_view name, const std::string& text, float alpha)
{
    zp::Element* message = Part(name);
    if (message == nullptr) {
        return;
    }
    message->SetActive(true);
    if (auto* group = message->GetComponent<zp::CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
    Parts::SetLabel(*message, "Content/Text", text);
    FitMessage(*message, "Content/Text");
}

void GuideScene::FitMessage(const zp::Element& card, std::string_view path)
{
    // The cards keep their places between the board and the keys, so a long language's text
    // becomes smaller rather than running over the card's edge or its icon.
    GameFrame::Extension::WithChild<zp::Text>(
        card, path, [](zp::Text& label) { zp::FitFontSize(label, kMessageFontSize, kMessageFontSize * 0.75F); });
}

void GuideScene::Update(float)
{
    // Digit keys act as taps on the number key they name, while the lesson offers it.
    for (const zp::KeyEvent& event : GetWorld().KeyEvents()) {
        // Takes the distance from Digit0 as the digit, so the key codes of 0 to 9 must be
        // consecutive.
        const int digit = static_cast<int>(event.key) - static_cast<int>(zp::Key::Digit0);
        // Key repeats are skipped so that holding a key counts as one tap, and 0 is refused
        // because the pad has no such key.
        if (!event.down || event.repeat || digit < 1 || digit > kDigits) {
            continue;
        }
        zp::Element* key = Digit(digit - 1);
        auto* image = key != nullptr ? key->GetComponent<zp::Image>() : nullptr;
        auto* button = key != nullptr ? key->GetComponent<REButton>() : nullptr;
        zp::Element* face = key != nullptr ? key->Find("Image") : nullptr;
        auto* faceImage = face != nullptr ? face->GetComponent<zp::Image>() : nullptr;
        // The raycast flags tell whether a key is on offer. They are the ones SetSelected and
        // ClearSelected switch, so the keyboard is open exactly when the pointer is.
        const bool offered = (image != nullptr && image->RaycastTarget()) ||
                             (faceImage != nullptr && faceImage->RaycastTarget());
        if (button != nullptr && offered && key->ActiveInHierarchy()) {
            // Goes through the button itself, so its listeners run as they would for a pointer:
            // the number is entered and the step moves on.
            button->OnPointerClick(zp::PointerEvent{});
        }
    }
}

void GuideScene::HideMessage(std::string_view name)
{
    GameFrame::Extension::SetChildActive(PathRoot(), "PlayArea/" + std::string(name), false);
}

// Shrinks both parts to nothing, the size from which a highlight has to start growing.
void GuideScene::ResetHighlight(zp::Element& highlight)
{
    SetScale(highlight.Find("all/Image"), kZero);
    SetScale(highlight.Find("grid/Image"), kZero);
}

// Grows a highlight from nothing, hides it again and then calls done, which must not be empty.
void GuideScene::GrowHighlight(std::string_view name, std::function<void()> done)
{
    zp::Element* highlight = Part("Sudo/" + std::string(name));
    zp::Element* all = highlight != nullptr ? highlight->Find("all/Image") : nullptr;
    zp::Element* grid = highlight != nullptr ? highlight->Find("grid/Image") : nullptr;
    zp::Tween& tween = GetWorld().Tweens().Create();
    if (highlight != nullptr) {
        ResetHighlight(*highlight);
        highlight->SetActive(true);
    }
    // A missing part is replaced by a pause of the same length, so the tween still completes and
    // the lesson goes on with its timing unchanged.
    tween.Then(all != nullptr ? zp::ScaleTo(*all, kOne, kGrow).SetEase(zp::Ease::Linear) : Pause(kGrow));
    if (grid != nullptr) {
        tween.With(zp::ScaleTo(*grid, kOne, kGrow).SetEase(zp::Ease::Linear));
    }
    tween.OnComplete([this, highlight, done = std::move(done)] {
        if (highlight != nullptr) {
            // Hidden and reset before done runs, so the next step starts on a clear board and
            // Guide_5 can show the same highlight again.
            highlight->SetActive(false);
            ResetHighlight(*highlight);
        }
        done();
    });
}

// Lays the centre box and waits for a tap on its empty middle cell. The tap starts a fixed chain:
// the card fades, the highlight grows, the cell is selected and step 2 begins.
void GuideScene::Guide_1()
{
    Sudo_1();
    ShowSudoku();
    ShowMessage("Guide_1", Parts::Localized("Guide_1"), 1.0F);
    SingleSudo* centre = CellAt(4, 4);
    if (centre == nullptr || centre->button == nullptr) {
        return;
    }
    if (centre->image != nullptr) {
        centre->image->SetRaycastTarget(true);
    }
    centre->button->OnClick().Add([this, centre] {
        // The listener stays on the button after use. The index moves to 2 on the first tap, so
        // further taps during the fade or the growth end here.
        if (guide_index != 1) {
            return;
        }
        guide_index = 2;
        if (centre->image != nullptr) {
            centre->image->SetRaycastTarget(false);
        }
        zp::Element* message = Part("Guide_1");
        auto* group = message != nullptr ? message->GetComponent<zp::CanvasGroup>() : nullptr;
        zp::Tween& fade = GetWorld().Tweens().Create();
        fade.Then(group != nullptr ? zp::FadeTo(*group, 0, kMessageFade) : Pause(kMessageFade));
        fade.OnComplete([this, centre] {
            GrowHighlight("guide_1", [this, centre] {
                HideMessage("Guide_1");
                // Selecting the cell before NextGuide gives NumberTap its target and lets
                // DigitStep skip the selection in step 2.
                SudoButtonFunc(*centre);
                NextGuide();
            });
        });
    });
}

// The shared course of steps 2 to 4: ready the card unseen, grow the highlight if one is named,
// select the target and offer its digit.
void GuideScene::DigitStep(int step, std::string_view message, const std::string& text, GuideCell target,
                           std::string_view highlight)
{
    ShowMessage(message, text, 0.0F);
    // The lambda may run after the highlight has grown, when this call has long returned. It holds
    // message as a view, so callers must pass text that lives on, such as a literal.
    auto offer = [this, step, message, target] {
        // In step 2 the target is already the current cell, selected at the end of step 1.
        if (SingleSudo* cell = CellAt(target.row, target.col); cell != nullptr && cell != current_sudo) {
            SudoButtonFunc(*cell);
        }
        // Pad positions count from 0, so the answer 8 is offered at index 7.
        OfferDigit(step, message, target.number - 1);
    };
    if (highlight.empty()) {
        offer();
    } else {
        GrowHighlight(highlight, offer);
    }
}

// Offers the digit with the card's fade-in queued behind the ripple, then adds this step's
// listener to the key. NumberTap is already bound to the same button by BindNumberPad, so one tap
// both enters the number and ends the step.
void GuideScene::OfferDigit(int step, std::string_view message, int number_index)
{
    zp::Element* card = Part(message);
    auto* group = card != nullptr ? card->GetComponent<zp::CanvasGroup>() : nullptr;
    zp::Element* digit = SetSelected(number_index,
                                     group != nullptr ? zp::FadeTo(*group, 1, kMessageFade) : Pause(kMessageFade));
    auto* button = digit != nullptr ? digit->GetComponent<REButton>() : nullptr;
    if (button == nullptr) {
        return;
    }
    button->OnClick().Add([this, step, card, group, number_index] {
        if (guide_index != step) {
            return;  // a listener of an earlier step
        }
        // A group can only have come from an existing card, so this test also covers the card used
        // in the completion callback.
        if (group != nullptr) {
            GetWorld().Tweens().Play(zp::FadeTo(*group, 0, kMessageFade)).OnComplete([card] {
                card->SetActive(false);
            });
        }
        // The card's fade-out and the closing ripple run side by side. The index advances only
        // after the ripple, so the next offer does not begin while the digits are still lighting
        // up.
        ClearSelected(number_index, [this] {
            ++guide_index;
            NextGuide();
        });
    });
}

// Passes no highlight because step 1 has just grown guide_1, so the digit is offered immediately.
void GuideScene::Guide_2() { DigitStep(2, "Guide_2", Parts::Localized("Guide_2"), kGuideAnswers[0], {}); }

// The row's numbers are laid and shown before the step starts, since SudoButtonFunc marks only
// cells that hold a number. The 8 entered in step 2 is still in the table, which leaves 4 as the
// row's missing digit.
void GuideScene::Guide_3()
{
    Sudo_2();
    ShowSudoku();
    // The "4" in the text has to agree with the number in kGuideAnswers[1].
    DigitStep(3, "Guide_3", LocalizationHelper::FormatText("Guide_3", "4"), kGuideAnswers[1], "guide_2");
}

// Works like step 3, for column 7. Its missing digit is 6, because the 4 entered in the last step
// fills row 4.
void GuideScene::Guide_4()
{
    Sudo_3();
    ShowSudoku();
    DigitStep(4, "Guide_4", LocalizationHelper::FormatText("Guide_4", "6"), kGuideAnswers[2], "guide_3");
}

// Closes the lesson in one tween: the three highlights return one after another and stay, the
// summary replaces the number pad, and the start button comes last.
void GuideScene::Guide_5()
{
    zp::Tween& tween = GetWorld().Tweens().Create();
    tween.Callback([this] {
        for (int i = 1; i <= 3; ++i) {
            if (zp::Element* highlight = Part("Sudo/" + Indexed("guide", i))) {
                // All three are shrunk before they are shown, so each is invisible until its turn.
                // Only the "all" parts grow afterwards; the "grid" parts stay at zero.
                ResetHighlight(*highlight);
                highlight->SetActive(true);
            }
        }
    });
    for (std::string_view name : {"guide_3", "guide_2", "guide_1"}) {
        if (zp::Element* all = Part("Sudo/" + std::string(name) + "/all/Image")) {
            tween.Then(zp::ScaleTo(*all, kOne, kGrow).SetEase(zp::Ease::Linear));
        }
    }
    zp::Element* summary = Part("Guide_5");
    tween.Callback([this, summary] {
        GameFrame::Extension::SetChildActive(PathRoot(), "PlayArea/Number", false);
        if (summary != nullptr) {
            summary->SetActive(true);
            // Set to zero here so that the scaling step queued below grows the card from nothing.
            summary->Rect().SetLocalScale(kZero);
            Parts::SetLabel(*summary, "Text", Parts::Localized("Guide_5"));
            FitMessage(*summary, "Text");
        }
    });
    if (summary != nullptr) {
        tween.Then(zp::ScaleTo(*summary, kOne, kMessageFade));
    }
    // The start button becomes active and gets its listener only when the summary has fully grown.
    tween.OnComplete([this] {
        zp::Element* start = Part("StartButton");
        if (start == nullptr) {
            return;
        }
        start->SetActive(true);
        Parts::SetLabel(*start, "Text", Parts::Localized("StartTheGame"));
        Parts::ListenOnly(*start, "", [this] { StartGame(); });
    });
}

void GuideScene::StartGame()
{
    // A puzzle given on the command line is the first game, in place of the usual Easy one.
    const std::optional<ImportedPuzzle> given = TakeGivenPuzzle();
    if (given) {
        // A given puzzle becomes the running game before the play scene opens, so that scene is
        // started with false below instead of with a difficulty.
        StartReportedGame(given->difficulty, given->puzzle, given->answer);
    }
    auto* play = MySceneManager::Instance().Navigation<PlayScene>(PlayScene::kTemplate, {},
                                                                  &SceneEffects::ColorFadeOutEffect);
    if (play == nullptr) {
        return;
    }
    if (given) {
        play->OnStart(false);
    } else {
        play->OnStart(SudoDifficulty::Easy);
    }
}

}  // namespace Zelto::Sudoku
