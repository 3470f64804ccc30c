// PlatformHelper: the operations that reach outside the game: store, privacy and mail addresses, the app's
// settings page, going to the background, the device language and the platform folder name.
//
//   PlatformHelper::GetRootPath     - "Android", the platform folder of content paths
//   PlatformHelper::SetBridge / Bridge - the Android bridge (by default made on first use from AndroidBridgeConfig)
//   PlatformHelper::SetAddressOpener - the opener the default bridge hands addresses to (logging by default)
//   PlatformHelper::SetClipboard / Clipboard - the clipboard that copy and paste use (a memory one by default)
//   PlatformHelper::SetQuitHook     - what quitting does where there is no background (the frame loop's quit)
//   PlatformHelper::SetSystemLanguage - the runtime's own language, the fallback of GetLanguage
//   PlatformHelper::OnRateUs / OnMarketJoin / OpenPrivacy - open storeRateUrl, storeUrl, privacyUrl (http(s) only)
//   PlatformHelper::TakeUnopenedPages - the web pages of those three that did not open (at once, or
//                                     when the system's opener gave up later), each told once
//   PlatformHelper::SendEmail       - open "mailto:<SupportEmail>?subject=..&body=.." (both percent-encoded)
//   PlatformHelper::MailAddress     - that address, without opening it
//   PlatformHelper::OpenSetting     - the app-details settings intent of this package
//   PlatformHelper::OnApplicationQuit - the task to the background, else the quit hook
//   PlatformHelper::GetLanguage     - the locale's language name parsed exactly, else the runtime's language
//   PlatformHelper::DeviceModelIphoneX - true only for the models "iPhone10,3" and "iPhone10,6"
//   PercentEncode                   - RFC 3986 percent-encoding of everything but the unreserved characters
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/system_language.hpp"
#include "platform/core/result.hpp"
#include "platform/device/clipboard.hpp"
#include "services/device/android_bridge.hpp"

namespace GameFrame::Common {

std::string PercentEncode(std::string_view text);

class PlatformHelper {
public:
    PlatformHelper() = delete;

    static std::string GetRootPath() { return "Android"; }

    static void SetBridge(std::shared_ptr<AndroidBridge> bridge);
    static AndroidBridge& Bridge();
    static void SetAddressOpener(std::shared_ptr<zs::platform::device::AddressOpener> opener);
    static void SetClipboard(std::shared_ptr<zs::platform::device::Clipboard> clipboard);
    static zs::platform::device::Clipboard& Clipboard();
    static void SetQuitHook(std::function<void()> quit);
    static void SetSystemLanguage(SystemLanguage language);

    static zs::platform::Status OnRateUs();
    static zs::platform::Status OnMarketJoin();
    static zs::platform::Status OpenPrivacy();
    static std::vector<std::string> TakeUnopenedPages();
    static zs::platform::Status SendEmail(std::string_view subject, std::string_view body);
    static std::string MailAddress(std::string_view supportEmail, std::string_view subject, std::string_view body);
    static zs::platform::Status OpenSetting();
    static void OnApplicationQuit();
    static SystemLanguage GetLanguage();
    static bool DeviceModelIphoneX();
    static bool DeviceModelIphoneX(std::string_view model);
};

}  // namespace GameFrame::Common
