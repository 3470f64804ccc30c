// Reading the catalogue and card records defensively, and the checks on names and links.
#include "moregames/moregame_records.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

namespace Zelto::Sudoku {

namespace {

using Json = nlohmann::json;

// Turns JSON text from the network into catalogue and card records, and checks the names and links
// in them before others use them. The readers parse without exceptions and pull values through
// Field and Weight, which tell three cases apart: a missing key gives an empty string or 0, a good
// value is returned, and a wrong kind or size gives nullopt. A bad entry is left out of the
// catalogue while the rest are kept, but one bad field rejects a whole card. The functions share
// no state and can be called in any order.
std::optional<std::string> Field(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end()) {
        return std::string();
    }
    if (!found->is_string() || found->get_ref<const std::string&>().size() > kLongestField) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// Accepts whole numbers from 0 to kLargestWeight; 3.0 is refused because JSON reads it as a float.
std::optional<std::int32_t> Weight(const Json& object)
{
    const auto found = object.find("weights");
    if (found == object.end()) {
        return 0;
    }
    if (!found->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = found->get<std::int64_t>();
    // Compared as unsigned first, since a value above the int64 range would turn negative in the
    // conversion above.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(kLargestWeight)) {
        return std::nullopt;
    }
    if (value < 0 || value > kLargestWeight) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<DeveloperPackage> ReadPackage(const Json& entry, std::string& why)
{
    if (!entry.is_object()) {
        why = "an entry that is not an object";
        return std::nullopt;
    }
    auto identifier = Field(entry, "identifier");
    auto hash = Field(entry, "hash_code");
    auto bundle = Field(entry, "asset_bundle");
    auto weight = Weight(entry);
    if (!identifier || !hash || !bundle || !weight) {
        why = "an entry with a field of the wrong kind, too long, or a weight outside 0 to " +
              std::to_string(kLargestWeight);
        return std::nullopt;
    }
    // A missing asset_bundle arrives here as an empty string and is refused as well; a missing
    // identifier or hash_code is let through empty.
    if (!IsSafeBundleName(*bundle)) {
        why = "the entry of \"" + *identifier + "\": its bundle name is not a plain file name";
        return std::nullopt;
    }
    return DeveloperPackage{*identifier, *hash, *bundle, *weight};
}

bool IsLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }

}  // namespace

std::string_view PlatformStyleName(PlatformStyle style)
{
    switch (style) {
    case PlatformStyle::GooglePlay: return "GooglePlay";
    case PlatformStyle::Huawei: return "Huawei";
    case PlatformStyle::AppStore: return "AppStore";
    }
    return "GooglePlay";
}

DeveloperPackages ReadDeveloperPackages(std::string_view text, std::vector<std::string>* rejected)
{
    DeveloperPackages catalogue;
    auto note = [rejected](std::string why) {
        if (rejected != nullptr) {
            rejected->push_back(std::move(why));
        }
    };
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        note("the catalogue is not a JSON object");
        return catalogue;
    }
    const auto list = root.find("packages");
    if (list == root.end() || !list->is_array()) {
        note("the catalogue has no list of packages");
        return catalogue;
    }
    for (const Json& entry : *list) {
        // Counts accepted entries only, so refused ones do not use up the limit. It is tested
        // before reading, so the note appears only when a further entry exists.
        if (catalogue.packages.size() == kMostPackages) {
            note("the catalogue holds more than " + std::to_string(kMostPackages) + " entries; the rest are left out");
            break;
        }
        std::string why;
        if (auto package = ReadPackage(entry, why)) {
            catalogue.packages.push_back(std::move(*package));
        } else {
            note(why);
        }
    }
    return catalogue;
}

std::optional<MoregameConfig> ReadMoregameConfig(std::string_view text)
{
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    MoregameConfig card;
    // Pairs each key with a pointer to its member, so one loop applies the same check to all six
    // texts; a new text field needs a row here and the array size raised.
    const std::array<std::pair<const char*, std::string MoregameConfig::*>, 6> fields = {{
        {"identifier", &MoregameConfig::identifier},
        {"game_link", &MoregameConfig::game_link},
        {"game_icon", &MoregameConfig::game_icon},
        {"game_feature", &MoregameConfig::game_feature},
        {"game_title", &MoregameConfig::game_title},
        {"game_description", &MoregameConfig::game_description},
    }};
    for (const auto& [key, member] : fields) {
        auto value = Field(root, key);
        if (!value) {
            return std::nullopt;
        }
        card.*member = std::move(*value);
    }
    auto weight = Weight(root);
    if (!weight) {
        return std::nullopt;
    }
    card.weights = *weight;
    return card;
}

std::optional<std::string> ReadReleaseAnswer(std::string_view text)
{
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    // A missing "Url" comes back as an empty string, so the empty test covers both cases.
    auto url = Field(root, "Url");
    if (!url || url->empty()) {
        return std::nullopt;
    }
    return url;
}

bool IsSafeBundleName(std::string_view name)
{
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string_view::npos) {
        return false;
    }
    const bool drive = name.size() >= 2 && name[1] == ':';
    return !drive && std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

bool IsOpenableLink(std::string_view address)
{
    if (address.size() > kLongestField ||
        std::any_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; })) {
        return false;
    }
    constexpr std::string_view https = "https://";
    constexpr std::string_view http = "http://";
    if (address.substr(0, https.size()) == https) {
        return address.size() > https.size() && address[https.size()] != '/';
    }
    if (address.substr(0, http.size()) != http) {
        return false;
    }
    std::string_view rest = address.substr(http.size());
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) {
        return false;
    }
    // Drops the port: "localhost:8080" gives "localhost" and "[::1]:80" gives "[::1]". A bare
    // "[::1]" ends in a bracket and is kept whole, as its colons belong to the address.
    const auto colon = authority.rfind(':');
    const std::string_view host = colon == std::string_view::npos || authority.back() == ']'
                                      ? authority
                                      : authority.substr(0, colon);
    return IsLoopbackHost(host);
}

AddressPair ServiceAddresses(std::string_view release, std::string_view test)
{
    if (release.empty() && test.empty()) {
        return AddressPair::Unset;
    }
    return IsOpenableLink(release) && IsOpenableLink(test) ? AddressPair::Usable : AddressPair::Unsafe;
}

// With weights 2, 3, 5 and r = 4, the first step leaves 2 and the second -1, so index 1 is chosen;
// r = 2 reaches 0 at once and gives index 0. An empty list also returns 0, so callers must check
// for that before indexing.
std::size_t PickWeighted(const std::vector<std::int32_t>& weights, std::int64_t r)
{
    for (std::size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r <= 0) {
            return i;
        }
    }
    return 0;
}

}  // namespace Zelto::Sudoku
