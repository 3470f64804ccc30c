// A stand-in for the Android bridge: the package, installed packages and locale come from configuration,
// and intents are answered here (addresses go to the platform's safe opener).
//
//   AndroidIntent              - an intent: action, data address, categories, flags
//   AndroidBridgeConfig        - the configured answers ("Platform/Android/AndroidBridgeConfig.asset")
//   AndroidBridgeConfig::FromJson
//   AndroidBridge              - the bridge the framework calls
//     GetPackageName / GetInstalledPackages / IsPackageInstalled / GetDefaultLocaleDisplayLanguage
//     StartActivity            - VIEW of an http(s) or mailto address opens it; the app-details page is
//                                acknowledged; anything else is Unavailable
//     MoveTaskToBack           - asks the game to go to the background (the installed hook), else Unavailable
//     StartedIntents           - every intent that was answered, for tests and logs
//   kActionView, kActionApplicationDetailsSettings, kCategoryDefault, kFlagActivityNewTask
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/result.hpp"
#include "platform/device/address.hpp"

namespace GameFrame::Common {

inline constexpr std::string_view kActionView = "android.intent.action.VIEW";
inline constexpr std::string_view kActionApplicationDetailsSettings = "android.settings.APPLICATION_DETAILS_SETTINGS";
inline constexpr std::string_view kCategoryDefault = "android.intent.category.DEFAULT";
inline constexpr int kFlagActivityNewTask = 0x10000000;

struct AndroidIntent {
    std::string action;
    std::string data;
    std::vector<std::string> categories;
    int flags = 0;
};

struct AndroidBridgeConfig {
    std::string packageName;
    std::vector<std::string> installedPackages;
    std::string defaultLocaleDisplayLanguage;  // "English"; empty: the runtime's own language is used

    static std::optional<AndroidBridgeConfig> FromJson(std::string_view text);
};

class AndroidBridge {
public:
    AndroidBridge(AndroidBridgeConfig config, std::shared_ptr<zs::platform::device::AddressOpener> opener);

    const std::string& GetPackageName() const { return config_.packageName; }
    const std::vector<std::string>& GetInstalledPackages() const { return config_.installedPackages; }
    bool IsPackageInstalled(std::string_view package) const;
    const std::string& GetDefaultLocaleDisplayLanguage() const { return config_.defaultLocaleDisplayLanguage; }

    zs::platform::Status StartActivity(const AndroidIntent& intent);
    zs::platform::Status MoveTaskToBack(bool nonRoot);
    void SetMoveTaskToBackHook(std::function<void()> hook) { moveToBack_ = std::move(hook); }
    const std::vector<AndroidIntent>& StartedIntents() const { return started_; }

private:
    AndroidBridgeConfig config_;
    std::shared_ptr<zs::platform::device::AddressOpener> opener_;
    std::function<void()> moveToBack_;
    std::vector<AndroidIntent> started_;
};

}  // namespace GameFrame::Common
