// A headless World with the shipped content, for the end screens and the tutorial: frames, taps
// and script lines, and the text or state of an element found by path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/game_world.hpp"
#include "platform/headless/headless_harness.hpp"
#include "platform/script/script.hpp"
#include "platform/view/text.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/home/home_components.hpp"
#include "tests/play/ends/ends_bed.hpp"

namespace Zelto::Sudoku::testing {

class EndsScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Start({});
        if (!HasFatalFailure()) {
            PlayBed::ResetRecords({});
        }
    }
    // A harness of `config` wired for the play screen and the screens it leads to.
    void Start(const zs::platform::headless::HeadlessConfig& config)
    {
        auto made = zs::platform::headless::HeadlessHarness::Create(config);
        ASSERT_TRUE(made) << made.GetError().message;
        harness = std::move(made).Value();
        std::string why;
        ASSERT_TRUE(PlayBed::Wire(harness->GetWorld(), &why)) << why;
        // Script lines may take pictures into <build>/screens/, whichever test runs first.
        std::filesystem::create_directories(std::filesystem::path(ZS_BINARY_DIR) / "screens");
        // The end screens lead to the home screen and the difficulty choice.
        if (!World().Registry().Contains("MainScene")) {
            RegisterHomeComponents(World().Registry());
        }
    }
    void TearDown() override { GameFrame::Base::GameWorld::Set(nullptr); }

    zs::platform::World& World() { return harness->GetWorld(); }
    void Advance(float seconds) { harness->Advance(seconds); }
    // Runs script lines (docs/headless.md) and fails the test on the first that fails.
    void Run(const std::string& lines)
    {
        auto commands = zs::platform::script::ParseScript(lines, "test");
        ASSERT_TRUE(commands) << commands.GetError().message;
        const auto status = zs::platform::script::RunScript(commands.Value(), *harness, "test");
        EXPECT_TRUE(status) << status.GetError().message;
    }
    zs::platform::Element* Find(std::string_view path) { return harness->Find(path); }
    bool Shown(std::string_view path)
    {
        zs::platform::Element* element = Find(path);
        return element != nullptr && element->ActiveInHierarchy();
    }
    std::string TextAt(std::string_view path)
    {
        zs::platform::Element* element = Find(path);
        auto* text = element != nullptr ? element->GetComponent<zs::platform::Text>() : nullptr;
        return text != nullptr ? text->Content() : "<missing " + std::string(path) + ">";
    }
    static std::string TopClass()
    {
        auto* top = GameFrame::Scenes::MySceneManager::Instance().TopScene();
        return top != nullptr ? top->ClassName() : "<none>";
    }
    static bool OnStack(std::string_view className)
    {
        for (auto* scene : GameFrame::Scenes::MySceneManager::Instance().scenes) {
            if (scene->ClassName() == className) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<zs::platform::headless::HeadlessHarness> harness;
};

}  // namespace Zelto::Sudoku::testing
