// UIForceRenderRate: the ring average and the label it writes at a steady frame rate.
#include "diagnostics/ui_force_render_rate.hpp"

#include <gtest/gtest.h>

#include "platform/view/world.hpp"

namespace GameFrame::UIs {
namespace {

// Pins down how frame times become a rate text: first the running average alone, then the label in
// a world stepped at a steady sixtieth of a second, then the formatting with two unequal times.
// GetAverage keeps its ring in the caller's vector, position and sum, so the calls of the first
// test build on one another and can't be reordered.
TEST(RenderRateAverageTest, WaitsForAFullRingThenAveragesTheLastValues)
{
    std::vector<float> values;
    int pos = 0;
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(UIForceRenderRate::GetAverage(values, pos, sum, 1.0F, 4), -1);
    }
    EXPECT_FLOAT_EQ(UIForceRenderRate::GetAverage(values, pos, sum, 5.0F, 4), 2.0F);  // 5 1 1 1
    EXPECT_FLOAT_EQ(UIForceRenderRate::GetAverage(values, pos, sum, 5.0F, 4), 3.0F);  // 5 5 1 1
    // One 5 stays beside the new 3: 8 / 2 = 4.
    EXPECT_FLOAT_EQ(UIForceRenderRate::GetAverage(values, pos, sum, 3.0F, 2), 4.0F) << "a lowered size drops values";
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(sum, 8.0F);
    // Two kept values and this one make three, but the call that fills the ring still answers -1.
    EXPECT_EQ(UIForceRenderRate::GetAverage(values, pos, sum, 2.0F, 3), -1) << "a raised size fills up again";
    EXPECT_FLOAT_EQ(UIForceRenderRate::GetAverage(values, pos, sum, 2.0F, 1), 2.0F);
}

TEST(RenderRateLabelTest, KeepsItsTextForFiftyFramesThenShowsTheRates)
{
    zs::platform::World world;
    auto& label = world.CreateElement("Fps").AddComponent<UIForceRenderRate>();
    label.SetText("template text");
    const float frame = 1.0F / 60.0F;
    // The change is pinned to a span, not to a frame: after 51 steps the old text stands, after 54
    // the rates show.
    for (int i = 0; i < 51; ++i) {
        world.Step(frame, frame);
        ASSERT_EQ(label.Content(), "template text") << "frame " << i + 1;
    }
    for (int i = 0; i < 3; ++i) {
        world.Step(frame, frame);
    }
    EXPECT_EQ(label.Content(), "Render FPS: 60.0 (16.7ms)\nGame FPS: 60.0 (16.7ms)");
}

TEST(RenderRateLabelTest, FormatsBothRates)
{
    EXPECT_EQ(UIForceRenderRate::FormatRates(0.02F, 0.04F), "Render FPS: 50.0 (20.0ms)\nGame FPS: 25.0 (40.0ms)");
}

}  // namespace
}  // namespace GameFrame::UIs
