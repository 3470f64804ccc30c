// A play screen without the start-up: the framework wired to a World, the shipped bundles loaded,
// English texts, a fresh root record and a game of a chosen difficulty, theme and font on screen.
// Shared by the play tests, the scenario runner and the play-screen benchmarks.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "content/loader_helper.hpp"
#include "content/localization_helper.hpp"
#include "core/game_world.hpp"
#include "platform/log.hpp"
#include "platform/view/world.hpp"
#include "play/screen/play_scene.hpp"
#include "records/root/game_data.hpp"
#include "rules/game_start.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/scene_effects.hpp"
#include "screens/start/game_components.hpp"
#include "wiring/framework_setup.hpp"

namespace Zelto::Sudoku::testing {

struct GameLook {
    Theme theme = Theme::Normal;
    FontType font = FontType::Normal;
};

// Every shipped language, by its file name.
inline constexpr const char* kShippedLanguages[] = {"English",
                                                    "German",
                                                    "French",
                                                    "Spanish",
                                                    "Italian",
                                                    "Dutch",
                                                    "Russian",
                                                    "Turkish",
                                                    "Japanese",
                                                    "ChineseSimplified",
                                                    "ChineseTraditional",
                                                    "Chinese"};

class PlayBed {
public:
    // Texts from now on in the language of the file `name` ("German").
    static void UseLanguage(std::string_view name)
    {
        const auto language = GameFrame::Common::ParseSystemLanguage(name).value_or(
            GameFrame::Common::SystemLanguage::English);
        GameFrame::Common::LocalizationHelper::Clear();
        GameFrame::Common::LocalizationHelper::Configure([language] { return language; }, nullptr);
    }

    // Wires `world` and loads the bundles of the build tree; false (with the reason) when they
    // cannot be read.
    static bool Wire(zs::platform::World& world, std::string* why = nullptr)
    {
        namespace fs = std::filesystem;
        GameFrame::Base::FrameworkServices services;
        services.world = &world;
        services.folders = GameFrame::Common::ContentFolders::ForBuild(ZS_BINARY_DIR, DataFolder());
        GameFrame::Base::SetUpFramework(services);
        if (!world.Registry().Contains("PlayScene")) {
            RegisterGameComponents(world.Registry());
        }
        GameFrame::Common::LocalizationHelper::Configure([] { return GameFrame::Common::SystemLanguage::English; },
                                                         nullptr);
        return LoadBundles(world, why);
    }

    // A fresh root record with the look and a fixed deal, then the play screen of a new game.
    static PlayScene* OpenNewGame(SudoDifficulty difficulty, GameLook look = {}, std::uint64_t seed = 7)
    {
        ResetRecords(look);
        PlayScene::SetDealSeed(seed);
        auto* scene = GameFrame::Scenes::MySceneManager::Instance().Popup<PlayScene>(
            PlayScene::kTemplate, &GameFrame::Scenes::SceneEffects::DownFadeInEffect);
        if (scene != nullptr) {
            scene->OnStart(difficulty);
        }
        return scene;
    }

    // A fresh root record with the look, then the play screen continuing a Normal game of
    // `puzzle` (givens only) with `answer`: for boards a deal would not give.
    static PlayScene* OpenBoard(const Grid& puzzle, const Grid& answer, GameLook look = {})
    {
        ResetRecords(look);
        DealNewGame(SudoDifficulty::Normal, puzzle, answer);
        auto* scene = GameFrame::Scenes::MySceneManager::Instance().Popup<PlayScene>(
            PlayScene::kTemplate, &GameFrame::Scenes::SceneEffects::DownFadeInEffect);
        if (scene != nullptr) {
            scene->OnStart(false);
        }
        return scene;
    }

    static void ResetRecords(GameLook look)
    {
        GameData::Instance() = GameData{};
        GameData::Instance().theme = look.theme;
        GameData::Instance().font = look.font;
        PlayData::SetInstance(SudoDifficulty::Normal);
    }

private:
    static std::filesystem::path DataFolder()
    {
        const auto folder = std::filesystem::path(ZS_BINARY_DIR) / "play-test-data";
        std::filesystem::create_directories(folder);
        return folder;
    }

    static bool LoadBundles(zs::platform::World& world, std::string* why)
    {
        auto& loader = GameFrame::Common::LoaderHelper::Instance();
        const std::vector<std::string> bundles = {"local.assetbundle", "data.assetbundle"};
        if (loader.AreLoaded(bundles)) {
            return true;
        }
        bool done = false;
        std::string failure;
        loader.LoadBundles(
            bundles, [&] { done = true; },
            [&](const GameFrame::Common::LoaderHelper::BundleFailure& f) {
                failure += f.bundle + ": " + f.message + "\n";
            });
        // The read runs on a worker thread: wait for it by the wall clock, not by a count of
        // frames that a loaded machine can use up before the thread is scheduled.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done && failure.empty() && std::chrono::steady_clock::now() < deadline) {
            world.Step(0.016F, 0.016F);
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (why != nullptr) {
            *why = done ? "" : failure.empty() ? "timed out" : failure;
        }
        return done;
    }
};

}  // namespace Zelto::Sudoku::testing
