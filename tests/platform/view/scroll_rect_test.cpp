// ScrollRect: normalized position, dragging, velocity and coasting, springing back at the ends.
#include "view_fixture.hpp"

namespace zs::platform::testing {
namespace {

// A 400 x 400 viewport at the canvas centre with a 1200-wide content row (three pages).
class Scrolling : public ViewTest {
protected:
    // Content hangs from the viewport's left edge by its own left edge, so anchored x is 0 at the
    // first page and 400 - 1200 = -800 at the last. The listener is added before the first Frame,
    // so a change reported there would show in the count.
    Scrolling()
    {
        Element& area = Box("Pager", {400, 400});
        area.AddComponent<Image>();
        scroll = &area.AddComponent<ScrollRect>();
        scroll->SetVertical(false);
        Element& viewport = world.CreateElement("Viewport", &area);
        viewport.Rect().SetAnchors({0, 0}, {1, 1});
        viewport.Rect().SetSizeDelta({0, 0});
        content = &world.CreateElement("Content", &viewport);
        content->Rect().SetAnchors({0, 0.5F}, {0, 0.5F});
        content->Rect().SetPivot({0, 0.5F});
        content->Rect().SetSizeDelta({1200, 400});
        scroll->OnValueChanged().Add([this](Vec2 p) { changes.push_back(p.x); });
        Frame();
    }
    // Takes window pixels; the viewport spans 340 to 740 across, and a drag must start inside it.
    // One frame runs per step because velocity depends on movement per frame: 200 pixels in 4
    // steps are 50 a frame.
    void Drag(float fromX, float toX, int steps)
    {
        world.HandlePointerDown(0, {fromX, 960});
        Frame();
        for (int i = 1; i <= steps; ++i) {
            world.HandlePointerMove(0,
                                    {fromX + (toX - fromX) * static_cast<float>(i) / static_cast<float>(steps), 960});
            Frame();
        }
        world.HandlePointerUp(0, {toX, 960});
        Frame();
    }
    ScrollRect* scroll = nullptr;
    Element* content = nullptr;
    std::vector<float> changes;
};

TEST_F(Scrolling, NormalizedPositionMapsTheEndsToZeroAndOne)
{
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
    // The position is a share of the 800 units of range, so 1 puts the content at -800.
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().x, -800);
    scroll->SetHorizontalNormalizedPosition(0.5F);
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.5F);
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(Scrolling, DraggingMovesTheContentAndCoastsAfterAFling)
{
    content->Rect().SetSizeDelta({4000, 400});  // room to coast: 3600 units of range
    Drag(700, 500, 4);                          // 200 pixels to the left in four frames
    const float released = scroll->HorizontalNormalizedPosition();
    EXPECT_GE(released, 200.0F / 3600);  // the release frame already coasts a little
    EXPECT_LT(released, 300.0F / 3600);
    EXPECT_LT(scroll->Velocity().x, -1000);  // 50 px per frame is 3000 px/s
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), released);
    const float speed = std::abs(scroll->Velocity().x);
    // The content must still be coasting after the 30 frames, as a speed of 0 could not get any
    // smaller.
    Frame();
    EXPECT_LT(std::abs(scroll->Velocity().x), speed);
}

TEST_F(Scrolling, StopMovementEndsCoasting)
{
    // Starting in the middle at -400, the drag ends near -600, away from both ends. No spring acts
    // there, so only coasting could move the content afterwards.
    scroll->SetHorizontalNormalizedPosition(0.5F);
    Drag(700, 500, 4);
    scroll->StopMovement();
    const float at = scroll->HorizontalNormalizedPosition();
    Frame();
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), at);
}

TEST_F(Scrolling, ElasticEndsGiveLessThanTheDragAndSpringBack)
{
    // Without inertia, the way back after the release can only come from the spring. While the
    // pointer is held, the content follows by less than the 200 pixels dragged.
    scroll->SetInertia(false);
    world.HandlePointerDown(0, {500, 960});
    world.HandlePointerMove(0, {700, 960});  // 200 pixels past the left end
    Frame();
    EXPECT_GT(content->Rect().AnchoredPosition().x, 0);
    EXPECT_LT(content->Rect().AnchoredPosition().x, 200);
    world.HandlePointerUp(0, {700, 960});
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(content->Rect().AnchoredPosition().x, 0, 0.5F);
}

TEST_F(Scrolling, ClampedMovementStopsAtTheEnds)
{
    scroll->SetMovement(MovementType::Clamped);
    // The drag pulls 400 pixels past the left end. Inertia is still on, so the release must not
    // carry the content beyond 0 either.
    Drag(500, 900, 2);
    EXPECT_FLOAT_EQ(content->Rect().AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace zs::platform::testing
