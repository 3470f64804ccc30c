// The headless scenarios of the house ad network: each script of tests/scenarios/ads_*.script runs in
// each theme over a new game served by the house network; its screenshots land in <build>/screens/.
#include <gtest/gtest.h>

#include "core/services_seam.hpp"
#include "scenes/my_scene_manager.hpp"
#include "screens/house/house_ads.hpp"
#include "services/ads/google_ad_helper.hpp"
#include "services/ads/show_ad_timer.hpp"
#include "tests/play/ends/ends_bed.hpp"
#include "tests/play/support/scenario_test.hpp"

namespace Zelto::Sudoku::testing {
namespace {

using GameFrame::Common::GoogleAdHelper;

// Pairs each ad script with each theme and plays every pair as its own parameterised test. The
// body chooses the network and installs the readiness hook before it registers the helper and
// opens a game, and only then fills the script's placeholders, which need the dealt puzzle. The
// network, hooks, banner handler and timer are reached through static calls and outlive a test, so
// TearDown resets them before the next pair starts.
struct AdRun {
    const char* script;
    Theme theme;
    const char* theme_name;
};

std::vector<AdRun> Runs()
{
    std::vector<AdRun> runs;
    for (const char* script : {"ads_banner.script", "ads_hint_tip_break.script", "ads_second_chance.script"}) {
        for (const ScriptTheme& theme : kScriptThemes) {
            runs.push_back({script, theme.theme, theme.name});
        }
    }
    return runs;
}

class AdScenarios : public ScenarioTest<AdRun> {
protected:
    void TearDown() override
    {
        GoogleAdHelper::UseNetwork(nullptr);
        GameFrame::Common::ServicesSeam::Install({});
        GameFrame::Scenes::MySceneManager::SetBannerHandler({});
        GameFrame::Common::ShowAdTimer::Forget();
        ScenarioTest<AdRun>::TearDown();
    }
};

TEST_P(AdScenarios, RunsToItsChecks)
{
    const AdRun& run = GetParam();
    UseAdNetwork(AdNetworkChoice::House, {0.2F, false});
    GameFrame::Common::PendingServiceHooks hooks;
    // Asks the helper on every call instead of storing one answer, so a video that becomes ready
    // while the script runs is noticed.
    hooks.rewardedVideoReady = [] { return GoogleAdHelper::Instance().IsVideoReady(); };
    GameFrame::Common::ServicesSeam::Install(std::move(hooks));
    GoogleAdHelper::Instance().Register();
    ASSERT_NE(PlayBed::OpenNewGame(SudoDifficulty::Normal, {run.theme, FontType::Normal}), nullptr);
    std::string text = ScriptText(run.script, run.theme_name);
    const PlayData& play = PlayData::Instance();
    // Must follow OpenNewGame, because the wrong numbers depend on the selected gap's answer. On a
    // board of side 9 with answer 8 they are 9, 1 and 2.
    for (int k = 1; k <= 3; ++k) {
        text = Substituted(text, "{wrong" + std::to_string(k) + "}", std::to_string(EndsBed::Wrong(play, k)));
    }
    RunScript(run.script, "wait 1.5\n" + text);
}

INSTANTIATE_TEST_SUITE_P(Scripts, AdScenarios, ::testing::ValuesIn(Runs()),
                         [](const ::testing::TestParamInfo<AdRun>& info) {
                             return ScriptTestName(info.param.script, info.param.theme_name);
                         });

}  // namespace
}  // namespace Zelto::Sudoku::testing
