// The cross-promotion catalogue and card records, read from text that comes off the network.
//
//   PlatformStyle / PlatformStyleName - GooglePlay 0, Huawei 1, AppStore 2; the name is a folder and a file name
//   DeveloperPackage                  - one promoted app: identifier, hash_code, asset_bundle, weights
//   DeveloperPackages                 - the catalogue ("developer_games.txt")
//   MoregameConfig                    - one app's card (<platform>.json in its bundle)
//   ReadDeveloperPackages             - the catalogue from JSON; entries that are unsafe are left out
//   ReadMoregameConfig                - a card from JSON, or none
//   ReadReleaseAnswer                 - the non-empty "Url" of the release endpoint's answer, or none
//   IsSafeBundleName                  - a plain file name: no folder part, "..", drive letter or control character
//   IsOpenableLink                    - https, or http to this machine (the local catalogue server)
//   ServiceAddresses                  - whether a service's release and test addresses are both
//                                       openable, both unset (no service: nothing is fetched), or unsafe
//   PickWeighted                      - the candidate a draw r in [0, sum of weights) chooses
//
// Nothing here trusts its input: a catalogue that is not JSON, holds thousands of entries, odd
// weights or hostile names reads as fewer (or no) entries, never as a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zelto::Sudoku {

enum class PlatformStyle : std::int32_t { GooglePlay = 0, Huawei = 1, AppStore = 2 };
std::string_view PlatformStyleName(PlatformStyle style);

struct DeveloperPackage {
    std::string identifier;
    std::string hash_code;
    std::string asset_bundle;
    std::int32_t weights = 0;
};

struct DeveloperPackages {
    std::vector<DeveloperPackage> packages;
};

struct MoregameConfig {
    std::string identifier;
    std::string game_link;
    std::string game_icon;
    std::string game_feature;
    std::string game_title;
    std::string game_description;
    std::int32_t weights = 0;
};

inline constexpr std::size_t kMostPackages = 64;
inline constexpr std::int32_t kLargestWeight = 1'000'000;
inline constexpr std::size_t kLongestField = 2048;

// Each dropped entry's reason goes to `rejected` when given (for the log).
DeveloperPackages ReadDeveloperPackages(std::string_view text, std::vector<std::string>* rejected = nullptr);
std::optional<MoregameConfig> ReadMoregameConfig(std::string_view text);
std::optional<std::string> ReadReleaseAnswer(std::string_view text);

bool IsSafeBundleName(std::string_view name);
bool IsOpenableLink(std::string_view address);

enum class AddressPair { Usable, Unset, Unsafe };
AddressPair ServiceAddresses(std::string_view release, std::string_view test);

// The index chosen by subtracting each weight from r until r is 0 or less; the first when none is.
std::size_t PickWeighted(const std::vector<std::int32_t>& weights, std::int64_t r);

}  // namespace Zelto::Sudoku
