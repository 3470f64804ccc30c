// Fuzz target: arbitrary bytes read as the cross-promotion catalogue, as an app's card and as the
// release endpoint's answer never crash the readers, and what they keep is safe to use.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "moregames/moregame_records.hpp"

using namespace Zelto::Sudoku;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> rejected;
    const DeveloperPackages catalogue = ReadDeveloperPackages(text, &rejected);
    if (catalogue.packages.size() > kMostPackages) std::abort();
    std::vector<std::int32_t> weights;
    std::int64_t sum = 0;
    for (const DeveloperPackage& package : catalogue.packages) {
        if (!IsSafeBundleName(package.asset_bundle)) std::abort();
        if (package.weights < 0 || package.weights > kLargestWeight) std::abort();
        weights.push_back(package.weights);
        sum += package.weights;
    }
    if (!weights.empty()) {
        const std::int64_t r = sum > 0 ? static_cast<std::int64_t>(size) % sum : 0;
        if (PickWeighted(weights, r) >= weights.size()) std::abort();
    }
    if (const auto card = ReadMoregameConfig(text)) {
        if (card->game_link.size() > kLongestField) std::abort();
        if (IsOpenableLink(card->game_link) && card->game_link.rfind("http", 0) != 0) std::abort();
    }
    if (const auto url = ReadReleaseAnswer(text)) {
        if (url->empty()) std::abort();
    }
    return 0;
}
