// The touch ripple and the spinner, and their template registration.
#include <gtest/gtest.h>

#include "diagnostics/app_ui_selectable.hpp"
#include "diagnostics/automatic_rotation.hpp"
#include "diagnostics/diagnostics_components.hpp"
#include "diagnostics/ui_force_render_rate.hpp"
#include "platform/view/image.hpp"
#include "platform/view/mask.hpp"
#include "platform/view/world.hpp"

namespace GameFrame::UIs {
namespace {

using zs::platform::Element;

// Sends hand-made pointer events to the ripple component, steps time, and reads the children,
// images and masks it adds to the button. A press adds a circle and, where the button has no mask,
// a mask; a release starts the fade of one circle, and the World's steps carry growth and fade on.
// Two shorter tests after it cover the spinner's turning and the creation of components by name.
class RippleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        button.Rect().SetSizeDelta({200, 80});
        // A step of zero length lets the component start without any time passing.
        world.Step(0.0F, 0.0F);
    }

    void Seconds(float seconds)
    {
        // The small margin keeps rounding from adding a step: 0.3 seconds gives six steps of 0.05.
        for (float t = 0; t < seconds - 1e-4F; t += 0.05F) {
            world.Step(0.05F, 0.05F);
        }
    }

    Element* Ripple(std::size_t index) { return index < button.ChildCount() ? button.Child(index) : nullptr; }

    zs::platform::PointerEvent At(zs::platform::Vec2 position)
    {
        zs::platform::PointerEvent event;
        event.position = position;
        return event;
    }

    zs::platform::World world;
    Element& button = world.CreateElement("Button");
    AppUISelectable& ripple = button.AddComponent<AppUISelectable>();
};

TEST_F(RippleTest, APressGrowsAGreyCircleClippedToTheElement)
{
    // The event carries a screen position, so the circle has to convert it back to {30, 10} inside
    // the button.
    ripple.OnPointerDown(At(button.Rect().LocalToScreen({30, 10})));
    ASSERT_EQ(button.ChildCount(), 1u);
    Element& circle = *Ripple(0);
    EXPECT_EQ(circle.Name(), "GrayImage");
    EXPECT_FLOAT_EQ(circle.Rect().SizeDelta().x, 500);
    EXPECT_FLOAT_EQ(circle.Rect().SizeDelta().y, 500);
    EXPECT_FLOAT_EQ(circle.Rect().LocalScale().x, 0.1F);
    EXPECT_NEAR(circle.Rect().LocalPosition().x, 30, 1e-3);
    EXPECT_NEAR(circle.Rect().LocalPosition().y, 10, 1e-3);
    auto* image = circle.GetComponent<zs::platform::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Sprite(), "image_circle.png");
    // A circle that took raycasts would lie over the button and catch its presses.
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.1F);
    EXPECT_NE(button.GetComponent<zs::platform::RectMask>(), nullptr);

    Seconds(1.05F);
    EXPECT_FLOAT_EQ(circle.Rect().LocalScale().x, 1.0F);
    EXPECT_EQ(ripple.RippleCount(), 1);
}

TEST_F(RippleTest, AQuickTapJumpsToFullSizeWhileItFadesThenEverythingGoes)
{
    ripple.OnPointerDown(At({10, 10}));
    Seconds(0.3F);
    Element& circle = *Ripple(0);
    EXPECT_LT(circle.Rect().LocalScale().x, 1.0F);
    ripple.OnPointerUp(At({10, 10}));
    // Released at 0.3 seconds while still small, the circle must reach full size within the next
    // 0.2 and be gone 0.25 later.
    Seconds(0.2F);
    EXPECT_NEAR(circle.Rect().LocalScale().x, 1.0F, 1e-3);
    Seconds(0.25F);
    EXPECT_EQ(ripple.RippleCount(), 0);
    EXPECT_EQ(button.ChildCount(), 0u);
    EXPECT_EQ(button.GetComponent<zs::platform::RectMask>(), nullptr) << "the added mask goes with the last ripple";
}

TEST_F(RippleTest, TheReleaseFadesTheOlderOfTwoRipples)
{
    ripple.OnPointerDown(At({10, 10}));
    ripple.OnPointerDown(At({20, 20}));
    // Both pointers are taken before the fade. The older element is gone by the end, so its
    // pointer is only compared, never followed.
    Element* older = Ripple(0);
    Element* newer = Ripple(1);
    ripple.OnPointerUp(At({10, 10}));
    Seconds(0.5F);
    EXPECT_EQ(ripple.RippleCount(), 1);
    ASSERT_EQ(button.ChildCount(), 1u);
    EXPECT_EQ(Ripple(0), newer);
    EXPECT_NE(Ripple(0), older);
    EXPECT_NE(button.GetComponent<zs::platform::RectMask>(), nullptr);
}

TEST_F(RippleTest, AMaskTheElementAlreadyHadStays)
{
    // This mask already clips, so no second one is added, and the cleanup after the last ripple
    // must leave it alone.
    button.AddComponent<zs::platform::Mask>();
    ripple.OnPointerDown(At({10, 10}));
    EXPECT_EQ(button.GetComponent<zs::platform::RectMask>(), nullptr);
    ripple.OnPointerUp(At({10, 10}));
    Seconds(0.5F);
    EXPECT_NE(button.GetComponent<zs::platform::Mask>(), nullptr);
}

TEST(SpinnerTest, TurnsClockwiseAtFiftyDegreesPerSecondByDefault)
{
    zs::platform::World world;
    Element& element = world.CreateElement("Spinner");
    element.AddComponent<AutomaticRotation>();
    world.Step(0.0F, 0.0F);
    // Ten steps of 0.1 seconds at fifty degrees a second make 50; clockwise counts as negative.
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1F, 0.1F);
    }
    EXPECT_NEAR(element.Rect().Rotation(), -50.0F, 1e-3);
}

TEST(DiagnosticsRegistryTest, TemplatesCanNameEveryKind)
{
    zs::platform::World world;
    RegisterDiagnosticsComponents(world.Registry());
    for (const char* name : {"UIForceRenderRate", "AppUISelectable", "AutomaticRotation"}) {
        const auto* kind = world.Registry().Find(name);
        ASSERT_NE(kind, nullptr) << name;
        EXPECT_NE(kind->make(), nullptr) << name;
    }
    // Shows that the name leads to the right type, not just to some component. The made object is
    // a temporary that lives until the end of this statement, long enough for the cast.
    EXPECT_NE(dynamic_cast<UIForceRenderRate*>(world.Registry().Find("UIForceRenderRate")->make().get()), nullptr);
}

}  // namespace
}  // namespace GameFrame::UIs
