// The shipped texts, palettes and templates installed for one World, as the app would see them.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "content/configs/config_manager.hpp"
#include "content/localization_helper.hpp"
#include "core/game_world.hpp"
#include "platform/view/asset_source.hpp"
#include "platform/view/world.hpp"
#include "records/root/game_data.hpp"
#include "scenes/scene_components.hpp"
#include "screens/options/option_components.hpp"

namespace Zelto::Sudoku::testing {

// Gives tests the content straight from the source tree under ZS_SOURCE_DIR: texts and configs
// from assets/local, templates from assets/data. ShippedContent points the global World, config
// source, localization and record store at it, and its destructor resets them, so two instances
// must not overlap: the first to go would clear the other's settings. Configs and language files
// are both read through ReadSourceFile, which returns nullopt for a file that cannot be opened.
inline std::optional<std::string> ReadSourceFile(const std::filesystem::path& relative)
{
    std::ifstream in(std::filesystem::path(ZS_SOURCE_DIR) / relative, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LocalFolderFiles final : public GameFrame::Common::LanguageFiles {
public:
    // Reads the whole file to answer, so Has and Read cannot disagree on what counts as present.
    bool Has(std::string_view fileName) const override { return Read(fileName).has_value(); }
    std::optional<std::string> Read(std::string_view fileName) const override
    {
        return ReadSourceFile(std::filesystem::path("assets/local") / fileName);
    }
};

// Installs the content on `world` and makes it the game World; Remove undoes the global parts.
class ShippedContent {
public:
    explicit ShippedContent(zs::platform::World& world)
        : templates_(std::filesystem::path(ZS_SOURCE_DIR) / "assets/data")
    {
        GameFrame::Base::GameWorld::Set(&world);
        GameFrame::Scenes::RegisterSceneComponents(world.Registry());
        RegisterOptionComponents(world.Registry());
        // The World receives the address of a member and the destructor does not take it back, so
        // the World must not load assets once this object is gone.
        world.SetAssetSource(&templates_);
        GameFrame::Configs::ConfigManager::Instance().SetSource(
            [](std::string_view name) { return ReadSourceFile(std::filesystem::path("assets/local") / name); });
        GameFrame::Common::LocalizationHelper::Configure([] { return GameFrame::Common::SystemLanguage::English; },
                                                         std::make_shared<LocalFolderFiles>());
        GameData::UseStore(nullptr);
    }
    ~ShippedContent()
    {
        GameData::UseStore(nullptr);
        GameFrame::Common::LocalizationHelper::Configure(nullptr, nullptr);
        GameFrame::Configs::ConfigManager::Instance().SetSource({});
        GameFrame::Base::GameWorld::Set(nullptr);
    }
    // A copy's destructor would reset the globals while the original is still in use.
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;

private:
    zs::platform::FolderAssetSource templates_;
};

}  // namespace Zelto::Sudoku::testing
