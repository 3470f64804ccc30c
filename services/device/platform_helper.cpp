// PlatformHelper: addresses from the platform settings, intents through the bridge.
#include "services/device/platform_helper.hpp"

#include <cctype>
#include <utility>

#include "content/configs/config_manager.hpp"
#include "content/configs/platform_local_config.hpp"
#include "platform/device/app_info.hpp"
#include "platform/log.hpp"

namespace GameFrame::Common {
namespace {

using zs::platform::Errc;
using zs::platform::Fail;
using zs::platform::Status;

// Holds the state shared by the static methods below, which send addresses and intents out of the
// game. A page address goes from the settings through OpenWebPage and OpenAddress to the bridge,
// and from there to the opener; mail skips the web check. The bridge is made on first use with the
// opener set at that moment, so changing the opener discards the bridge. Web pages that fail to
// open collect here until TakeUnopenedPages drains them.
struct State {
    std::shared_ptr<AndroidBridge> bridge;
    // Headless-safe by default: the start-up installs the system opener.
    std::shared_ptr<zs::platform::device::AddressOpener> opener =
        std::make_shared<zs::platform::device::LoggingAddressOpener>();
    std::shared_ptr<zs::platform::device::Clipboard> clipboard =
        std::make_shared<zs::platform::device::MemoryClipboard>();
    std::function<void()> quit;
    SystemLanguage language = SystemLanguage::English;
    std::vector<std::string> unopened;  // web pages refused before they reached the opener
};

State& Current()
{
    // Built on the first call, so a setter can be used before any other set-up has run.
    static State state;
    return state;
}

std::shared_ptr<AndroidBridge> MakeDefaultBridge()
{
    const AndroidBridgeConfig* configured = Configs::ConfigManager::Instance().GetConfig<AndroidBridgeConfig>();
    // The bridge gets a copy, with the built-in package name filled in if the configuration has
    // none.
    AndroidBridgeConfig config = configured ? *configured : AndroidBridgeConfig{};
    if (config.packageName.empty()) {
        config.packageName = std::string(zs::platform::device::kPackageName);
    }
    return std::make_shared<AndroidBridge>(std::move(config), Current().opener);
}

const Configs::PlatformLocalConfig* Settings()
{
    return Configs::ConfigManager::Instance().GetConfig<Configs::PlatformLocalConfig>();
}

Status OpenAddress(const std::string& address, std::string_view what)
{
    // Stops before Bridge() is called, so an unset address does not force the default bridge into
    // being.
    if (address.empty()) {
        return Fail(Errc::NotFound, "no " + std::string(what) + " is configured");
    }
    return PlatformHelper::Bridge().StartActivity({std::string(kActionView), address, {}, kFlagActivityNewTask});
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // Without this check the loop would read past the end of a short text.
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The store and privacy pages are web pages: a configured mail or other address is not one of them.
Status OpenWebPage(const std::string& address, std::string_view what)
{
    // An empty address skips the scheme check on purpose of its error: OpenAddress reports it as
    // NotFound, while "mailto:a" is refused here as InvalidArgument.
    Status opened = !address.empty() && !StartsWithNoCase(address, "http://") && !StartsWithNoCase(address, "https://")
                        ? Fail(Errc::InvalidArgument, "the " + std::string(what) + " is not a web address")
                        : OpenAddress(address, what);
    if (!opened) {
        // Every failure is kept, whether the address was refused here or the bridge could not open
        // it.
        Current().unopened.push_back(address);
    }
    return opened;
}

// Written as plain ASCII ranges, so the result does not depend on the C locale as isalnum would.
bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Where char is signed, a byte above 0x7F would be negative and c >> 4 would index outside
        // kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            // The high half of the byte comes first: "&" is 0x26, giving 2 and 6, so "%26". Text
            // in UTF-8 is encoded byte by byte, so a two-byte character becomes two such groups.
            out += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return out;
}

void PlatformHelper::SetBridge(std::shared_ptr<AndroidBridge> bridge) { Current().bridge = std::move(bridge); }

// The reference is good until SetBridge or SetAddressOpener replaces the bridge, so fetch it again
// rather than keep it.
AndroidBridge& PlatformHelper::Bridge()
{
    State& state = Current();
    if (!state.bridge) {
        state.bridge = MakeDefaultBridge();
    }
    return *state.bridge;
}

void PlatformHelper::SetAddressOpener(std::shared_ptr<zs::platform::device::AddressOpener> opener)
{
    Current().opener = std::move(opener);
    // The old bridge holds the previous opener, so it is dropped and the next Bridge() call makes
    // a default one. This also drops a bridge given to SetBridge, along with its background hook
    // and started intents; set those after the opener.
    Current().bridge = nullptr;
}

void PlatformHelper::SetClipboard(std::shared_ptr<zs::platform::device::Clipboard> clipboard)
{
    // Null selects a fresh memory clipboard, which lets Clipboard() dereference the pointer
    // without a check.
    Current().clipboard = clipboard ? std::move(clipboard) : std::make_shared<zs::platform::device::MemoryClipboard>();
}

zs::platform::device::Clipboard& PlatformHelper::Clipboard() { return *Current().clipboard; }

void PlatformHelper::SetQuitHook(std::function<void()> quit) { Current().quit = std::move(quit); }

void PlatformHelper::SetSystemLanguage(SystemLanguage language) { Current().language = language; }

Status PlatformHelper::OnRateUs()
{
    const auto* settings = Settings();
    return OpenWebPage(settings ? settings->storeRateUrl : "", "rating page");
}

Status PlatformHelper::OnMarketJoin()
{
    const auto* settings = Settings();
    return OpenWebPage(settings ? settings->storeUrl : "", "store page");
}

Status PlatformHelper::OpenPrivacy()
{
    const auto* settings = Settings();
    return OpenWebPage(settings ? settings->privacyUrl : "", "privacy page");
}

std::vector<std::string> PlatformHelper::TakeUnopenedPages()
{
    State& state = Current();
    // Taking the list and leaving an empty one behind is what makes each page reported once.
    std::vector<std::string> pages = std::exchange(state.unopened, {});
    // SetAddressOpener accepts null, so there may be no opener to ask.
    if (state.opener) {
        // The opener also opens mail addresses; a mail program that did not start is no page.
        for (std::string& later : state.opener->TakeUnopened()) {
            if (StartsWithNoCase(later, "http://") || StartsWithNoCase(later, "https://")) {
                pages.push_back(std::move(later));
            }
        }
    }
    return pages;
}

std::string PlatformHelper::MailAddress(std::string_view supportEmail, std::string_view subject, std::string_view body)
{
    // The address comes from the settings file: encoded, a "?" or "&" in it cannot add fields.
    const std::size_t at = supportEmail.rfind('@');
    const std::string recipient = at == std::string_view::npos ? PercentEncode(supportEmail)
                                                               : PercentEncode(supportEmail.substr(0, at)) + "@" +
                                                                     PercentEncode(supportEmail.substr(at + 1));
    return "mailto:" + recipient + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

Status PlatformHelper::SendEmail(std::string_view subject, std::string_view body)
{
    const auto* settings = Settings();
    // Checked here because MailAddress returns a non-empty "mailto:" text even without a
    // recipient, which the empty test in OpenAddress would let through.
    if (settings == nullptr || settings->SupportEmail.empty()) {
        return Fail(Errc::NotFound, "no support address is configured");
    }
    // Goes past OpenWebPage, which would refuse a mail address; a failure is returned but not
    // added to the unopened pages.
    return OpenAddress(MailAddress(settings->SupportEmail, subject, body), "support address");
}

Status PlatformHelper::OpenSetting()
{
    AndroidBridge& bridge = Bridge();
    AndroidIntent intent{std::string(kActionApplicationDetailsSettings),
                         "package:" + bridge.GetPackageName(),
                         {std::string(kCategoryDefault)},
                         kFlagActivityNewTask};
    return bridge.StartActivity(intent);
}

void PlatformHelper::OnApplicationQuit()
{
    // Going to the background counts as quitting, so the quit hook runs only when the bridge
    // reports failure.
    if (Bridge().MoveTaskToBack(true)) {
        return;
    }
    if (Current().quit) {
        Current().quit();
    } else {
        zs::platform::log::Warning("quit was asked for, but nothing can end the game here");
    }
}

SystemLanguage PlatformHelper::GetLanguage()
{
    // Texts are looked up from the first frame on; the bridge (and its configuration in the
    // bundles) is not forced into being for that, so the runtime's language answers until it is.
    const std::shared_ptr<AndroidBridge>& bridge = Current().bridge;
    const std::string name = bridge ? bridge->GetDefaultLocaleDisplayLanguage() : std::string();
    // Tries each value from 0 up to and including Unknown, so the enumerators must stay contiguous
    // with Unknown last. The name has to match exactly; otherwise the language from
    // SetSystemLanguage is returned.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto language = static_cast<SystemLanguage>(i);
        if (SystemLanguageName(language) == name) {
            return language;
        }
    }
    return Current().language;
}

bool PlatformHelper::DeviceModelIphoneX() { return DeviceModelIphoneX(zs::platform::device::DeviceModel()); }

bool PlatformHelper::DeviceModelIphoneX(std::string_view model)
{
    return model == "iPhone10,3" || model == "iPhone10,6";
}

}  // namespace GameFrame::Common
