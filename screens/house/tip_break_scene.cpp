// TipBreakScene: the lesson's card, its drawn board, the countdown and the two ways out.
#include "screens/house/tip_break_scene.hpp"

#include <cmath>
#include <string>

#include "content/localization_helper.hpp"
#include "core/child_action.hpp"
#include "gameui/scene_parts.hpp"
#include "gameui/theme_palette.hpp"
#include "platform/view/image.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/text.hpp"
#include "platform/view/world.hpp"
#include "play/view/board_colors.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
using GameFrame::Scenes::MySceneManager;
using GameFrame::Scenes::SceneEffects;

namespace {

// A block's grid measures 184 units a side: three cells of 60 and two gaps of 2.
constexpr float kCell = 60.0F;
constexpr float kThinLine = 2.0F;

// Blends each channel linearly, so t = 0 gives a and t = 1 gives b. The result is opaque whatever
// alpha the inputs carry.
zp::Color Mix(zp::Color a, zp::Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0F};
}

// The order of the tests is the priority, because the lists overlap. In the full-house lesson the
// same eight cells are both deciding and tinted and must show as deciding, and in the naked-single
// lesson the target itself lies in the tinted cross.
zp::Color CellColor(const TipLesson& lesson, int row, int col)
{
    if (row == lesson.target.row && col == lesson.target.col) {
        return GetColor(PartPoint::SudoCurrent);
    }
    if (lesson.Decides(row, col)) {
        return GetColor(PartPoint::SudoRepeat);
    }
    return GetColor(lesson.Tinted(row, col) ? PartPoint::SudoHint : PartPoint::SudoBack);
}

// An empty cell still gets its element and image, since it has to hold its slot in the block's
// grid. The number label is added only when there is a digit to show.
void AddCell(zp::Element& block, const TipLesson& lesson, int row, int col)
{
    zp::Element& cell = block.CreateChild("Cell_" + std::to_string(row) + "_" + std::to_string(col));
    cell.AddComponent<zp::Image>().SetColor(CellColor(lesson, row, col));
    const bool target = row == lesson.target.row && col == lesson.target.col;
    // The givens hold '.' at the target, so its digit has to come from the answer.
    const int number = target ? lesson.answer : lesson.GivenAt(row, col);
    if (number == 0) {
        return;
    }
    zp::Element& label = cell.CreateChild("Number");
    // Anchors at the corners with zero offsets stretch the label over the whole cell, which makes
    // the centred digit sit in the cell's middle.
    label.Rect().SetAnchors({0, 0}, {1, 1});
    label.Rect().SetOffsets({0, 0}, {0, 0});
    auto& text = label.AddComponent<zp::Text>();
    text.SetText(std::to_string(number));
    text.SetFontSize(38);
    text.SetAlignment(zp::TextAlign::MiddleCenter);
    text.SetWrap(false);
    text.SetBold(target || lesson.Decides(row, col));
    text.SetColor(InkColor(target ? NumberInk::Player : NumberInk::Given));
}

}  // namespace

// The popped scene stands still until OnStart: counting_ begins false, so Update returns at once.
TipBreakScene* TipBreakScene::Show()
{
    return MySceneManager::Instance().Popup<TipBreakScene>(kTemplate, &SceneEffects::DownFadeInEffect);
}

// Arms the countdown and binds the card. From here Update runs the time down to Finish, which
// pays, while both buttons lead to CloseBreak, which reports the end. The lesson is read during
// this call and not kept. The once-only flag reported_ is not reset here, so each scene object is
// meant for one OnStart.
TipBreakScene& TipBreakScene::OnStart(const TipLesson& lesson, std::function<void()> rewarded,
                                      std::function<void()> closed)
{
    rewarded_ = std::move(rewarded);
    closed_ = std::move(closed);
    remaining_ = kSeconds;
    counting_ = true;
    zp::Element& root = PathRoot();
    Parts::PaintImage(root, "", PartPoint::BackColor);
    Parts::PaintImage(root, "Badge", PartPoint::SmallButtonColor);
    Parts::SetFittedLabel(root, "Badge/Text", Parts::Localized("TipBreak"), PartPoint::BackColor);
    Parts::PaintImage(root, "CloseButton", PartPoint::ButtonBack);
    Parts::PaintLabel(root, "CloseButton/Icon", PartPoint::ImageButtonColor);
    Parts::ListenOnly(root, "CloseButton", [this] { CloseBreak(); });

    Parts::PaintImage(root, "Card", PartPoint::StatiscItemBack);
    Parts::SetLabel(root, "Card/Title", Parts::Localized(lesson.title_key), PartPoint::StatiscItemLabel);
    Parts::SetLabel(root, "Card/Content", Parts::Localized(lesson.text_key), PartPoint::StatiscItemLabel);
    BuildBoard(lesson);

    Parts::PaintImage(root, "Countdown/Ring", PartPoint::PauseLabelBack);
    Parts::PaintImage(root, "Countdown/Ring/Fill", PartPoint::SmallButtonColor);
    Parts::PaintImage(root, "Countdown/Ring/Hole", PartPoint::BackColor);
    Parts::PaintLabel(root, "Countdown/Ring/Number", PartPoint::SmallButtonColor);
    Parts::PaintLabel(root, "Countdown/Status", PartPoint::SettingContentColor);
    Parts::PaintImage(root, "Countdown/ContinueButton", PartPoint::SmallButtonColor);
    Parts::SetLabel(root, "Countdown/ContinueButton/Text", Parts::Localized("Continue"), PartPoint::BackColor);
    // Same handler as the close button. What differs is whether Finish has already run the reward
    // by the time of the tap.
    Parts::ListenOnly(root, "Countdown/ContinueButton", [this] { CloseBreak(); });
    // Draws the full ring and the first number before any Update. shown_seconds_ starts at -1, so
    // this first call writes the labels.
    ShowCountdown();
    return *this;
}

// Builds nine blocks of nine cells and draws no lines: the board's and the blocks' own colours
// show through the gaps. It appends children without removing old ones, so a second call would
// double the board.
void TipBreakScene::BuildBoard(const TipLesson& lesson)
{
    zp::Element* board = PathRoot().Find("Card/BoardRow/Board");
    if (board == nullptr) {
        return;
    }
    const zp::Color line = GetColor(PartPoint::LineColor);
    GameFrame::Extension::WithChild<zp::Image>(*board, "", [&line](zp::Image& image) { image.SetColor(line); });
    // The gaps inside a block take a colour 45% of the way from the cell background to the line
    // colour, which keeps them fainter than the borders between blocks.
    const zp::Color thin = Mix(GetColor(PartPoint::SudoBack), line, 0.45F);
    for (int block = 0; block < 9; ++block) {
        zp::Element& area = board->CreateChild("Block_" + std::to_string(block));
        area.AddComponent<zp::Image>().SetColor(thin);
        auto& grid = area.AddComponent<zp::GridLayoutGroup>();
        grid.SetCellSize({kCell, kCell});
        grid.SetSpacing({kThinLine, kThinLine});
        grid.SetConstraint(zp::Constraint::FixedColumnCount);
        grid.SetConstraintCount(3);
        // Integer division finds the block's corner. Block 5 gives top 3 and left 6, and its k = 7
        // is then row 5, column 7.
        const int top = block / 3 * 3;
        const int left = block % 3 * 3;
        for (int k = 0; k < 9; ++k) {
            AddCell(area, lesson, top + k / 3, left + k % 3);
        }
    }
    GetWorld().RebuildLayout(board);
}

void TipBreakScene::Update(float deltaTime)
{
    if (!counting_) {
        return;
    }
    remaining_ -= deltaTime;
    // A frame can overshoot, say 0.010 s left minus 0.016 s, so the value is clamped and
    // Remaining() does not go negative.
    if (remaining_ <= 0) {
        remaining_ = 0;
        Finish();
        return;
    }
    ShowCountdown();
}

// The ring's fill follows every frame, while the two labels are rewritten only when the whole
// second changes.
void TipBreakScene::ShowCountdown()
{
    zp::Element& root = PathRoot();
    GameFrame::Extension::WithChild<zp::Image>(root, "Countdown/Ring/Fill",
                                               [this](zp::Image& fill) { fill.SetFillAmount(remaining_ / kSeconds); });
    // Rounding up keeps "5" on show from 5.0 down to just above 4.0 and "1" until the very end.
    // Zero is not displayed, because Update goes to Finish instead.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shown_seconds_) {
        return;
    }
    shown_seconds_ = seconds;
    Parts::SetLabel(root, "Countdown/Ring/Number", std::to_string(seconds));
    Parts::SetLabel(root, "Countdown/Status",
                    GameFrame::Common::LocalizationHelper::FormatText("TipBreak_Wait", seconds));
}

// Switches the card to its done state first and runs the reward last, so the callback may close
// the scene without any later line here touching it.
void TipBreakScene::Finish()
{
    counting_ = false;
    zp::Element& root = PathRoot();
    if (zp::Element* ring = root.Find("Countdown/Ring")) {
        ring->SetActive(false);
    }
    if (zp::Element* button = root.Find("Countdown/ContinueButton")) {
        button->SetActive(true);
    }
    Parts::SetLabel(root, "Countdown/Status", Parts::Localized("TipBreak_Done"));
    if (rewarded_) {
        // Moved to a local before the call, so it runs once at most. ReportClosed clears
        // rewarded_, and a callback that closes the break would otherwise destroy itself while
        // running.
        auto rewarded = std::move(rewarded_);
        rewarded_ = nullptr;
        rewarded();
    }
}

void TipBreakScene::CloseBreak()
{
    // Stops the clock so that the countdown cannot reach the reward while the fade-out plays.
    counting_ = false;
    ReportClosed();
    MySceneManager::Instance().Close(this, &SceneEffects::DownFadeOutEffect, {});
}

// CloseBreak and OnDestroy both come here, and the first one wins. The flag is set before closed_
// runs, so a callback that leads back here returns at once. Dropping rewarded_ rules out a payment
// after the close.
void TipBreakScene::ReportClosed()
{
    if (reported_) {
        return;
    }
    reported_ = true;
    rewarded_ = nullptr;
    if (closed_) {
        closed_();
    }
}

void TipBreakScene::OnDestroy()
{
    // Taken away by a screen change or the end of the run: the break closes unpaid unless it had paid.
    ReportClosed();
    BaseScene::OnDestroy();
}

}  // namespace Zelto::Sudoku
