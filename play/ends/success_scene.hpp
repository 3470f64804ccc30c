// SuccessScene: the screen after a solved board: victory sound, confetti and the figures of the
// game, with the ways on (statistics, new game, home; for a daily challenge back to the calendar).
//
//   SuccessScene
//     kTemplate / kEffectTemplate - its template and the confetti's
//     Show              - replaces the stack with this screen (DownFadeInEffect); null without template
//     OnStart           - builds the screen for PlayData::Instance()
//     SetSingleShow     - one figure row: "Title" from a key, "Content" as given
//     effect_template   - the confetti element placed under "EffectPOS", or null
//
// Template: Root (image) with "EffectPOS"; "Challenge" ("Title", "ShowInfor" with "Time" and
// "BestTime", "NewGameButton" with "Text"); "Normal" ("WinImage/Text", "ShowInfor" with "Score",
// "BestScore", "Time" and "BestTime", "InforArea/StaticsButton" with "Text", "NewGameButton" with
// "Image" and "Text", "HomeButton" with "Text"). Both panels are inactive in the template. The
// share button ("ShareButton", top right) is added in code; it and Ctrl+C copy the result.
#pragma once

#include <string>
#include <string_view>

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

struct SuccessFigures;

class SuccessScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/SuccessScene.prefab";
    static constexpr std::string_view kEffectTemplate = "caidai.prefab";

    SuccessScene() = default;
    SuccessScene(const SuccessScene& other) : BaseScene(other) {}

    static SuccessScene* Show();

    SuccessScene& OnStart();
    void SetSingleShow(const zs::platform::Element& showTF, std::string_view path, std::string_view title_key,
                       const std::string& content);

    zs::platform::Element* effect_template = nullptr;

private:
    void OnState(GameFrame::Scenes::SceneState state);
    void CountWinForRating();
    void PlaceEffect();
    void ShowChallenge(zs::platform::Element& panel, const SuccessFigures& figures);
    void ShowNormal(zs::platform::Element& panel, const SuccessFigures& figures);
    void FixStaticsButton();
    void PaintRows(const zs::platform::Element& showInfor) const;
    void ShowHeading(const zs::platform::Element& panel, std::string_view title, std::string_view badge) const;
    void AddShareButton(zs::platform::Element& root);

protected:
    // Ctrl+C copies the result while this screen is the settled top screen.
    void Update(float deltaTime) override;

private:
    bool rating_counted_ = false;
};

}  // namespace Zelto::Sudoku
