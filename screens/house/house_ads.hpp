// Which ad network serves this run, and the house network's views on this game's screens.
//
//   AdNetworkChoice   - "house" (the default) or "none"
//   ParseAdNetwork    - a setting's text to a choice; empty or unknown: none given
//   UseAdNetwork      - installs the chosen network behind GoogleAdHelper (house: with the given load
//                       settings, its banner on the play screen and its tip break)
//   ChooseAdNetwork   - the command line's choice, else the platform setting "AdNetwork", else house;
//                       the house load time from "HouseAdLoadSeconds" (0 to 10 s, else 0.5)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/ads/house_ad_network.hpp"

namespace Zelto::Sudoku {

enum class AdNetworkChoice { House, None };

std::optional<AdNetworkChoice> ParseAdNetwork(std::string_view text);
void UseAdNetwork(AdNetworkChoice choice, GameFrame::Common::HouseAdSettings settings = {});
void ChooseAdNetwork(const std::optional<std::string>& commandLine);

}  // namespace Zelto::Sudoku
