// AndroidBridge: configured answers; only addresses the platform accepts are ever opened.
#include "services/device/android_bridge.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

using zs::platform::Errc;
using zs::platform::Fail;
using zs::platform::Status;

// Answers package and locale questions from a parsed configuration and handles intents by their
// action. FromJson builds the configuration, using ReadStrings for the package list, and the
// bridge keeps its own copy. StartActivity passes view intents to the opener and records each
// intent it answered in started_.
bool ReadStrings(const nlohmann::json& list, std::vector<std::string>& out)
{
    if (!list.is_array()) {
        return false;
    }
    for (const auto& item : list) {
        if (!item.is_string()) {
            // Strings before the bad item are already in the output by now; FromJson discards the
            // whole configuration on false.
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

}  // namespace

std::optional<AndroidBridgeConfig> AndroidBridgeConfig::FromJson(std::string_view text)
{
    // The false argument turns off exceptions: malformed text comes back as a discarded value,
    // tested next.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    AndroidBridgeConfig config;
    config.packageName = root.value("packageName", "");
    config.defaultLocaleDisplayLanguage = root.value("defaultLocaleDisplayLanguage", "");
    // The list is optional, but one that is present and malformed rejects the whole configuration.
    if (root.contains("installedPackages") && !ReadStrings(root["installedPackages"], config.installedPackages)) {
        return std::nullopt;
    }
    return config;
}

AndroidBridge::AndroidBridge(AndroidBridgeConfig config, std::shared_ptr<zs::platform::device::AddressOpener> opener)
    : config_(std::move(config)), opener_(std::move(opener))
{}

bool AndroidBridge::IsPackageInstalled(std::string_view package) const
{
    return std::find(config_.installedPackages.begin(), config_.installedPackages.end(), package) !=
           config_.installedPackages.end();
}

Status AndroidBridge::StartActivity(const AndroidIntent& intent)
{
    if (intent.action == kActionView) {
        if (!opener_) {
            return Fail(Errc::Unavailable, "nothing can open " + intent.data);
        }
        Status opened = opener_->Open(intent.data);
        // An address the opener turned down is not recorded as started.
        if (opened) {
            started_.push_back(intent);
        }
        return opened;
    }
    if (intent.action == kActionApplicationDetailsSettings) {
        // This device has no page of its own for the app; the request is acknowledged and logged.
        zs::platform::log::Info("the app's settings page was asked for (" + intent.data + ")");
        started_.push_back(intent);
        return {};
    }
    return Fail(Errc::Unavailable, "no activity answers the intent " + intent.action);
}

Status AndroidBridge::MoveTaskToBack(bool)
{
    // PlatformHelper::OnApplicationQuit relies on this failure to fall back to its quit hook.
    if (!moveToBack_) {
        return Fail(Errc::Unavailable, "the game cannot be sent to the background here");
    }
    moveToBack_();
    return {};
}

}  // namespace GameFrame::Common
