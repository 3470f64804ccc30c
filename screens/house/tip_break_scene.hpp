// TipBreakScene: the house network's rewarded "video": a full-screen card that explains one solving
// technique on a small board, with a countdown. Watching it to the end earns the reward; closing it
// earlier (button or back key) earns nothing, as with a real video.
//
//   TipBreakScene
//     kTemplate / kSeconds - "Scenes/TipBreakScene.prefab"; how long the break lasts (5 s)
//     Show                 - pops it up over the top screen; null without its template
//     OnStart(lesson, rewarded, closed) - binds the card; `rewarded` runs once when the countdown
//                            ends, `closed` once when the break goes away by any road
//     Remaining            - seconds left on the countdown
//
// Template: Root (image) with "Badge/Text", "CloseButton" (REButton, EscButton) with "Icon", "Card"
// ("Title", "BoardRow/Board" the 3x3 grid the blocks are built into, "Content"), "Countdown" ("Ring"
// with "Fill", "Hole" and "Number", "Status", "ContinueButton" with "Text").
#pragma once

#include <functional>
#include <string_view>

#include "scenes/base_scene.hpp"
#include "screens/house/tip_lessons.hpp"

namespace Zelto::Sudoku {

class TipBreakScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/TipBreakScene.prefab";
    static constexpr float kSeconds = 5.0F;

    TipBreakScene() = default;
    TipBreakScene(const TipBreakScene& other) : BaseScene(other) {}

    static TipBreakScene* Show();

    TipBreakScene& OnStart(const TipLesson& lesson, std::function<void()> rewarded, std::function<void()> closed);
    float Remaining() const { return remaining_; }

protected:
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    void BuildBoard(const TipLesson& lesson);
    void ShowCountdown();
    void Finish();
    void CloseBreak();
    void ReportClosed();

    std::function<void()> rewarded_;
    std::function<void()> closed_;
    float remaining_ = kSeconds;
    int shown_seconds_ = -1;
    bool counting_ = false;
    bool reported_ = false;
};

}  // namespace Zelto::Sudoku
