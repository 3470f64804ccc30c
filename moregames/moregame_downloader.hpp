// MoregameDownloader: fetches the cross-promotion catalogue and one bundle per promoted app, keeps
// the bundles in the data folder with their version tags, and retries every failure after a
// growing wait, forever.
//
//   MoregameDownloader::Sources  - HTTP, the wait, the cache folder, the store, the request facts
//   MoregameDownloader::Start    - the catalogue fetch; then each app's bundle, cached or downloaded
//   MoregameDownloader::Catalogue - the catalogue after filtering; none until the fetch starts
//   MoregameDownloader::CatalogueRead - whether the catalogue bundle has arrived and been read
//   MoregameDownloader::OpenBundle - an app's bundle once it is open, by its asset_bundle name
//   MoregameDownloader::NextDelay - the wait of the next retry: 3^n + 12 seconds, at most 300
//   kPlayerIdKey                 - "download_player_id" in the key-value store
//
// Every address the network hands over is checked (https, or http to this machine) and every file
// name is a plain name inside the cache folder. A bundle is written beside its place and renamed,
// and its tag only after it, so a crash never leaves a half-written bundle under a matching tag.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/asset_bundle.hpp"
#include "moregames/moregame_records.hpp"
#include "platform/http/http_client.hpp"
#include "platform/store/key_value_store.hpp"

namespace Zelto::Sudoku {

inline constexpr const char* kPlayerIdKey = "download_player_id";
inline constexpr std::size_t kLargestAnswer = 64u * 1024;
inline constexpr std::size_t kLargestBundle = 16u * 1024 * 1024;

struct MoregameRequestFacts {
    std::string deviceId;
    std::string platform = "Android";
    std::string appVersion;
    std::string productName;
    std::string packageName;
};

class MoregameDownloader {
public:
    using Wait = std::function<void(float seconds, std::function<void()> then)>;
    struct Sources {
        zs::platform::http::HttpClient* http = nullptr;
        Wait wait;                                            // runs `then` on the main thread after the wait
        std::filesystem::path dataFolder;                     // bundles go to <dataFolder>/<platform name>/
        zs::platform::store::KeyValueStore* store = nullptr;  // none: a player id per run
        MoregameRequestFacts facts;
        std::vector<std::string> installedPackages;
    };

    MoregameDownloader(Sources sources, std::string baseAddress, bool developerMode, PlatformStyle platform);
    ~MoregameDownloader();
    MoregameDownloader(const MoregameDownloader&) = delete;
    MoregameDownloader& operator=(const MoregameDownloader&) = delete;

    void Start();

    const std::optional<std::vector<DeveloperPackage>>& Catalogue() const { return catalogue_; }
    bool CatalogueRead() const { return catalogue_read_; }
    const GameFrame::Common::AssetBundle* OpenBundle(const std::string& name) const;
    int DelayNumber() const { return delay_number_; }
    // Raises the retry count and returns the wait it stands for.
    float NextDelay(const std::string& file_name);
    static float DelayFor(int retries);

private:
    using Opened = std::function<void()>;
    void DownloadAssetBundle(const std::string& file_name, const std::string& hash_code, const std::string& error_tag,
                             Opened done);
    void DownloadAzure(const std::string& azure_url, const std::string& file_name, const std::string& hash_code,
                       Opened done);
    void Retry(const std::string& file_name, const std::string& hash_code, const std::string& tag, Opened done);
    void ReadCatalogue();
    void FetchApp(std::size_t index);
    bool OpenCached(const DeveloperPackage& package);
    void KeepBundle(const std::string& file_name, const std::string& hash_code, const std::vector<std::uint8_t>& bytes);
    std::string PlayerId();
    std::filesystem::path CachePath(const std::string& file_name) const;
    std::string BundleName(const std::string& file_name) const;

    Sources sources_;
    std::string base_;
    bool developer_mode_;
    std::string platform_;
    int delay_number_ = 0;
    bool catalogue_read_ = false;
    std::optional<std::vector<DeveloperPackage>> catalogue_;
    std::map<std::string, std::unique_ptr<GameFrame::Common::AssetBundle>, std::less<>> open_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zelto::Sudoku
