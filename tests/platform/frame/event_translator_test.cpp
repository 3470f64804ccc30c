// SDL events to app inputs: lifecycle signals, back key, keys, mouse and touch pointers.
#include "platform/frame/event_translator.hpp"

#include <gtest/gtest.h>

namespace zs::platform::frame {
namespace {

// Feeds hand-made SDL events to an EventTranslator and checks the app inputs that come back. Small
// builders fill in only the fields a kind of event needs, and Only unwraps the single input
// expected from it. Lifecycle events go through a table, while keys and pointers have tests of
// their own. The translator remembers pressed pointers between calls, so the order of events
// within a pointer test matters, and each test starts with a fresh translator.
SDL_Event WindowEvent(Uint8 kind)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

SDL_Event KeyDown(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// SDL_Event is a union, so motion and button events must each fill their own member. Button events
// are always for the left button.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Fails by throwing when the list is empty or holds another type, which the EXPECT_NO_THROW checks
// rely on. The reference leads into the caller's list, often a temporary, so callers copy the
// value or read a field within the same statement.
template <typename T>
const T& Only(const std::vector<AppInput>& inputs)
{
    EXPECT_EQ(inputs.size(), 1U);
    return std::get<T>(inputs.at(0));
}

struct SignalCase {
    const char* name;
    SDL_Event event;
    std::vector<LifecycleEvent> signals;
};

SDL_Event Plain(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    return e;
}

// Runs once for each row of the table below.
class SignalMapping : public testing::TestWithParam<SignalCase> {};

TEST_P(SignalMapping, GivesTheLifecycleEvents)
{
    EventTranslator t;
    std::vector<LifecycleEvent> got;
    for (const AppInput& in : t.Translate(GetParam().event)) {
        // Other kinds of input are passed over, so an empty expectation, as for Resized, means no
        // lifecycle event rather than no input at all.
        if (const auto* s = std::get_if<LifecycleEvent>(&in)) {
            got.push_back(*s);
        }
    }
    EXPECT_EQ(got, GetParam().signals);
}

// The order within a row counts: going to the background loses focus before pausing, and coming
// back resumes before focus returns.
INSTANTIATE_TEST_SUITE_P(
    Events, SignalMapping,
    testing::Values(SignalCase{"Minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {LifecycleEvent::Paused}},
                    SignalCase{"Restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), {LifecycleEvent::Resumed}},
                    SignalCase{"FocusLost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), {LifecycleEvent::FocusLost}},
                    SignalCase{"FocusGained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), {LifecycleEvent::FocusGained}},
                    SignalCase{"WindowClosed", WindowEvent(SDL_WINDOWEVENT_CLOSE), {LifecycleEvent::QuitRequested}},
                    SignalCase{"QuitOrSignal", Plain(SDL_QUIT), {LifecycleEvent::QuitRequested}},
                    SignalCase{"PhoneToBackground",
                               Plain(SDL_APP_WILLENTERBACKGROUND),
                               {LifecycleEvent::FocusLost, LifecycleEvent::Paused}},
                    SignalCase{"PhoneToForeground",
                               Plain(SDL_APP_DIDENTERFOREGROUND),
                               {LifecycleEvent::Resumed, LifecycleEvent::FocusGained}},
                    SignalCase{"Resized", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), {}}),
    [](const testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

TEST(EventTranslator, EscapeAndThePhoneBackKeyAreTheBackKeyOnceperPress)
{
    EventTranslator t;
    EXPECT_NO_THROW(Only<BackInput>(t.Translate(KeyDown(SDLK_ESCAPE))));
    EXPECT_NO_THROW(Only<BackInput>(t.Translate(KeyDown(SDLK_AC_BACK))));
    // A held key sends repeated key-downs; letting them through would go back several times for
    // one press.
    EXPECT_TRUE(t.Translate(KeyDown(SDLK_ESCAPE, KMOD_NONE, 1)).empty()) << "auto-repeat is not another back";
}

TEST(EventTranslator, OtherKeysCarryTheirMeaningAndModifiers)
{
    EventTranslator t;
    const KeyEvent z = Only<KeyEvent>(t.Translate(KeyDown(SDLK_z, KMOD_LCTRL)));
    EXPECT_EQ(z.key, Key::Z);
    EXPECT_TRUE(z.ctrl);
    EXPECT_TRUE(z.down);
    // The keypad's 7 gives the same key as the digit row.
    EXPECT_EQ(Only<KeyEvent>(t.Translate(KeyDown(SDLK_KP_7))).key, Key::Digit7);
    EXPECT_EQ(Only<KeyEvent>(t.Translate(KeyDown(SDLK_F5))).key, Key::Other);
    // A key without a meaning of its own still carries its SDL code, so it can be told from other
    // such keys.
    EXPECT_EQ(Only<KeyEvent>(t.Translate(KeyDown(SDLK_F5))).code, SDLK_F5);
}

TEST(EventTranslator, MousePressesMapIntoTheLetterboxAndPairUp)
{
    EventTranslator t;
    // The picture area is 540 wide in a window of 1000, leaving 230 on each side, so a press at x
    // 300 lands at 70.
    t.SetLetterbox(Letterbox::Fit(1000, 960, 1000, 960));  // area starts at x 230
    // No press has been seen yet, so this release has nothing to end and gives no input.
    EXPECT_TRUE(t.Translate(Mouse(SDL_MOUSEBUTTONUP, 300, 10)).empty()) << "an up without a down";
    const PointerInput down = Only<PointerInput>(t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 300, 10)));
    EXPECT_EQ(down.phase, PointerPhase::Down);
    EXPECT_EQ(down.id, 0);
    EXPECT_EQ(down.position, (Vec2{70.0F, 10.0F}));
    // The button is still held from the press above, so the motion belongs to that pointer.
    EXPECT_EQ(Only<PointerInput>(t.Translate(Mouse(SDL_MOUSEMOTION, 310, 20))).phase, PointerPhase::Move);
    EXPECT_EQ(Only<PointerInput>(t.Translate(Mouse(SDL_MOUSEBUTTONUP, 310, 20))).phase, PointerPhase::Up);
}

TEST(EventTranslator, MouseEventsMadeFromTouchesAreDropped)
{
    EventTranslator t;
    // SDL can also report a touch as a mouse event with this id. The finger event already gives a
    // pointer, so passing both on would press twice.
    EXPECT_TRUE(t.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)).empty());
    EXPECT_TRUE(t.Translate(Mouse(SDL_MOUSEMOTION, 5, 5, SDL_TOUCH_MOUSEID)).empty());
}

TEST(EventTranslator, FingersBecomePointersFromOneUp)
{
    EventTranslator t;
    // The window has exactly the picture's shape, so there are no bars, and 0.5 of 540 by 960 is
    // {270, 480}.
    t.SetLetterbox(Letterbox::Fit(540, 960, 540, 960));
    const PointerInput a = Only<PointerInput>(t.Translate(Finger(SDL_FINGERDOWN, 77, 0.5F, 0.5F)));
    const PointerInput b = Only<PointerInput>(t.Translate(Finger(SDL_FINGERDOWN, 99, 0.1F, 0.1F)));
    // Ids follow the order of touching, not SDL's finger numbers; 0 is the mouse's.
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(b.id, 2);
    EXPECT_EQ(a.position, (Vec2{270.0F, 480.0F}));
    EXPECT_EQ(Only<PointerInput>(t.Translate(Finger(SDL_FINGERUP, 77, 0.5F, 0.5F))).id, 1);
    // The finger 99 still holds id 2, so the new one takes the lowest free id.
    EXPECT_EQ(Only<PointerInput>(t.Translate(Finger(SDL_FINGERDOWN, 5, 0.2F, 0.2F))).id, 1) << "the freed id is reused";
    EXPECT_TRUE(t.Translate(Finger(SDL_FINGERMOTION, 1234, 0.2F, 0.2F)).empty()) << "an unknown finger";
}

}  // namespace
}  // namespace zs::platform::frame
