// RateScene: the rating prompt after a won game: five stars and a confirm button. Five stars open
// the store's rating page and end the asking for good; fewer stars, or a tap beside the card (or the
// back key), only close it, and the prompt may come back later (records/rate_data.hpp decides when).
//
//   RateScene
//     kTemplate / kStars  - "Scenes/RateScene.prefab"; the number of stars (5)
//     Show                - pops it up (DownFadeInEffect); null without its template
//     OnStart             - binds the card, the stars (a tap, or a finger sliding over them, lights
//                           them up to the one under it) and the confirm button
//     SetStars            - lights the first `count` stars (1 to 5)
//     Confirm             - the confirm button: five stars rate, then the prompt closes
//     starts              - the stars chosen; 3 when it opens
//
// Keys while it is on top: Left / Right one star less / more, 1-5 that many, Enter confirms.
// Template: a root button (the backdrop), "Back" with "Title", "Content", "StarArea" (five children,
// each a UIHandler with "light" and "close") and "OK" with "Image" (the button) and "Text".
#pragma once

#include <cstdint>
#include <string_view>

#include "scenes/base_scene.hpp"

namespace Zelto::Sudoku {

class RateScene : public GameFrame::Scenes::BaseScene {
public:
    static constexpr std::string_view kTemplate = "Scenes/RateScene.prefab";
    static constexpr std::int32_t kStars = 5;

    RateScene() = default;
    RateScene(const RateScene& other) : BaseScene(other) {}

    static RateScene* Show();

    RateScene& OnStart();
    void SetStars(std::int32_t count);
    void Confirm();

    std::int32_t starts = 3;

protected:
    void Update(float deltaTime) override;

private:
    void ShowStars();
    void CloseSelf();
    void HandleKeys();

    bool answered_ = false;
};

}  // namespace Zelto::Sudoku
