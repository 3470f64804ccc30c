// ConfigManager: the lookup order of config files and the log lines of missing ones.
#include "content/configs/config_manager.hpp"

#include "content/content_folders.hpp"
#include "content/loader_helper.hpp"
#include "platform/log.hpp"

namespace GameFrame::Configs {
namespace {

namespace log = zs::platform::log;

std::optional<std::string> FromAssets(std::string_view assetName)
{
    auto asset = Common::LoaderHelper::Instance().GetAsset<Common::TextAsset>(assetName);
    return asset ? std::optional<std::string>(asset->text) : std::nullopt;
}

}  // namespace

// FindText stops at the first path that yields a text, so the order of this list is the priority.
std::vector<std::string> ConfigManager::ConfigPaths(std::string_view className)
{
    const std::string file = std::string(className) + ".asset";
    return {"Platform/" + std::string(Common::kPlatformFolder) + "/" + file, file};
}

void ConfigManager::SetSource(Source source)
{
    source_ = std::move(source);
    // GetConfig would go on returning records parsed from the former source. Clearing also
    // destroys them, so pointers it handed out earlier must not be used afterwards.
    cache_.clear();
}

std::optional<std::string> ConfigManager::FindText(std::string_view className) const
{
    for (const std::string& path : ConfigPaths(className)) {
        // An installed source replaces the asset lookup altogether. The optional is tested, not
        // its content, so an empty text counts as found and ends the search.
        if (auto text = source_ ? source_(path) : FromAssets(path)) {
            return text;
        }
    }
    log::Error("没有" + std::string(className));
    return std::nullopt;
}

void ConfigManager::LogUnreadable(std::string_view className) const
{
    log::Error("the configuration " + std::string(className) + " is not a valid record; it is not used");
}

void ConfigManager::ShowAll() const
{
    for (const auto& [name, entry] : cache_) {
        log::Info(name + (entry.config ? "" : " (missing)"));
    }
}

// GetConfig stores this number with a miss and searches again only once it differs.
std::uint64_t ConfigManager::ContentGeneration() { return Common::LoaderHelper::Instance().Bundles().Generation(); }

}  // namespace GameFrame::Configs
