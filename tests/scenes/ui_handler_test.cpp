// UIHandler through the view's pointer routing: taps, the 20-pixel drag threshold and the resume rule.
#include <gtest/gtest.h>

#include "core/game_world.hpp"
#include "platform/view/button.hpp"
#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/world.hpp"
#include "scenes/ui_handler.hpp"

namespace GameFrame::UIs {
namespace {

namespace zp = zs::platform;

// Feeds pointer presses, moves and releases into a World and records what UIHandler relays from
// them. The fixture builds a canvas with one stretched area, registers a trigger for each of four
// event kinds, and has them append to a shared list. Down, Move and Up each pass on one event for
// pointer 0 and then step a frame, so a test reads as a gesture followed by the expected list of
// kinds.
struct Seen {
    std::string kind;
    zp::Vec2 delta;
};

class UIHandlerTest : public ::testing::Test {
protected:
    UIHandlerTest()
    {
        Base::GameWorld::Set(&world);
        zp::Element& canvas = world.CreateElement("Canvas");
        canvas.AddComponent<zp::Canvas>();
        canvas.AddComponent<zp::GraphicRaycaster>();
        zp::Element& area = canvas.CreateChild("Area");
        area.Rect().SetAnchors({0, 0}, {1, 1});
        area.Rect().SetOffsets({0, 0}, {0, 0});
        area.AddComponent<zp::Image>();
        handler = &area.AddComponent<UIHandler>();
        auto note = [this](std::string kind) {
            // kind is captured by value because the returned handler outlives the call to note; a
            // reference to the parameter would dangle.
            return [this, kind](const zp::PointerEvent& e) { seen.push_back({kind, e.delta}); };
        };
        handler->SetTrigger({{TriggerType::PointerClick, note("click")},
                             {TriggerType::BeginDrag, note("begin")},
                             {TriggerType::Drag, note("drag")},
                             {TriggerType::EndDrag, note("end")}});
        Frame();
    }
    ~UIHandlerTest() override { Base::GameWorld::Set(nullptr); }

    void Frame() { world.Step(1.0F / 60.0F, 1.0F / 60.0F); }
    void Down(zp::Vec2 p)
    {
        world.HandlePointerDown(0, p);
        Frame();
    }
    void Move(zp::Vec2 p)
    {
        world.HandlePointerMove(0, p);
        Frame();
    }
    void Up(zp::Vec2 p)
    {
        world.HandlePointerUp(0, p);
        Frame();
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> out;
        for (const auto& s : seen) {
            out.push_back(s.kind);
        }
        return out;
    }

    zp::World world;
    UIHandler* handler = nullptr;
    std::vector<Seen> seen;
    const zp::Vec2 start{540, 960};
};

TEST_F(UIHandlerTest, APressThatMovesFifteenPixelsIsOneClick)
{
    Down(start);
    // 15 pixels stay under the 20-pixel threshold, so the release still counts as a click.
    Move({555, 960});
    Up({555, 960});
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"click"}));
}

TEST_F(UIHandlerTest, ThirtyPixelsInThreeStepsBeginOneDragCarryingTheWholeMovement)
{
    Down(start);
    Move({550, 960});
    Move({560, 960});
    // The pointer is now exactly 20 pixels from the start and nothing was sent: the threshold must
    // be passed, not just reached.
    EXPECT_TRUE(seen.empty());
    Move({570, 960});
    ASSERT_EQ(Kinds(), (std::vector<std::string>{"begin"}));
    // 570 - 540 = 30: the begin event carries the movement held back so far, not just the last
    // step of 10.
    EXPECT_FLOAT_EQ(seen[0].delta.x, 30.0F);
    Up({570, 960});
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"begin", "end"}));
}

TEST_F(UIHandlerTest, AfterADragTheNextTapIsAClickAgain)
{
    Down(start);
    Move({600, 960});
    Up({600, 960});
    // Empties the test's record but not the handler, so the click below shows that the handler
    // itself left its drag state on release.
    seen.clear();
    Down(start);
    Up(start);
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"click"}));
}

TEST_F(UIHandlerTest, ReturningFromAPauseEndsADragUnderWay)
{
    Down(start);
    Move({600, 960});
    world.NotifyPause(true);
    world.NotifyPause(false);
    // No release was sent and no frame stepped, so the end event comes from the resume
    // notification itself, which also drops the stored pointer event.
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(handler->pointer_event_data.has_value());
}

TEST_F(UIHandlerTest, RemovingTriggersSilencesTheRelay)
{
    handler->RemoveTriggers();
    Down(start);
    Up(start);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace GameFrame::UIs
