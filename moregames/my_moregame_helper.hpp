// MyMoregameHelper: the cross-promotion of our other apps. At start-up it fetches the catalogue and
// the apps' bundles in the background; when no interstitial ad is ready, Show slides up the card of
// one cached app, picked at random by weight.
//
//   MoregameServices                  - what the helper runs on (HTTP, its answer queue, the store,
//                                       the data folder, request facts, the two base addresses, the opener)
//   MyMoregameHelper::Configure       - the services (the desktop's, or a test's); before Initialized
//   MyMoregameHelper::Initialized     - the start: listeners, installed packages, endpoint, the fetching
//                                       element "MyMoregameHelper"; the card becomes the interstitial's stand-in
//   MyMoregameHelper::Show            - a card, true when one is being shown; callback after it closed
//   MyMoregameHelper::ShowInterstitial - Show without a callback (the interstitial's stand-in)
//   MyMoregameHelper::Instance        - the fetching component, once made
//   MyMoregameHelper::Downloader      - its catalogue and open bundles
//   download_link_string / platform_style / developer_mode / android_packages - as chosen at the start
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/delay_behaviour.hpp"
#include "moregames/moregame_asset_source.hpp"
#include "moregames/moregame_downloader.hpp"
#include "platform/pool/completion_queue.hpp"

namespace Zelto::Sudoku {

struct MoregameServices {
    zs::platform::http::HttpClient* http = nullptr;          // answers land in `answers`
    zs::platform::pool::CompletionQueue* answers = nullptr;  // drained by the component every frame
    zs::platform::store::KeyValueStore* store = nullptr;
    std::filesystem::path dataFolder;
    MoregameRequestFacts facts;
    std::string releaseBase;
    std::string testBase;
    std::function<void(const std::string&)> open;
    std::function<void(zs::platform::Element&)> paint;  // the card in the player's theme
};

class MyMoregameHelper final : public GameFrame::Base::DelayBehaviour {
public:
    using Listener = std::function<void()>;

    static void Configure(MoregameServices services);
    static void Initialized(bool developer, PlatformStyle platform, Listener start_interstitial = {},
                            Listener close_interstitial = {});
    static bool Show(std::function<void()> callback = {});
    static bool ShowInterstitial() { return Show(); }
    static MyMoregameHelper* Instance();
    // Forgets the listeners and the stand-in (the end of a run, tests).
    static void Reset();

    const MoregameDownloader* Downloader() const { return downloader_.get(); }

    static std::string download_link_string;
    static std::string platform_style;
    static bool developer_mode;
    static std::vector<std::string> android_packages;

protected:
    void Init() override;
    void Update(float deltaTime) override;
    void OnDestroy() override;

private:
    bool ShowCard(std::function<void()> callback);

    std::unique_ptr<MoregameDownloader> downloader_;
    std::unique_ptr<MoregameAssetSource> pictures_;
};

}  // namespace Zelto::Sudoku
