// The house network's views: the banner bar and the tip break screen, over the game's screen stack.
#include "screens/house/house_ads.hpp"

#include <memory>
#include <utility>

#include "content/configs/config_manager.hpp"
#include "content/configs/platform_local_config.hpp"
#include "platform/core/float_chars.hpp"
#include "platform/log.hpp"
#include "screens/house/house_banner.hpp"
#include "screens/house/tip_break_scene.hpp"
#include "services/ads/google_ad_helper.hpp"

namespace Zelto::Sudoku {

using GameFrame::Common::GoogleAdHelper;

namespace {

// Adapter that lets HouseAdNetwork reach this game's screens through an interface. It holds no
// state: the callbacks move on to the tip screen.
class ScreenHouseViews final : public GameFrame::Common::HouseAdViews {
public:
    void SetBannerShown(bool shown) override { ShowHouseBanner(shown); }

    // On false neither callback has been called or kept, so the caller has to deal with the
    // missing break itself. On true both belong to the tip screen.
    bool ShowTipBreak(std::function<void()> rewarded, std::function<void()> closed) override
    {
        TipBreakScene* tip = TipBreakScene::Show();
        if (tip == nullptr) {
            return false;
        }
        tip->OnStart(NextTipLesson(), std::move(rewarded), std::move(closed));
        return true;
    }
};

}  // namespace

// The match is exact, so "House" is unknown. An empty result instead of a default lets
// ChooseAdNetwork try its next source.
std::optional<AdNetworkChoice> ParseAdNetwork(std::string_view text)
{
    if (text == "house") {
        return AdNetworkChoice::House;
    }
    if (text == "none") {
        return AdNetworkChoice::None;
    }
    return std::nullopt;
}

void UseAdNetwork(AdNetworkChoice choice, GameFrame::Common::HouseAdSettings settings)
{
    if (choice == AdNetworkChoice::None) {
        GoogleAdHelper::UseNetwork(std::make_shared<GameFrame::Common::NoAdNetwork>());
        return;
    }
    // The delay function looks GoogleAdHelper up when it is called, so it holds no pointer to the
    // helper.
    GoogleAdHelper::UseNetwork(std::make_shared<GameFrame::Common::HouseAdNetwork>(
        settings, std::make_shared<ScreenHouseViews>(),
        [](float seconds, std::function<void()> call) { GoogleAdHelper::Instance().After(seconds, std::move(call)); }));
}

}  // namespace Zelto::Sudoku

namespace Zelto::Sudoku {

namespace {

// Values out of range fall back and are not clamped: "2.5" gives 2.5, "12" gives 0.5. The range
// test is written negated so that NaN, which fails every comparison, also ends at the default.
float LoadSeconds(const std::string& text)
{
    constexpr float kDefault = 0.5F;
    float seconds = kDefault;
    if (!zs::platform::ParseWholeFloat(text, seconds) || !(seconds >= 0 && seconds <= 10)) {
        return kDefault;
    }
    return seconds;
}

}  // namespace

void ChooseAdNetwork(const std::optional<std::string>& commandLine)
{
    const auto* config =
        GameFrame::Configs::ConfigManager::Instance().GetConfig<GameFrame::Configs::PlatformLocalConfig>();
    std::optional<AdNetworkChoice> choice;
    // An unknown text here leaves `choice` empty, so the platform setting gets its turn, and after
    // it the house network.
    if (commandLine) {
        choice = ParseAdNetwork(*commandLine);
    }
    if (!choice && config != nullptr && !config->AdNetwork.empty()) {
        choice = ParseAdNetwork(config->AdNetwork);
        if (!choice) {
            zs::platform::log::Warning("unknown AdNetwork \"" + config->AdNetwork + "\"; the house network serves");
        }
    }
    GameFrame::Common::HouseAdSettings settings;
    // Without a platform config the empty text takes the default load time, as an unreadable
    // setting would.
    settings.loadSeconds = LoadSeconds(config != nullptr ? config->HouseAdLoadSeconds : std::string());
    UseAdNetwork(choice.value_or(AdNetworkChoice::House), settings);
}

}  // namespace Zelto::Sudoku
