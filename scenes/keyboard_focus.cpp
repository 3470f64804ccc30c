// KeyboardFocus: which buttons a key reaches, how the keys move among them, and the ring.
#include "scenes/keyboard_focus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/view/canvas.hpp"
#include "platform/view/image.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/world.hpp"
#include "scenes/base_scene.hpp"
#include "scenes/focus_reach.hpp"
#include "scenes/focus_ring.hpp"
#include "scenes/key_focus_skip.hpp"
#include "scenes/my_scene_manager.hpp"
#include "scenes/reading_order.hpp"

namespace GameFrame::UIs {

namespace zp = zs::platform;
using Scenes::BaseScene;
using Scenes::MySceneManager;
using Scenes::SceneState;

namespace {

// The ring stands this far outside the button, in canvas units, so it never hides the label.
constexpr float kRingGap = 10;
// The ring is drawn inward from a rectangle 10 units outside the button, so the line covers 4 to
// 10 units beyond its edge.
constexpr float kRingLine = 6;
// The ring draws in a batch of its own above every screen (they sort by hundreds, a closing one at
// 10000, the house interstitial at 900): a sibling drawn later, or a mask above the button, such as
// a list's viewport or a board's frame, would otherwise cover or cut part of it.
constexpr int kRingSortingOrder = 1 << 20;

bool Contains(const std::vector<zp::Button*>& buttons, const zp::Button* b)
{
    return std::find(buttons.begin(), buttons.end(), b) != buttons.end();
}

// The area behind a panel, a tap on which dismisses it: no stop for the keyboard, whose ring would
// lie outside the window (Escape dismisses the panel).
bool CoversScreen(const zp::World& world, const zp::RectF& rect)
{
    const zp::Vec2 size = world.ScreenSize();
    return rect.x <= 0 && rect.y <= 0 && rect.Right() >= size.x && rect.Bottom() >= size.y;
}

// Adding the gap to the button's own radius keeps both curves concentric: a circle 80 units across
// gives 40 + 10 = 50, half of the ring's 100.
float RingRadius(const zp::Button& button)
{
    const zp::Image* image = button.GetComponent<zp::Image>();
    if (image != nullptr && image->Circle()) {
        const zp::RectF local = button.Rect().LocalRect();
        return std::min(local.w, local.h) * 0.5F + kRingGap;
    }
    if (image != nullptr && image->CornerRadius() > 0) {
        return image->CornerRadius() + kRingGap;
    }
    return kRingGap * 1.5F;
}

}  // namespace

KeyboardFocus::ColorSource& KeyboardFocus::RingColor()
{
    // One source is shared by every instance. It is read when a ring is attached, so a change
    // shows on the next ring, and an empty source leaves the default colour.
    static ColorSource source;
    return source;
}

void KeyboardFocus::Init()
{
    DelayBehaviour::Init();
    // Pointer activity from before this component woke is taken as already seen, so the first
    // Update does not count it as new.
    pointerSeen_ = GetWorld().PointerActivity();
}

BaseScene* KeyboardFocus::SettledTop() const
{
    if (!MySceneManager::HasInstance()) {
        return nullptr;
    }
    BaseScene* top = MySceneManager::Instance().TopScene();
    if (top == nullptr || top->IsDestroyed() || top->InTransition() ||
        (top->currentState != SceneState::Opened && top->currentState != SceneState::Showed)) {
        return nullptr;
    }
    return top;
}

// The rows are worked out afresh on each call, because scrolling, layout or a change of screen can
// alter what is reachable. No settled top screen gives no rows, which leaves the keys without
// effect.
std::vector<std::vector<zp::Button*>> KeyboardFocus::Rows() const
{
    BaseScene* top = SettledTop();
    if (top == nullptr) {
        return {};
    }
    zp::World& world = GetWorld();
    std::vector<zp::Button*> buttons;
    std::vector<zp::RectF> rects;
    for (zp::Button* b : top->GetElement().GetComponentsInChildren<zp::Button>(false)) {
        if (!b->IsDestroyed() && b->IsInteractable() && b->GetComponentInParent<KeyFocusSkip>() == nullptr &&
            (ReachedByTap(world, *b) || ScrollRevealing(world, *b) != nullptr)) {
            const zp::RectF rect = ScreenRectOf(b->GetElement());
            if (!CoversScreen(world, rect)) {
                // Both lists grow together: ReadingRows returns indices into rects, and these are
                // used below to pick from buttons.
                buttons.push_back(b);
                rects.push_back(rect);
            }
        }
    }
    std::vector<std::vector<zp::Button*>> rows;
    for (const auto& row : ReadingRows(rects)) {
        auto& out = rows.emplace_back();
        for (std::size_t i : row) {
            out.push_back(buttons[i]);
        }
    }
    return rows;
}

std::vector<zp::Button*> KeyboardFocus::Focusables() const
{
    std::vector<zp::Button*> all;
    for (const auto& row : Rows()) {
        all.insert(all.end(), row.begin(), row.end());
    }
    return all;
}

// The focus is kept as an id and looked up each time, so a button destroyed in the meantime gives
// null instead of a dangling pointer.
zp::Button* KeyboardFocus::Focused() const
{
    auto* button = dynamic_cast<zp::Button*>(GetWorld().FindComponentById(focused_));
    return button != nullptr && !button->IsDestroyed() ? button : nullptr;
}

void KeyboardFocus::Update(float deltaTime)
{
    (void)deltaTime;
    zp::World& world = GetWorld();
    if (world.PointerActivity() != pointerSeen_) {
        pointerSeen_ = world.PointerActivity();
        Hide();
    }
    // The plain top screen is compared here, not the settled one, so the old focus and ring go as
    // soon as the stack changes, even during a transition. refocus_ then waits until the new
    // screen settles, and is set only if the ring was showing.
    const BaseScene* stackTop = MySceneManager::HasInstance() ? MySceneManager::Instance().TopScene() : nullptr;
    const zp::ObjectId screen = stackTop != nullptr ? stackTop->Id() : zp::NoObject;
    if (screen != screen_) {
        screen_ = screen;
        focused_ = zp::NoObject;
        DropRing();
        refocus_ = shown_;
    }
    if (focused_ != zp::NoObject && Focused() == nullptr) {
        focused_ = zp::NoObject;
        refocus_ = shown_;
    }
    BaseScene* top = SettledTop();
    if (top == nullptr) {
        return;
    }
    // This runs before the keys are handled, so a Tab in the same frame moves on from the first
    // button to the second.
    if (refocus_) {
        // A new screen, or the focused button went away: start again from the first.
        refocus_ = false;
        const auto all = Focusables();
        FocusOn(all.empty() ? nullptr : all.front());
    }
    for (const zp::KeyEvent& event : world.KeyEvents()) {
        // A key may press a button that opens or closes a screen. The top is checked again for
        // each event, so the rest of this frame's keys do not act on a screen they were not meant
        // for.
        if (event.down && SettledTop() == top) {
            HandleKey(event, *top);
        }
    }
}

void KeyboardFocus::HandleKey(const zp::KeyEvent& event, BaseScene& top)
{
    switch (event.key) {
    case zp::Key::Tab: Step(event.shift ? -1 : 1); break;
    case zp::Key::Enter:
    case zp::Key::Space:
        // A held Enter or Space presses once, while Tab and the arrows also act on repeats and so
        // keep moving. With the ring hidden nothing is pressed, as the player could not see which
        // button it would be.
        if (shown_ && !event.repeat) {
            Press();
        }
        break;
    case zp::Key::Left:
    case zp::Key::Right:
    case zp::Key::Up:
    case zp::Key::Down:
        if (!top.ownsArrowKeys) {
            Arrow(event.key);
        }
        break;
    default: break;
    }
}

void KeyboardFocus::Step(int by)
{
    const auto all = Focusables();
    if (all.empty()) {
        return;
    }
    const auto at = std::find(all.begin(), all.end(), Focused());
    // The search also fails when the focused button still exists but can no longer be reached; the
    // focus then enters at the first button, or at the last when going backwards.
    if (at == all.end()) {
        FocusOn(by > 0 ? all.front() : all.back());
    } else if (!shown_) {
        FocusOn(*at);  // the first key after the mouse shows where the focus is before moving it
    } else {
        const auto n = static_cast<std::ptrdiff_t>(all.size());
        // Adding n keeps the left side from going negative: with 5 buttons, a step of -1 from
        // index 0 gives (0 - 1 + 5) % 5 = 4, and a step of 1 from index 4 gives 0.
        const std::ptrdiff_t next = ((at - all.begin()) + by + n) % n;
        FocusOn(all[static_cast<std::size_t>(next)]);
    }
}

void KeyboardFocus::Arrow(zp::Key key)
{
    const auto rows = Rows();
    zp::Button* current = Focused();
    std::size_t r = 0;
    while (r < rows.size() && !Contains(rows[r], current)) {
        ++r;
    }
    // Without a visible focus in the rows any arrow acts like Tab: it shows the kept focus, or
    // goes to the first button. Leaving here also keeps rows[r] below in range.
    if (r == rows.size() || !shown_) {
        Step(1);
        return;
    }
    const auto& row = rows[r];
    const auto c = static_cast<std::size_t>(std::find(row.begin(), row.end(), current) - row.begin());
    if (key == zp::Key::Left || key == zp::Key::Right) {
        // Left and Right stop at the ends of the row, unlike Tab, which wraps. The index is
        // unsigned, so 0 is tested before subtracting.
        const std::size_t to = key == zp::Key::Left ? (c == 0 ? 0 : c - 1) : std::min(c + 1, row.size() - 1);
        FocusOn(row[to]);
        return;
    }
    const bool up = key == zp::Key::Up;
    if ((up && r == 0) || (!up && r + 1 == rows.size())) {
        return;
    }
    const auto& target = rows[up ? r - 1 : r + 1];
    // Up and Down choose the button whose centre is nearest horizontally, and a tie keeps the
    // earlier one: from x = 300, centres at 100, 250 and 350 are 200, 50 and 50 away, so 250 wins.
    const float x = ScreenRectOf(current->GetElement()).Center().x;
    zp::Button* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (zp::Button* b : target) {
        const float d = std::abs(ScreenRectOf(b->GetElement()).Center().x - x);
        if (d < best) {
            best = d;
            nearest = b;
        }
    }
    FocusOn(nearest);
}

void KeyboardFocus::Press()
{
    zp::Button* button = Focused();
    // The button may have been made non-interactable since it took the focus, so this is checked
    // again at the press.
    if (button == nullptr || !button->IsInteractable()) {
        return;
    }
    // The press goes through the button's own click handler as a tap at its centre, so it takes
    // the same path as a pointer click.
    zp::PointerEvent tap;
    tap.position = ScreenRectOf(button->GetElement()).Center();
    tap.pressPosition = tap.position;
    tap.pressed = &button->GetElement();
    tap.hovered = tap.pressed;
    button->OnPointerClick(tap);
}

void KeyboardFocus::FocusOn(zp::Button* button)
{
    // Set even when there is no button to focus, so the next screen still starts with a ring on
    // its first button.
    shown_ = true;
    if (button == nullptr) {
        focused_ = zp::NoObject;
        DropRing();
        return;
    }
    // The same button with its ring in place needs no new ring or scroll. After Hide the ring is
    // gone, so the same button gets one again.
    if (button->Id() == focused_ && GetWorld().FindElement(ring_) != nullptr) {
        return;
    }
    focused_ = button->Id();
    DropRing();
    AttachRing(*button);
    if (zp::ScrollRect* scroll = ScrollHolding(*button)) {
        // The scroll margin is in window pixels, the ring in canvas units: a button 200 units wide
        // that covers 100 pixels gives 0.5, so the 16 units become 8 pixels. The lower bound of 1
        // avoids dividing by zero.
        const float pixelsPerUnit = ScreenRectOf(button->GetElement()).w / std::max(button->Rect().LocalRect().w, 1.0F);
        ScrollIntoView(GetWorld(), *scroll, *button, (kRingGap + kRingLine) * pixelsPerUnit);
    }
}

void KeyboardFocus::Hide()
{
    // focused_ is kept, so the next Tab or arrow brings the ring back where it was if that button
    // can still be reached.
    shown_ = false;
    refocus_ = false;
    DropRing();
}

void KeyboardFocus::AttachRing(zp::Button& button)
{
    // As a child of the button, the ring moves with it while a list scrolls and goes when it is
    // destroyed. The caller drops the old ring first, since ring_ remembers only one.
    zp::Element& ring = button.GetElement().CreateChild("FocusRing");
    ring.AddComponent<zp::LayoutElement>().SetIgnoreLayout(true);
    ring.Rect().SetAnchors({0, 0}, {1, 1});
    ring.Rect().SetPivot({0.5F, 0.5F});
    ring.Rect().SetAnchoredPosition({0, 0});
    // With the anchors stretched over the button, this is added to its size: 200 x 60 becomes 220
    // x 80, 10 units more on each side.
    ring.Rect().SetSizeDelta({2 * kRingGap, 2 * kRingGap});
    auto& layer = ring.AddComponent<zp::Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSortingOrder(kRingSortingOrder);
    auto& outline = ring.AddComponent<FocusRing>();
    outline.thickness = kRingLine;
    outline.radius = RingRadius(button);
    outline.SetColor(RingColor() ? RingColor()() : zp::Color{0.2F, 0.35F, 0.7F, 1});
    ring_ = ring.Id();
}

void KeyboardFocus::DropRing()
{
    // The ring may already have gone together with its button, in which case only the id is left
    // to clear.
    if (zp::Element* ring = GetWorld().FindElement(ring_)) {
        ring->Destroy();
    }
    ring_ = zp::NoObject;
}

}  // namespace GameFrame::UIs
