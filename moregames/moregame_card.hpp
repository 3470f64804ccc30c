// The cross-promotion card: the built-in template "interstitial_canvas.prefab" filled from one
// app's bundle, sliding up from below; its buttons open the app's link or close it.
//
//   MoregameCardContent  - the card record and the picture names to draw
//   OpenMoregameCard     - clones the template and starts the slide; null when the template is missing
//   kMoregameCardTemplate - "interstitial_canvas.prefab"
//
// The card ignores its buttons until it has arrived (0.5 s), and a link that is not https (or
// http to this machine) is never opened.
#pragma once

#include <functional>
#include <string>

#include "moregames/moregame_records.hpp"
#include "platform/view/world.hpp"

namespace Zelto::Sudoku {

inline constexpr std::string_view kMoregameCardTemplate = "interstitial_canvas.prefab";

struct MoregameCardContent {
    MoregameConfig config;
    std::string iconPicture;  // empty: the template's own look
    std::string featurePicture;
};

struct MoregameCardHooks {
    std::function<void(const std::string& link)> open;  // opens an address with the system
    std::function<void()> closed;                       // after the card has gone
    std::function<void(zs::platform::Element&)> paint;  // the theme's colours and texts, once cloned
};

zs::platform::Element* OpenMoregameCard(zs::platform::World& world, const MoregameCardContent& content,
                                        MoregameCardHooks hooks);

}  // namespace Zelto::Sudoku
