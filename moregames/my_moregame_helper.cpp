// MyMoregameHelper: starting the fetch, the weighted pick and the card's open and close events.
#include "moregames/my_moregame_helper.hpp"

#include <numeric>

#include "core/game_world.hpp"
#include "moregames/moregame_card.hpp"
#include "platform/log.hpp"
#include "platform/random/random.hpp"
#include "platform/view/world.hpp"
#include "services/ads/interstitial_fallback.hpp"
#include "services/device/platform_helper.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;

// Runs the cross-promotion cards from one world component plus process-wide state that the static
// calls share. Initialized stores the settings and creates the component; its Init builds the
// downloader and hooks bundle pictures into the world's asset source, and Update passes on queued
// answers. Show then finds the component and lets ShowCard draw one app from those whose bundle
// opens. Configure has to come before Initialized, which copies the base address and checks for an
// HTTP client.
std::string MyMoregameHelper::download_link_string;
std::string MyMoregameHelper::platform_style;
bool MyMoregameHelper::developer_mode = false;
std::vector<std::string> MyMoregameHelper::android_packages;

namespace {

struct HelperState {
    MoregameServices services;
    std::vector<MyMoregameHelper::Listener> opened;
    std::vector<MyMoregameHelper::Listener> closed;
    zp::ObjectId component = zp::NoObject;
};

HelperState& State()
{
    static HelperState state;
    return state;
}

// Walks a copy, so a listener that registers another one or calls Reset doesn't invalidate the
// loop; such changes count from the next firing.
void Fire(const std::vector<MyMoregameHelper::Listener>& listeners)
{
    for (const auto& listener : std::vector<MyMoregameHelper::Listener>(listeners)) {
        listener();
    }
}

std::vector<std::string> LoadPackages()
{
    std::vector<std::string> packages = GameFrame::Common::PlatformHelper::Bridge().GetInstalledPackages();
    std::string list;
    for (const std::string& name : packages) {
        list += (list.empty() ? "" : "\n") + name;
    }
    zp::log::Warning("手机上已经安装的软件包\n" + list);
    return packages;
}

}  // namespace

// Replaces the whole set. Init copies what the downloader needs, so a later call doesn't reach an
// existing downloader, while open, paint and answers are read at each use.
void MyMoregameHelper::Configure(MoregameServices services) { State().services = std::move(services); }

// Leaves the services, the component and its id in place, so Show can still open a card
// afterwards, only without listeners.
void MyMoregameHelper::Reset()
{
    State().opened.clear();
    State().closed.clear();
    GameFrame::Common::InterstitialFallback::Install({});
}

MyMoregameHelper* MyMoregameHelper::Instance()
{
    if (!GameFrame::Base::GameWorld::IsSet()) {
        return nullptr;
    }
    auto* found = dynamic_cast<MyMoregameHelper*>(
        GameFrame::Base::GameWorld::Get().FindComponentById(State().component));
    return found != nullptr && !found->IsDestroyed() ? found : nullptr;
}

void MyMoregameHelper::Initialized(bool developer, PlatformStyle platform, Listener start_interstitial,
                                   Listener close_interstitial)
{
    // Listeners add up over repeated calls; empty ones are left out because Fire calls each entry
    // unchecked.
    if (start_interstitial) {
        State().opened.push_back(std::move(start_interstitial));
    }
    if (close_interstitial) {
        State().closed.push_back(std::move(close_interstitial));
    }
    // These statics are set before the component is made because its Init reads them.
    android_packages = LoadPackages();
    developer_mode = developer;
    download_link_string = developer ? State().services.testBase : State().services.releaseBase;
    platform_style = std::string(PlatformStyleName(platform));
    if (!GameFrame::Base::GameWorld::IsSet() || State().services.http == nullptr) {
        zp::log::Info("[更多游戏] no download service on this run; no card is shown");
        return;
    }
    zp::World& world = GameFrame::Base::GameWorld::Get();
    if (Instance() == nullptr) {
        auto& helper = world.CreateElement("MyMoregameHelper").AddComponent<MyMoregameHelper>();
        State().component = helper.Id();
    }
    GameFrame::Common::InterstitialFallback::Install([] { return ShowInterstitial(); });
}

void MyMoregameHelper::Init()
{
    DelayBehaviour::Init();
    MoregameDownloader::Sources sources;
    const MoregameServices& services = State().services;
    sources.http = services.http;
    sources.store = services.store;
    sources.dataFolder = services.dataFolder;
    sources.facts = services.facts;
    sources.installedPackages = android_packages;
    const zp::ObjectId self = Id();
    zp::World& world = GetWorld();
    // The wait holds the component's id, not its address: if the component is gone when a wait is
    // asked for, the continuation is dropped.
    sources.wait = [&world, self](float seconds, std::function<void()> then) {
        if (auto* helper = dynamic_cast<MyMoregameHelper*>(world.FindComponentById(self))) {
            helper->DelayDo(zp::WaitFor::Seconds(seconds), std::move(then));
        }
    };
    downloader_ = std::make_unique<MoregameDownloader>(std::move(sources), download_link_string, developer_mode,
                                                       PlatformStyle::GooglePlay);
    pictures_ = std::make_unique<MoregameAssetSource>(world.Assets(), [this](const std::string& name) {
        return downloader_ != nullptr ? downloader_->OpenBundle(name) : nullptr;
    });
    world.SetAssetSource(pictures_.get());
    DelayDo([this] { downloader_->Start(); });
}

void MyMoregameHelper::Update(float /*deltaTime*/)
{
    if (State().services.answers != nullptr) {
        State().services.answers->Drain();
    }
}

void MyMoregameHelper::OnDestroy()
{
    // Restores the inner source only while ours is still installed, so a source set later by other
    // code stays.
    if (pictures_ != nullptr && GetWorld().Assets() == pictures_.get()) {
        GetWorld().SetAssetSource(pictures_->Inner());
    }
    downloader_.reset();
    DelayBehaviour::OnDestroy();
}

bool MyMoregameHelper::Show(std::function<void()> callback)
{
    MyMoregameHelper* helper = Instance();
    return helper != nullptr && helper->ShowCard(std::move(callback));
}

bool MyMoregameHelper::ShowCard(std::function<void()> callback)
{
    if (downloader_ == nullptr || !downloader_->Catalogue()) {
        return false;
    }
    std::vector<const DeveloperPackage*> candidates;
    std::vector<std::int32_t> weights;
    for (const DeveloperPackage& package : *downloader_->Catalogue()) {
        if (downloader_->OpenBundle(package.asset_bundle) != nullptr) {
            candidates.push_back(&package);
            weights.push_back(package.weights);
        }
    }
    if (candidates.empty()) {
        return false;
    }
    const std::int64_t sum = std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    const std::int32_t r = zp::SharedRandom().Range(0, static_cast<std::int32_t>(sum));
    const DeveloperPackage& chosen = *candidates[PickWeighted(weights, r)];
    const GameFrame::Common::AssetBundle* bundle = downloader_->OpenBundle(chosen.asset_bundle);
    const auto text = bundle->LoadAsset(platform_style + ".json");
    const auto config = text ? ReadMoregameConfig(std::string(text->begin(), text->end())) : std::nullopt;
    if (!config) {
        return false;
    }
    const auto picture = [&](const std::string& name) {
        return name.empty() || !bundle->Contains(name)
                   ? std::string()
                   : MoregamePictureName(chosen.asset_bundle, chosen.hash_code, name);
    };
    MoregameCardContent content{*config, picture(config->game_icon), picture(config->game_feature)};
    MoregameCardHooks hooks;
    hooks.open = State().services.open;
    hooks.paint = State().services.paint;
    hooks.closed = [callback = std::move(callback)] {
        Fire(State().closed);
        if (callback) {
            callback();
        }
    };
    Fire(State().opened);
    if (OpenMoregameCard(GetWorld(), content, std::move(hooks)) == nullptr) {
        Fire(State().closed);
        return false;
    }
    return true;
}

}  // namespace Zelto::Sudoku
