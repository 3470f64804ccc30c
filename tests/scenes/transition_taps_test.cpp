// Taps on a screen while it comes or goes: through the headless pointer and frame clock, a button
// on a screen in a transition is not reached, and is reached once the screen has settled.
#include <gtest/gtest.h>

#include "platform/headless/headless_harness.hpp"
#include "scenes/ui_handler.hpp"
#include "support/scene_fixture.hpp"
#include "tests/platform/headless/small_harness.hpp"

namespace GameFrame::Scenes::testing {
namespace {

namespace headless = zs::platform::headless;
using UIs::TriggerType;

class TransitionTapsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness = headless::MakeSmallHarness();
        ASSERT_NE(harness, nullptr);
        Base::GameWorld::Set(&harness->GetWorld());
    }
    void TearDown() override { Base::GameWorld::Set(nullptr); }

    // A screen with a large button in the middle of its Root that counts its clicks.
    BaseScene& OpenWithButton(const std::string& name, SceneEffect open)
    {
        zp::Element& e = BuildScreen<ScreenA>(harness->GetWorld(), name);
        zp::Element& button = e.GetComponent<ScreenA>()->canvas->Root->CreateChild("Button");
        button.Rect().SetSizeDelta({600, 400});
        button.AddComponent<zp::Image>();
        button.AddComponent<UIs::UIHandler>().SetTrigger(
            {{TriggerType::PointerClick, [this](const zp::PointerEvent&) { ++clicks; }}});
        return *MySceneManager::Instance().Popup<ScreenA>(e, std::move(open));
    }

    std::unique_ptr<headless::HeadlessHarness> harness;
    int clicks = 0;
};

TEST_F(TransitionTapsTest, AnOpeningScreenTakesNoTapUntilItHasSettled)
{
    BaseScene& screen = OpenWithButton("A", &SceneEffects::TopFadeInEffect);  // 0.6 s, Root barely moves
    harness->Advance(0.1F);
    ASSERT_TRUE(screen.InTransition());
    ASSERT_TRUE(harness->Tap("A/Root/Button"));
    EXPECT_TRUE(screen.InTransition()) << "the tap came within the transition";
    EXPECT_EQ(clicks, 0);

    harness->Advance(0.6F);
    ASSERT_FALSE(screen.InTransition());
    ASSERT_TRUE(harness->Tap("A/Root/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TransitionTapsTest, AClosingScreenTakesNoTap)
{
    BaseScene& screen = OpenWithButton("A", {});
    harness->Advance(0.1F);
    ASSERT_TRUE(harness->Tap("A/Root/Button"));
    ASSERT_EQ(clicks, 1) << "settled, the button answers";

    MySceneManager::Instance().Close(&screen, &SceneEffects::DownFadeOutEffect);  // 0.3 s
    ASSERT_TRUE(screen.InTransition());
    ASSERT_TRUE(harness->Tap("A/Root/Button"));
    EXPECT_TRUE(screen.InTransition()) << "the tap came within the transition";
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace GameFrame::Scenes::testing
