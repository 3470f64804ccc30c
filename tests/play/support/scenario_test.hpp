// The fixture of the play screen's headless scenario runners: a harness wired to the shipped
// bundles, the text of a script of tests/scenarios/ with its placeholders filled, running that
// text, and the themes every script runs in with the test names they give.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_harness.hpp"
#include "platform/script/script.hpp"
#include "records/format/record_lookup.hpp"
#include "records/root/game_data.hpp"
#include "tests/play/support/play_bed.hpp"

namespace Zelto::Sudoku::testing {

struct ScriptTheme {
    Theme theme;
    const char* name;
};

inline constexpr ScriptTheme kScriptThemes[] = {
    {Theme::Normal, "normal"}, {Theme::Yellow, "yellow"}, {Theme::Night, "night"}};

// `text` with every `from` replaced by `to`.
inline std::string Substituted(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A test name of `script` in `theme`: gtest takes only letters, digits and underscores.
inline std::string ScriptTestName(const char* script, const char* theme)
{
    std::string name = std::string(script) + "_" + theme;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// One scenario of a runner's table in one theme, every such pair, and their test names.
template <typename Scenario>
struct ThemedScenario {
    const Scenario* scenario;
    Theme theme;
    const char* theme_name;
};

template <typename Scenario, std::size_t N>
std::vector<ThemedScenario<Scenario>> InEveryTheme(const Scenario (&table)[N])
{
    std::vector<ThemedScenario<Scenario>> runs;
    for (const Scenario& s : table) {
        for (const auto& [theme, name] : kScriptThemes) {
            runs.push_back({&s, theme, name});
        }
    }
    return runs;
}

struct ThemedScenarioName {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return ScriptTestName(info.param.scenario->script, info.param.theme_name);
    }
};

template <typename Run>
class ScenarioTest : public ::testing::TestWithParam<Run> {
protected:
    void SetUp() override
    {
        auto made = zs::platform::headless::HeadlessHarness::Create();
        ASSERT_TRUE(made) << made.GetError().message;
        harness_ = std::move(made).Value();
        std::string why;
        ASSERT_TRUE(PlayBed::Wire(harness_->GetWorld(), &why)) << why;
        harness_->SetRecordReader(
            [](std::string_view path) { return RecordValueAt(RecordToJson(GameData::Instance()), path); });
        std::filesystem::create_directories(std::filesystem::path(ZS_BINARY_DIR) / "screens");
    }

    void TearDown() override { GameFrame::Base::GameWorld::Set(nullptr); }

    // The script `script` of tests/scenarios/ with "{theme}" replaced by `theme`.
    static std::string ScriptText(const char* script, const char* theme)
    {
        std::ifstream in(ScriptFile(script));
        std::stringstream read;
        read << in.rdbuf();
        return Substituted(read.str(), "{theme}", theme);
    }

    // Parses `text` as the script `script` and runs it on the harness; the screenshots it takes
    // land in <build>/screens/.
    void RunScript(const char* script, const std::string& text)
    {
        namespace zps = zs::platform::script;
        const std::string name = ScriptFile(script).filename().string();
        auto commands = zps::ParseScript(text, name);
        ASSERT_TRUE(commands) << commands.GetError().message;
        const auto status = zps::RunScript(commands.Value(), *harness_, name);
        EXPECT_TRUE(status) << status.GetError().message;
    }

private:
    static std::filesystem::path ScriptFile(const char* script)
    {
        return std::filesystem::path(ZS_SOURCE_DIR) / "tests/scenarios" / script;
    }

    std::unique_ptr<zs::platform::headless::HeadlessHarness> harness_;
};

}  // namespace Zelto::Sudoku::testing
