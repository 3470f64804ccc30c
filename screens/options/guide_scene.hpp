// GuideScene: the lesson of the very first start: four taps on a mostly empty board teach the box,
// the row and the column, and a start button opens an Easy game.
//
//   GuideScene
//     kTemplate            - "Scenes/GuideScene.prefab" (opened with Navigation, no opening effect)
//     OnStartGuide         - the only entry: builds the board and runs step 1
//     InitGuideSudoku / Sudo_1 / Sudo_2 / Sudo_3 / ShowSudoku / ClearBackShow - the board
//     SudoButtonFunc       - selects a cell and marks its related cells that hold a number
//     FindCorrelationSudo  - the related cells (GetRowSudo, GetColSudo, GetBlockSudo)
//     SetSelected / ClearSelected - the number pad's ripple that offers one digit and takes it back
//     NextGuide / Guide_1 .. Guide_5 - the steps
//     guide_play_table, guide_right_table, sudos, current_sudo, guide_index - the fields
//
// Template, under Root: "PlayArea" with "Sudo" ("Area_1".."Area_9" holding nine SingleSudo cells
// each, "Label_1".."Label_9" holding nine texts each, the highlights "guide_1".."guide_3" with
// "all/Image" and "grid/Image"), "Number" (nine digit buttons with "Text" and "Image"), the
// messages "Guide_1".."Guide_4" (CanvasGroup, "Content/Text") and "Guide_5" ("Text"), and
// "StartButton" ("Text"). Highlights, messages and the start button start hidden.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/view/tween.hpp"
#include "scenes/base_scene.hpp"
#include "screens/options/guide_board.hpp"

namespace Zelto::Sudoku {

class SingleSudo;

class GuideScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/GuideScene.prefab";
    static constexpr float kPulse = 0.05F;  // one half of a digit's pulse
    static constexpr float kGrow = 0.5F;    // a highlight growing to full size
    static constexpr float kMessageFade = 0.2F;
    static constexpr float kMessageFontSize = 42.0F;  // the cards' text size in the template

    GuideScene() = default;
    GuideScene(const GuideScene& other) : BaseScene(other) {}

    GuideScene& OnStartGuide();

    void InitGuideSudoku();
    void Sudo_1() { ApplyGuideFill(guide_play_table, 1); }
    void Sudo_2() { ApplyGuideFill(guide_play_table, 2); }
    void Sudo_3() { ApplyGuideFill(guide_play_table, 3); }
    void ShowSudoku();
    void ClearBackShow();
    void SudoButtonFunc(SingleSudo& sudo);
    std::vector<SingleSudo*> FindCorrelationSudo(const SingleSudo& sudo) const;
    std::vector<SingleSudo*> GetRowSudo(const SingleSudo& sudo) const;
    std::vector<SingleSudo*> GetColSudo(const SingleSudo& sudo) const;
    std::vector<SingleSudo*> GetBlockSudo(const SingleSudo& sudo) const;
    zs::platform::Element* SetSelected(int number_index, zs::platform::Tweener tweener);
    void ClearSelected(int number_index, std::function<void()> callback);
    void NextGuide();
    void Guide_1();
    void Guide_2();
    void Guide_3();
    void Guide_4();
    void Guide_5();

    GuideTable guide_play_table{};
    GuideTable guide_right_table{};
    std::vector<std::vector<SingleSudo*>> sudos;
    SingleSudo* current_sudo = nullptr;
    int guide_index = 1;

private:
    zs::platform::Element* Part(std::string_view path) const;
    zs::platform::Element* Digit(int index) const;
    SingleSudo* CellAt(int row, int col) const;
    void BindNumberPad();
    void NumberTap(int number);
    void PaintBoard();
    void ShowMessage(std::string_view name, const std::string& text, float alpha);
    void FitMessage(const zs::platform::Element& card, std::string_view path);
    void Update(float deltaTime) override;
    void HideMessage(std::string_view name);
    void GrowHighlight(std::string_view name, std::function<void()> done);
    void ResetHighlight(zs::platform::Element& highlight);
    void DigitStep(int step, std::string_view message, const std::string& text, GuideCell target,
                   std::string_view highlight);
    void OfferDigit(int step, std::string_view message, int number_index);
    void PlaySide(const std::vector<int>& side, bool raise, zs::platform::Tween& tween);
    void StartGame();

    // The ripple that offers a digit; a tap that takes the digit before it ends stops it.
    std::vector<zs::platform::TweenHandle> offer_ripple_;
};

}  // namespace Zelto::Sudoku
