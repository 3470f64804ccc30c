// The back key and the button guard: transitions, popups, busy time, dropped clicks and EscButton.
#include <gtest/gtest.h>

#include <memory>

#include "content/audio/audio_helper.hpp"
#include "scenes/esc_button.hpp"
#include "scenes/re_button.hpp"
#include "support/scene_fixture.hpp"

namespace GameFrame::Scenes::testing {
namespace {

using UIs::REButton;

// A sound device whose every clip lasts `length` seconds.
class FixedLengthOutput final : public Common::SoundOutput {
public:
    explicit FixedLengthOutput(float length) : length_(length) {}
    bool SetClip(std::string_view) override { return true; }
    void SetLoop(bool) override {}
    bool Loop() const override { return false; }
    void SetVolume(float) override {}
    float Volume() const override { return 1; }
    void Play() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    float ClipLength() const override { return length_; }

private:
    float length_;
};

// Hands out clips of 0.3 s. A guarded button stays busy for the length of its click sound, so this
// number sets the waiting times in the click tests.
class FixedLengthBackend final : public Common::AudioBackend {
public:
    std::unique_ptr<Common::SoundOutput> CreateOutput() override { return std::make_unique<FixedLengthOutput>(0.3F); }
};

class BackKeyTest : public SceneFixture {
protected:
    BackKeyTest() { Common::AudioHelper::Instance().SetBackend(std::make_shared<FixedLengthBackend>()); }

    void Back()
    {
        world.HandleBack();
        Frame();
    }

    // Opens a popup that records its name when the back key reaches it. Without an opening effect
    // it is settled by the next frame; with one, it stays in transition until the effect has run.
    template <class T>
    T& Settled(const std::string& name, SceneEffect open = {})
    {
        T& scene = Popup<T>(name, std::move(open));
        scene.OnEscClick = [this, name] { pressed.push_back(name); };
        return scene;
    }

    // A guarded button on a screen's Root, started.
    REButton& ButtonOn(BaseScene& scene, bool withEscButton)
    {
        zp::Element& e = scene.canvas->Root->CreateChild("Button");
        e.AddComponent<zp::Image>();
        REButton& button = e.AddComponent<REButton>();
        if (withEscButton) {
            // Acts on the button of its own element, so the REButton is put there first.
            e.AddComponent<ESC::EscButton>();
        }
        button.ResetListener([this] { ++clicks; });
        Frame();
        return button;
    }

    std::vector<std::string> pressed;
    int clicks = 0;
};

TEST_F(BackKeyTest, TheBackKeyDuringATransitionDoesNothingEvenWithAScreenBelowThatWouldReact)
{
    Settled<ScreenA>("A");
    Frame();
    Settled<ScreenB>("B", &SceneEffects::DownFadeInEffect);
    Back();
    EXPECT_TRUE(pressed.empty());
    // Long enough for B's opening effect to end; the same key press then reaches B and not A.
    Frames(0.4F);
    Back();
    EXPECT_EQ(pressed, (std::vector<std::string>{"B"}));
}

TEST_F(BackKeyTest, WithAPopupOpenOnlyThePopupIsAskedAndAnUnsettledPopupAnswersNothing)
{
    Settled<ScreenA>("A");
    auto& popup = Settled<ScreenB>("B");
    Frame();
    Back();
    EXPECT_EQ(pressed, (std::vector<std::string>{"B"}));

    pressed.clear();
    popup.SetSceneState(SceneState::Hided);
    Back();
    popup.SetSceneState(SceneState::Showed);
    // Settled again but with no handler: the press ends here and does not fall through to A.
    popup.OnEscClick = nullptr;
    Back();
    EXPECT_TRUE(pressed.empty());
}

TEST_F(BackKeyTest, BusyTimeDrainsToExactlyZero)
{
    Frame();
    Buttons().AddBusyTime(0.1F);
    EXPECT_TRUE(Buttons().IsBusying());
    // One step longer than the busy time: 0.1 - 0.25 would be -0.15, so the drain has to stop at
    // zero.
    world.Step(0.25F, 0.25F);
    EXPECT_EQ(Buttons().busy_time, 0.0F);
    EXPECT_FALSE(Buttons().IsBusying());
    EXPECT_EQ(UIs::DrainBusyTime(0.3F, 0.1F), 0.3F - 0.1F);
}

TEST_F(BackKeyTest, AGuardedClickArrivesAfterTheSoundAndASecondOneMeanwhileIsDropped)
{
    auto& screen = Settled<ScreenA>("A");
    REButton& button = ButtonOn(screen, false);
    button.OnPointerClick({});
    EXPECT_NEAR(Buttons().busy_time, 0.3F, 1e-6F);
    button.OnPointerClick({});
    // At 0.2 s the 0.3 s sound still runs and the click waits; at 0.4 s it has arrived once, since
    // the second click came while busy.
    Frames(0.2F);
    EXPECT_EQ(clicks, 0);
    Frames(0.2F);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BackKeyTest, ASilentButtonReactsAtOnceButNotWhileBusy)
{
    auto& screen = Settled<ScreenA>("A");
    REButton& button = ButtonOn(screen, false);
    // Without a sound there is nothing to wait for, so the listener runs inside OnPointerClick().
    button.had_voice = false;
    button.OnPointerClick({});
    EXPECT_EQ(clicks, 1);
    // The busy flag blocks both ways of pressing, the pointer and Submit().
    Buttons().SetBusy(true);
    button.OnPointerClick({});
    button.Submit();
    EXPECT_EQ(clicks, 1);
    Buttons().SetBusy(false);
    button.Submit();
    EXPECT_EQ(clicks, 2);
}

TEST_F(BackKeyTest, AnEscButtonMakesTheBackKeyPressItsButtonWithoutSoundOrBusyTime)
{
    // Popup() and not Settled(), which would put its own handler in OnEscClick, the place
    // EscButton fills.
    auto& screen = Popup<ScreenA>("A");
    ButtonOn(screen, true);
    Frame();
    Back();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Buttons().IsBusying());
    Buttons().AddBusyTime(1.0F);
    Back();
    EXPECT_EQ(clicks, 1);
}

TEST_F(BackKeyTest, AnEscButtonWithoutAButtonOrOutsideAScreenDoesNothing)
{
    auto& screen = Popup<ScreenA>("A");
    zp::Element& bare = screen.canvas->Root->CreateChild("Bare");
    bare.AddComponent<ESC::EscButton>();
    EXPECT_FALSE(screen.OnEscClick);

    // Has a button but no screen above it, while Bare has a screen but no button: either lack
    // leaves OnEscClick empty.
    zp::Element& loose = world.CreateElement("Loose");
    loose.AddComponent<REButton>();
    loose.AddComponent<ESC::EscButton>();
    Frame();
    Back();
    EXPECT_FALSE(screen.OnEscClick);
}

TEST_F(BackKeyTest, RegistrationsAreAskedNewestFirstAndRemovedByName)
{
    std::vector<int> calls;
    Frame();
    Esc().AddEscAction("First", [&] { calls.push_back(1); });
    Esc().AddEscAction("Second", [&] { calls.push_back(2); });
    // The newest entry has no action and is passed over, so the first press reaches Second and
    // stops there; if it went on to First, calls would be 2, 1, 1.
    Esc().AddEscAction("Unset", nullptr);
    Back();
    Esc().RemoveEscAction("Second");
    Esc().RemoveEscAction("Missing");
    Back();
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
    // Busy marks under one name are counted: two were added and one removed, so one is left.
    Esc().AddBusy("X");
    Esc().AddBusy("X");
    Esc().RemoveBusy("X");
    EXPECT_TRUE(Esc().ISBusy());
}

}  // namespace
}  // namespace GameFrame::Scenes::testing
