// MoregameDownloader: the catalogue, the per-app bundles and their cache, and the retry chain.
#include "moregames/moregame_downloader.hpp"

#include <algorithm>
#include <system_error>

#include "platform/bundle/bundle.hpp"
#include "platform/device/device_id.hpp"
#include "platform/fs/folder.hpp"
#include "platform/log.hpp"

namespace Zelto::Sudoku {

namespace zp = zs::platform;
namespace http = zs::platform::http;
using GameFrame::Common::AssetBundle;
using GameFrame::Common::ZipAssetBundle;

namespace {

// Both the file's name below the platform folder on the server and its key in open_.
constexpr const char* kCatalogueBundle = "moregames.assetbundle";
constexpr const char* kCatalogueText = "developer_games.txt";
// The longest wait between two tries, in seconds.
constexpr float kLongestDelay = 300.0F;

// A redirect leads only where the release answer's own address may lead.
bool FollowsOnlyOpenableLinks(const std::string& address) { return IsOpenableLink(address); }

// Takes over the bytes and gives null, after logging the reason, when they are no bundle. Callers
// turn null into a retry or into "not cached".
std::unique_ptr<AssetBundle> OpenBytes(const std::string& name, std::vector<std::uint8_t> bytes)
{
    auto opened = zp::bundle::Bundle::OpenBytes(std::move(bytes));
    if (!opened) {
        zp::log::Error("[更多游戏] " + name + " is not a readable bundle: " + opened.GetError().message);
        return nullptr;
    }
    return std::make_unique<ZipAssetBundle>(name, std::move(opened).Value());
}

}  // namespace

MoregameDownloader::MoregameDownloader(Sources sources, std::string baseAddress, bool developerMode,
                                       PlatformStyle platform)
    : sources_(std::move(sources)), base_(std::move(baseAddress)), developer_mode_(developerMode),
      platform_(PlatformStyleName(platform))
{}

// Callbacks still waiting on the network or the timer hold weak pointers to alive_ and return as
// soon as these have expired, before they touch this object.
MoregameDownloader::~MoregameDownloader() { *alive_ = false; }

// The bundle stays owned by open_, and a download of the same name replaces it. Look the pointer
// up again for each use instead of keeping it.
const AssetBundle* MoregameDownloader::OpenBundle(const std::string& name) const
{
    const auto found = open_.find(name);
    return found != open_.end() ? found->second.get() : nullptr;
}

// Waits 12 + 3^retries seconds, at most 300: 1 gives 15, 2 gives 21, 5 gives 255, and from 6 on it
// is 300. The loop stops once the power passes the limit, so a large count neither overflows nor
// takes long.
float MoregameDownloader::DelayFor(int retries)
{
    float delay = 12.0F;
    float power = 1.0F;
    for (int k = 0; k < retries && power < kLongestDelay; ++k) {
        power *= 3.0F;
    }
    return std::min(delay + power, kLongestDelay);
}

// One counter serves all files, so a failure of one bundle also lengthens the next wait of
// another.
float MoregameDownloader::NextDelay(const std::string& file_name)
{
    // The stop at a million keeps the counter from overflowing; the delay has long been at its
    // limit by then.
    if (delay_number_ < 1'000'000) {
        ++delay_number_;
    }
    const float delay = DelayFor(delay_number_);
    zp::log::Warning("[更多游戏]<color=green>" + file_name + "</color>下载出错, 将在等待" +
                     std::to_string(static_cast<int>(delay)) + "秒后重新下载...");
    return delay;
}

// file_name includes the platform folder, so the cache has the same layout as the server.
std::filesystem::path MoregameDownloader::CachePath(const std::string& file_name) const
{
    return sources_.dataFolder / file_name;
}

// Needs a file_name that begins with the platform and a slash, as the callers here build it. What
// remains is the bundle's name as the catalogue writes it, which is the key in open_.
std::string MoregameDownloader::BundleName(const std::string& file_name) const
{
    return file_name.substr(platform_.size() + 1);
}

// Begins the chain: catalogue first, then the apps one after another. The empty hash keeps the
// catalogue out of the disk cache, so it is fetched anew at each start.
void MoregameDownloader::Start()
{
    catalogue_ = std::vector<DeveloperPackage>{};
    DownloadAssetBundle(platform_ + "/" + kCatalogueBundle, "", "", [this] { ReadCatalogue(); });
}

void MoregameDownloader::ReadCatalogue()
{
    auto found = open_.find(kCatalogueBundle);
    if (found == open_.end()) {
        return;
    }
    // A catalogue bundle without the text file is read like an empty text.
    const auto text = found->second->LoadAsset(kCatalogueText);
    std::vector<std::string> rejected;
    DeveloperPackages read = ReadDeveloperPackages(text ? std::string(text->begin(), text->end()) : std::string(),
                                                   &rejected);
    for (const std::string& why : rejected) {
        zp::log::Warning("[更多游戏] the catalogue leaves out " + why);
    }
    // The records have been read out by now, so the bundle can go; open_ then no longer lists the
    // catalogue beside the apps.
    open_.erase(found);
    const std::string own = sources_.facts.packageName + ".assetbundle";
    const auto& installed = sources_.installedPackages;
    // The game itself is never promoted, under either form of its name.
    std::erase_if(read.packages, [&](const DeveloperPackage& p) {
        return p.identifier == own || p.identifier == sources_.facts.packageName ||
               std::find(installed.begin(), installed.end(), p.identifier) != installed.end();
    });
    // The filtered list must be in place before FetchApp, which indexes into it.
    catalogue_ = std::move(read.packages);
    catalogue_read_ = true;
    FetchApp(0);
}

// Handles one app and moves on when its bundle is open, either at once from the cache or through
// the download's callback. An app whose download keeps failing therefore holds back those after
// it. An index past the end finishes the chain.
void MoregameDownloader::FetchApp(std::size_t index)
{
    if (!catalogue_ || index >= catalogue_->size()) {
        return;
    }
    const DeveloperPackage package = (*catalogue_)[index];
    if (OpenCached(package)) {
        FetchApp(index + 1);
        return;
    }
    DownloadAssetBundle(platform_ + "/" + package.asset_bundle, package.hash_code, "",
                        [this, index] { FetchApp(index + 1); });
}

// True means that the cached bundle is open and its tag equals the catalogue's hash. With an older
// tag the cached bundle is still opened, but false makes FetchApp download the new one.
bool MoregameDownloader::OpenCached(const DeveloperPackage& package)
{
    const std::string file_name = platform_ + "/" + package.asset_bundle;
    std::filesystem::path tagPath = CachePath(file_name);
    tagPath += ".txt";
    std::error_code error;
    // The error_code form does not throw; a path that cannot be examined counts as not cached.
    if (!std::filesystem::exists(tagPath, error)) {
        return false;
    }
    // A stale bundle is shown until its replacement has arrived.
    if (OpenBundle(package.asset_bundle) == nullptr) {
        auto bytes = zp::fs::ReadFileBytes(CachePath(file_name), kLargestBundle);
        if (bytes) {
            if (auto bundle = OpenBytes(package.asset_bundle, std::move(bytes).Value())) {
                open_[package.asset_bundle] = std::move(bundle);
            }
        }
    }
    // The tag is compared byte for byte, so even an added line break leads to a new download.
    auto tag = zp::fs::ReadFileBytes(tagPath, kLargestAnswer);
    const bool same = tag && std::string(tag.Value().begin(), tag.Value().end()) == package.hash_code;
    return same && OpenBundle(package.asset_bundle) != nullptr;
}

// A stored id that is not empty is used again; otherwise a new one is made and stored. Without a
// store, or when writing fails, the next request gets a different id.
std::string MoregameDownloader::PlayerId()
{
    if (sources_.store != nullptr) {
        if (auto stored = sources_.store->Get(kPlayerIdKey); stored && stored.Value() && !stored.Value()->empty()) {
            return *stored.Value();
        }
    }
    std::string made = zp::device::NewDeviceId();
    if (sources_.store != nullptr) {
        if (auto written = sources_.store->Set(kPlayerIdKey, made); !written) {
            zp::log::Warning("[更多游戏] the download player id cannot be kept: " + written.GetError().message);
        }
    }
    return made;
}

// Fetches in two steps: the release service is asked for the file's address, then DownloadAzure
// loads the bundle from there. done runs once the bundle is open; failures go to Retry and keep
// done for a later try.
void MoregameDownloader::DownloadAssetBundle(const std::string& file_name, const std::string& hash_code,
                                             const std::string& error_tag, Opened done)
{
    // Developer mode skips the question and loads straight from the base address.
    if (developer_mode_) {
        zp::log::Warning("[更多游戏]连接测试服务器下载:" + file_name);
        DownloadAzure(base_ + file_name, file_name, hash_code, std::move(done));
        return;
    }
    zp::log::Warning("[更多游戏]连接正式服务器下载:" + file_name);
    http::HttpRequest request;
    request.url = base_ + file_name;
    // This answer merely carries an address, so it has its own size limit apart from that of the
    // bundles.
    request.maxBodyBytes = kLargestAnswer;
    request.mayFollow = FollowsOnlyOpenableLinks;
    const MoregameRequestFacts& facts = sources_.facts;
    // The last header tells the service why the previous try failed; it is empty on the first one.
    request.headers = {{"___did", facts.deviceId},
                       {"___pid", PlayerId()},
                       {"___pf", facts.platform},
                       {"___cv", facts.appVersion},
                       {"___sv", "1"},
                       {"___aid", facts.productName},
                       {"___pp", ""},
                       {"___tag", error_tag}};
    std::weak_ptr<bool> alive = alive_;
    sources_.http->Get(std::move(request), [this, alive, file_name, hash_code, done](http::HttpResponse answer) {
        if (alive.expired()) {
            return;
        }
        if (!answer.Succeeded() || answer.body.empty()) {
            Retry(file_name, hash_code, "connect error", done);
            return;
        }
        const std::optional<std::string> url = ReadReleaseAnswer(answer.Text());
        if (url && !IsOpenableLink(*url)) {
            zp::log::Warning("[更多游戏] the service answered an address that is not https; it is not fetched");
        }
        // No address and one that may not be opened are treated alike: both wait and ask again
        // with the same tag.
        if (!url || !IsOpenableLink(*url)) {
            Retry(file_name, hash_code, "shield user", done);
            return;
        }
        DownloadAzure(*url, file_name, hash_code, done);
    });
}

void MoregameDownloader::DownloadAzure(const std::string& azure_url, const std::string& file_name,
                                       const std::string& hash_code, Opened done)
{
    http::HttpRequest request;
    request.url = azure_url;
    request.maxBodyBytes = kLargestBundle;
    // The address was checked before the request, and this applies the same rule to every redirect
    // on the way.
    request.mayFollow = FollowsOnlyOpenableLinks;
    std::weak_ptr<bool> alive = alive_;
    sources_.http->Get(std::move(request), [this, alive, file_name, hash_code, done](http::HttpResponse answer) {
        if (alive.expired()) {
            return;
        }
        if (!answer.Succeeded()) {
            const std::string why = answer.IsNetworkError() ? answer.message : "HTTP " + std::to_string(answer.status);
            zp::log::Warning("[更多游戏]下载<color=green>" + file_name + "</color>失败: " + why);
            Retry(file_name, hash_code, why, done);
            return;
        }
        const std::string name = BundleName(file_name);
        // From here on, pointers that OpenBundle gave out for this name are invalid.
        open_.erase(name);
        // Opens a copy of the body, because KeepBundle still needs the bytes below.
        auto bundle = OpenBytes(name, answer.body);
        if (bundle == nullptr) {
            Retry(file_name, hash_code, "decompress error", done);
            return;
        }
        open_[name] = std::move(bundle);
        // Without a hash there is nothing to compare at the next start, so the bundle stays in
        // memory only.
        if (!hash_code.empty()) {
            KeepBundle(file_name, hash_code, answer.body);
        }
        // Comes last because the callback looks into open_ or starts the next app.
        done();
    });
}

// Starts again from DownloadAssetBundle, not from the old address, so outside developer mode the
// service is asked for a fresh one. The number of tries has no limit; just the wait is capped.
void MoregameDownloader::Retry(const std::string& file_name, const std::string& hash_code, const std::string& tag,
                               Opened done)
{
    std::weak_ptr<bool> alive = alive_;
    sources_.wait(NextDelay(file_name), [this, alive, file_name, hash_code, tag, done] {
        if (!alive.expired()) {
            DownloadAssetBundle(file_name, hash_code, tag, done);
        }
    });
}

// Writes the bundle and then its hash as a tag file beside it. An interruption between the two
// leaves no tag, and OpenCached then treats the bundle as missing. A failure is logged and costs a
// new download later, while the open bundle stays usable.
void MoregameDownloader::KeepBundle(const std::string& file_name, const std::string& hash_code,
                                    const std::vector<std::uint8_t>& bytes)
{
    const std::filesystem::path bundle = CachePath(file_name);
    std::filesystem::path tag = bundle;
    tag += ".txt";
    std::error_code error;
    // Its error is not examined here: a folder that could not be made shows up as a failed write
    // below.
    std::filesystem::create_directories(bundle.parent_path(), error);
    // The old tag goes first: until the new one is written, the bundle counts as not cached.
    std::filesystem::remove(tag, error);
    auto written = zp::fs::WriteFileAtomically(bundle, bytes.data(), bytes.size());
    // The tag is written only after the bundle, so it cannot vouch for bytes that did not reach
    // the disk.
    if (written) {
        written = zp::fs::WriteFileAtomically(tag, hash_code.data(), hash_code.size());
    }
    if (!written) {
        zp::log::Warning("[更多游戏] " + file_name + " cannot be cached: " + written.GetError().message);
    }
}

}  // namespace Zelto::Sudoku
