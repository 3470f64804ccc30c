// PlayScene: the start animation and the completion animations, timed by delayed calls so that
// nothing of them outlives the screen.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "gameui/theme_palette.hpp"
#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

// Seconds between two slots of an animation, and also the duration of the single tweens started in
// a slot.
constexpr float kStartStep = 0.07F;
constexpr float kWinStep = 0.07F;
constexpr float kEntryStep = 0.05F;
constexpr float kPulseScale = 1.2F;

// The number grows with DoScaleAni; it goes back from wherever it is, without a jump.
void ShrinkBack(SingleSudo& cell, float duration)
{
    // A cell without a label has nothing to shrink.
    if (cell.label == nullptr) {
        return;
    }
    zp::Element& target = cell.label->GetElement();
    zp::TweenManager& tweens = target.GetWorld().Tweens();
    // Tweens tagged with this element are stopped before the new one starts, and the new one takes
    // the same tag, so a second call replaces the first instead of running beside it.
    tweens.KillByTag(zp::TagOf(target.Id()));
    tweens.Create()
        .Then(zp::ScaleTo(target, {1, 1, 1}, duration).SetEase(zp::Ease::Linear))
        .SetTag(zp::TagOf(target.Id()));
}

}  // namespace

// Sweeps the board column by column and runs the callback at the end. When need_start_ani is not
// set the callback runs at once, before this returns, so callers must cope with both timings.
void PlayScene::DoStartAni(std::function<void()> callback)
{
    if (!need_start_ani) {
        if (callback) {
            callback();
        }
        return;
    }
    need_start_ani = false;
    // Taps and the canvas raycaster stay off until the last slot below turns both back on. An
    // early exit added between the two would leave the screen dead.
    input_locked_ = true;
    if (canvas != nullptr) {
        canvas->SetRaycaster(false);
    }
    const int side = degree_number;
    // Visits one cell in each line of sudos. The delayed calls below take a copy of this lambda,
    // since they run after the function has returned.
    const auto column = [this](int col, const std::function<void(SingleSudo&)>& action) {
        for (auto& line : sudos) {
            if (col < static_cast<int>(line.size()) && line[static_cast<std::size_t>(col)] != nullptr) {
                action(*line[static_cast<std::size_t>(col)]);
            }
        }
    };
    const zp::Color deep = GetColor(PartPoint::SudoCurrent);
    // Column c deepens at slot c, changes its label fade at c + 1 and gets its colour back at c +
    // 3. On a side of 9 the last column, 8, starts going back at slot 11, and slot 12, at 0.84
    // seconds, ends the sweep.
    for (int slot = 0; slot <= side + 3; ++slot) {
        DelayDo(zp::WaitFor::Seconds(static_cast<float>(slot) * kStartStep), [=, this] {
            if (slot < side) {
                column(slot, [deep](SingleSudo& cell) { cell.DoColorAni(deep, true, kStartStep); });
            }
            if (slot >= 1 && slot <= side) {
                column(slot - 1, [](SingleSudo& cell) { cell.ChangeLabelFade(false); });
            }
            if (slot >= 3 && slot - 3 < side) {
                column(slot - 3, [](SingleSudo& cell) { cell.DoColorAni({}, false, kStartStep); });
            }
            // Input is given back before the callback runs, so a callback that locks it again
            // keeps its lock.
            if (slot == side + 3) {
                input_locked_ = false;
                if (canvas != nullptr) {
                    canvas->SetRaycaster(true);
                }
                if (callback) {
                    callback();
                }
            }
        });
    }
}

// Collects ids, not pointers, so a delayed step can look a cell up again and does not hold on to
// one that has gone.
std::vector<PlayScene::CellAt> PlayScene::BoardCells() const
{
    std::vector<CellAt> cells;
    for (const auto& line : sudos) {
        for (const SingleSudo* cell : line) {
            if (cell != nullptr) {
                cells.push_back({cell->Id(), {cell->row, cell->col}});
            }
        }
    }
    return cells;
}

// Each id is looked up at the moment of the call. An id that no longer leads to a SingleSudo is
// skipped, and an empty list does nothing.
void PlayScene::ForCells(const std::vector<zp::ObjectId>& ids, const std::function<void(SingleSudo&)>& action)
{
    for (const zp::ObjectId id : ids) {
        if (auto* cell = dynamic_cast<SingleSudo*>(GetWorld().FindComponentById(id))) {
            action(*cell);
        }
    }
}

// Runs the wave around the last entry and calls done when it is over, or immediately when there is
// no current cell. An empty done is allowed.
void PlayScene::PlayWinWave(std::function<void()> done)
{
    const auto finish = [done = std::move(done)] {
        if (done) {
            done();
        }
    };
    if (current_sudo == nullptr) {
        finish();
        return;
    }
    // Ring by ring around the last entry: each ring grows and deepens, and two steps later goes
    // back, so the last ring is back to its size before the wave ends.
    const CellPos centre{current_sudo->row, current_sudo->col};
    const int side = degree_number;
    std::vector<std::vector<zp::ObjectId>> rings(static_cast<std::size_t>(side));
    for (const CellAt& cell : BoardCells()) {
        // The larger of the two distances makes the rings square. From a centre at row 4, column
        // 4, the cell at row 1, column 6 has distances 3 and 2 and lies in ring 3.
        const int ring = std::max(std::abs(cell.pos.row - centre.row), std::abs(cell.pos.col - centre.col));
        if (ring < side) {
            rings[static_cast<std::size_t>(ring)].push_back(cell.id);
        }
    }
    // Every delayed call below holds this one read-only list, so the rings are not copied for each
    // slot.
    const auto shared = std::make_shared<const std::vector<std::vector<zp::ObjectId>>>(std::move(rings));
    const zp::Color deep = GetColor(PartPoint::SudoCurrent);
    // The number of slots depends only on the side, so the wave lasts equally long wherever the
    // entry sits; from the middle of the board the outer rings are simply empty. On a side of 9,
    // ring 8 grows at slot 8, shrinks from slot 10, and done runs at slot 12.
    for (int slot = 0; slot <= side + 3; ++slot) {
        DelayDo(zp::WaitFor::Seconds(static_cast<float>(slot) * kWinStep), [=, this] {
            if (slot < side) {
                ForCells((*shared)[static_cast<std::size_t>(slot)], [deep](SingleSudo& cell) {
                    cell.DoScaleAni(kPulseScale, kWinStep);
                    cell.DoColorAni(deep, true, kWinStep);
                });
            }
            if (slot >= 2 && slot - 2 < side) {
                ForCells((*shared)[static_cast<std::size_t>(slot - 2)], [](SingleSudo& cell) {
                    ShrinkBack(cell, kWinStep);
                    cell.DoColorAni({}, false, kWinStep);
                });
            }
            if (slot == side + 3) {
                finish();
            }
        });
    }
}

// Pulses the units that the latest entry completed. It does nothing without a current cell, rules
// and a selection, or when no completed unit yields a cell.
void PlayScene::PlayEntryWave(const Completion& completion)
{
    if (current_sudo == nullptr || rules_ == nullptr || !rules_->selected()) {
        return;
    }
    const Sudo& shown = rules_->board().At(*rules_->selected());
    // An empty cell or a number that differs from the answer gets no wave, even if its units are
    // full.
    if (shown.number == 0 || shown.number != PlayData::Instance().GetRightSudoNumber(shown.row, shown.col)) {
        return;
    }
    // The cells of the units the entry completed, gathered by the rules, each once.
    const CellPos centre{current_sudo->row, current_sudo->col};
    std::vector<CellAt> taken;
    for (const auto& unit : {completion.row, completion.col, completion.block}) {
        for (const CellPos& pos : unit) {
            const SingleSudo* cell = sudos[static_cast<std::size_t>(pos.row)][static_cast<std::size_t>(pos.col)];
            // Units overlap, so a cell is taken only if its id is not there yet. A completed row
            // and block of a 9-sided board share 3 cells and give 9 + 9 - 3 = 15.
            if (cell != nullptr &&
                std::none_of(taken.begin(), taken.end(), [cell](const CellAt& t) { return t.id == cell->Id(); })) {
                taken.push_back({cell->Id(), pos});
            }
        }
    }
    if (taken.empty()) {
        return;
    }
    // The entry pulses first, then each square ring around it in turn.
    const std::vector<zp::ObjectId> entry{current_sudo->Id()};
    ForCells(entry, [](SingleSudo& cell) { cell.DoScaleAni(kPulseScale, kEntryStep); });
    DelayDo(zp::WaitFor::Seconds(kEntryStep),
            [this, entry] { ForCells(entry, [](SingleSudo& cell) { ShrinkBack(cell, kEntryStep); }); });
    // The entry grows at 0 and shrinks from 0.05 seconds. Ring 1 grows at 0.10 and shrinks from
    // 0.20, ring 2 grows at 0.30, and so on in steps of 0.20.
    float at = 2 * kEntryStep;
    // The square widens by one each round and what it covers leaves the list, so the loop ends
    // once the farthest cell is reached.
    for (int ring = 1; !taken.empty(); ++ring) {
        std::vector<zp::ObjectId> group;
        std::erase_if(taken, [&](const CellAt& cell) {
            // Nearer cells were removed in earlier rounds, so the square test yields just the new
            // ring. Ring 1 also picks up distance 0, which makes the entry pulse again when it is
            // among the taken cells.
            const bool inside = std::abs(cell.pos.row - centre.row) <= ring &&
                                std::abs(cell.pos.col - centre.col) <= ring;
            if (inside) {
                group.push_back(cell.id);
            }
            return inside;
        });
        // A ring without cells costs no time, because at is not moved on.
        if (group.empty()) {
            continue;
        }
        DelayDo(zp::WaitFor::Seconds(at),
                [this, group] { ForCells(group, [](SingleSudo& cell) { cell.DoScaleAni(kPulseScale, kEntryStep); }); });
        DelayDo(zp::WaitFor::Seconds(at + 2 * kEntryStep),
                [this, group] { ForCells(group, [](SingleSudo& cell) { ShrinkBack(cell, kEntryStep); }); });
        at += 4 * kEntryStep;
    }
}

}  // namespace Zelto::Sudoku
