// PlatformLocalConfig: one table of field names drives both reading and writing.
#include "content/configs/platform_local_config.hpp"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace GameFrame::Configs {
namespace {

using Field = std::pair<const char*, std::string PlatformLocalConfig::*>;

// Both loops below walk this table, so its order is the order in which ToJson writes the members.
// The count must equal the number of rows: a spare slot would hold a null name and a null member
// pointer, and both loops would use them.
constexpr std::array<Field, 16> kFields = {{
    {"ApplicationName", &PlatformLocalConfig::ApplicationName},
    {"storeUrl", &PlatformLocalConfig::storeUrl},
    {"storeRateUrl", &PlatformLocalConfig::storeRateUrl},
    {"privacyUrl", &PlatformLocalConfig::privacyUrl},
    {"AdmobAppId", &PlatformLocalConfig::AdmobAppId},
    {"AdmobBannerId", &PlatformLocalConfig::AdmobBannerId},
    {"AdmobInterstitialId", &PlatformLocalConfig::AdmobInterstitialId},
    {"AdmobRewardVideoId", &PlatformLocalConfig::AdmobRewardVideoId},
    {"SupportEmail", &PlatformLocalConfig::SupportEmail},
    {"ServiceURL", &PlatformLocalConfig::ServiceURL},
    {"TimerURL", &PlatformLocalConfig::TimerURL},
    {"LocalAnalytics", &PlatformLocalConfig::LocalAnalytics},
    {"MoregamesReleaseURL", &PlatformLocalConfig::MoregamesReleaseURL},
    {"MoregamesTestURL", &PlatformLocalConfig::MoregamesTestURL},
    {"AdNetwork", &PlatformLocalConfig::AdNetwork},
    {"HouseAdLoadSeconds", &PlatformLocalConfig::HouseAdLoadSeconds},
}};

}  // namespace

std::optional<PlatformLocalConfig> PlatformLocalConfig::FromJson(std::string_view text)
{
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    PlatformLocalConfig config;
    for (const auto& [name, member] : kFields) {
        auto found = root.find(name);
        if (found == root.end()) {
            continue;
        }
        // One field of the wrong type rejects the whole record: "HouseAdLoadSeconds": "0.5" loads,
        // the bare number 0.5 or a null gives none. Names outside the table are ignored.
        if (!found->is_string()) {
            return std::nullopt;
        }
        config.*member = found->get<std::string>();
    }
    return config;
}

std::string PlatformLocalConfig::ToJson() const
{
    // The ordered variant keeps insertion order; the plain json type would sort the members by
    // name.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    for (const auto& [name, member] : kFields) {
        root[name] = this->*member;
    }
    return root.dump(2);
}

}  // namespace GameFrame::Configs
