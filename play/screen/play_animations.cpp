// PlayScene: the start animation and the completion animations, timed by delayed calls so that
// nothing of them outlives the screen.
#include <algorithm>
#include <cstdlib>

#include "platform/view/text.hpp"
#include "platform/view/tween_targets.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/play/play_data.hpp"
#include "screens/common/theme_palette.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

namespace {

constexpr float kStartStep = 0.07F;
constexpr float kWinStep = 0.07F;
constexpr float kEntryStep = 0.05F;
constexpr float kPulseScale = 1.2F;

// The number grows with DoScaleAni; it goes back from wherever it is, without a jump.
void ShrinkBack(SingleSudo& cell, float duration)
{
    if (cell.label == nullptr) {
        return;
    }
    zp::Element& target = cell.label->GetElement();
    zp::TweenManager& tweens = target.GetWorld().Tweens();
    tweens.KillByTag(zp::TagOf(target.Id()));
    tweens.Create()
        .Then(zp::ScaleTo(target, {1, 1, 1}, duration).SetEase(zp::Ease::Linear))
        .SetTag(zp::TagOf(target.Id()));
}

}  // namespace

void PlayScene::DoStartAni(std::function<void()> callback)
{
    if (!need_start_ani) {
        if (callback) {
            callback();
        }
        return;
    }
    need_start_ani = false;
    input_locked_ = true;
    if (canvas != nullptr) {
        canvas->SetRaycaster(false);
    }
    const int side = degree_number;
    const auto column = [this](int col, const std::function<void(SingleSudo&)>& action) {
        for (auto& line : sudos) {
            if (col < static_cast<int>(line.size()) && line[static_cast<std::size_t>(col)] != nullptr) {
                action(*line[static_cast<std::size_t>(col)]);
            }
        }
    };
    const zp::Color deep = GetColor(PartPoint::SudoCurrent);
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

void PlayScene::JudgeAni(bool ani, bool all, std::function<void()> callback)
{
    const auto done = [callback] {
        if (callback) {
            callback();
        }
    };
    if (!ani || current_sudo == nullptr || rules_ == nullptr) {
        done();
        return;
    }
    SingleSudo& centre = *current_sudo;
    const auto distance = [&centre](const SingleSudo& cell) {
        return std::max(std::abs(cell.row - centre.row), std::abs(cell.col - centre.col));
    };
    if (all) {
        const zp::Color deep = GetColor(PartPoint::SudoCurrent);
        const int side = degree_number;
        for (int slot = 0; slot <= side + 3; ++slot) {
            DelayDo(zp::WaitFor::Seconds(static_cast<float>(slot) * kWinStep), [=, this] {
                for (auto& line : sudos) {
                    for (SingleSudo* cell : line) {
                        if (cell == nullptr) {
                            continue;
                        }
                        const int d = distance(*cell);
                        if (d == slot) {
                            cell->DoScaleAni(kPulseScale, kWinStep);
                            cell->DoColorAni(deep, true, kWinStep);
                        }
                        if (d == slot - 2) {
                            ShrinkBack(*cell, kWinStep);
                            cell->DoColorAni({}, false, kWinStep);
                        }
                    }
                }
                if (slot == side + 3) {
                    done();
                }
            });
        }
        return;
    }
    const auto completion = rules_->selected();
    const Sudo& shown = rules_->board().At(*completion);
    if (shown.number == 0 || shown.number != PlayData::Instance().GetRightSudoNumber(shown.row, shown.col)) {
        done();
        return;
    }
    // The units the entry completed, gathered by the rules.
    std::vector<SingleSudo*> taken;
    int widest = 0;
    for (const auto& unit : {pending_completion_.row, pending_completion_.col, pending_completion_.block}) {
        for (const CellPos& pos : unit) {
            SingleSudo* cell = sudos[static_cast<std::size_t>(pos.row)][static_cast<std::size_t>(pos.col)];
            if (cell != nullptr && std::find(taken.begin(), taken.end(), cell) == taken.end()) {
                taken.push_back(cell);
                widest = std::max(widest, std::abs(cell->row - centre.row) + std::abs(cell->col - centre.col));
            }
        }
    }
    if (taken.empty()) {
        done();
        return;
    }
    centre.DoScaleAni(kPulseScale, kEntryStep);
    const zp::ObjectId centreId = centre.Id();
    DelayDo(zp::WaitFor::Seconds(kEntryStep), [this, centreId] {
        if (auto* cell = dynamic_cast<SingleSudo*>(GetWorld().FindComponentById(centreId))) {
            ShrinkBack(*cell, kEntryStep);
        }
    });
    float at = 2 * kEntryStep;
    for (int i = 1; i <= widest && !taken.empty(); ++i) {
        std::vector<SingleSudo*> group;
        for (auto it = taken.begin(); it != taken.end();) {
            if (std::abs((*it)->row - centre.row) <= i && std::abs((*it)->col - centre.col) <= i) {
                group.push_back(*it);
                it = taken.erase(it);
            } else {
                ++it;
            }
        }
        if (group.empty()) {
            continue;
        }
        DelayDo(zp::WaitFor::Seconds(at), [group] {
            for (SingleSudo* cell : group) {
                cell->DoScaleAni(kPulseScale, kEntryStep);
            }
        });
        DelayDo(zp::WaitFor::Seconds(at + 2 * kEntryStep), [group] {
            for (SingleSudo* cell : group) {
                ShrinkBack(*cell, kEntryStep);
            }
        });
        at += 4 * kEntryStep;
    }
    DelayDo(zp::WaitFor::Seconds(at), done);
}

}  // namespace Zelto::Sudoku
