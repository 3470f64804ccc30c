// PlatformLocalConfig: the platform settings of the build (store, rating and privacy pages, support mail, ad ids).
//
//   PlatformLocalConfig           - the record, all text fields
//   PlatformLocalConfig::FromJson - the record from a JSON object (absent fields empty), or none
//   PlatformLocalConfig::ToJson   - the record as a JSON object, fields in declaration order
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace GameFrame::Configs {

struct PlatformLocalConfig {
    std::string ApplicationName;
    std::string storeUrl;
    std::string storeRateUrl;
    std::string privacyUrl;
    std::string AdmobAppId;
    std::string AdmobBannerId;
    std::string AdmobInterstitialId;
    std::string AdmobRewardVideoId;
    std::string SupportEmail;
    std::string ServiceURL;
    std::string TimerURL;
    std::string LocalAnalytics;       // "off" writes no analytics events; anything else keeps them
    std::string MoregamesReleaseURL;  // the cross-promotion service, ending in "moregames/"
    std::string MoregamesTestURL;     // the same service's test endpoint, which serves files directly
    std::string AdNetwork;            // "house" (our own, the default) or "none"
    std::string HouseAdLoadSeconds;   // how long the house network takes to load an ad (default 0.5)

    static std::optional<PlatformLocalConfig> FromJson(std::string_view text);
    std::string ToJson() const;
};

}  // namespace GameFrame::Configs
