// ConfigManager: configuration records by class, read once from "Platform/Android/<Class>.asset", else "<Class>.asset".
//
//   ConfigRecord            - a record class with `static std::optional<T> FromJson(std::string_view)`
//   ConfigManager::GetConfig<T> - the record of class T, or null when neither file exists or parses
//   ConfigManager::ConfigPaths  - the asset names tried for a class, platform copy first
//   ConfigManager::SetSource    - where config texts come from (the asset lookup by default; tests)
//   ConfigManager::ShowAll      - log the name of every cached configuration
//   ConfigManager::Clear        - forget every cached configuration
//
// The files are JSON objects whose members are the record's fields. A record that is not found is
// remembered as absent and looked for again only once another bundle has been loaded (a screen
// shown before the bundles arrive must not leave the game without its palette for the run).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton_class.hpp"
#include "core/type_name.hpp"

namespace GameFrame::Configs {

template <class T>
concept ConfigRecord = requires(std::string_view text)
{
    {
        T::FromJson(text)
        } -> std::same_as<std::optional<T>>;
};

class ConfigManager : public Base::SingletonClass<ConfigManager> {
public:
    using Source = std::function<std::optional<std::string>(std::string_view assetName)>;

    ConfigManager() = default;

    template <ConfigRecord T>
    const T* GetConfig();

    static std::vector<std::string> ConfigPaths(std::string_view className);
    void SetSource(Source source);
    void ShowAll() const;
    void Clear() { cache_.clear(); }

private:
    // The text of the first config file of the class that exists, logging when none does.
    std::optional<std::string> FindText(std::string_view className) const;
    void LogUnreadable(std::string_view className) const;
    static std::uint64_t ContentGeneration();

    struct Entry {
        std::shared_ptr<const void> config;
        std::uint64_t generation = 0;  // of the loaded bundles when a miss was recorded
    };

    Source source_;
    std::map<std::string, Entry, std::less<>> cache_;
};

template <ConfigRecord T>
const T* ConfigManager::GetConfig()
{
    constexpr std::string_view name = Base::TypeName<T>();
    const std::uint64_t generation = ContentGeneration();
    if (auto cached = cache_.find(name); cached != cache_.end()) {
        if (cached->second.config || cached->second.generation == generation) {
            return static_cast<const T*>(cached->second.config.get());
        }
    }
    std::shared_ptr<const T> config;
    if (auto text = FindText(name)) {
        if (auto parsed = T::FromJson(*text)) {
            config = std::make_shared<const T>(std::move(*parsed));
        } else {
            LogUnreadable(name);
        }
    }
    cache_.insert_or_assign(std::string(name), Entry{config, generation});
    return config.get();
}

}  // namespace GameFrame::Configs
