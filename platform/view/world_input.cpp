// World: the backend's input entry points, queued for the next Step.
#include "platform/view/input_router.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

void World::HandlePointerDown(int pointerId, Vec2 position)
{
    // Counted at hand-in, whatever the router later does with the event, so PointerActivity
    // changes even while SetInputEnabled(false) is in force.
    ++pointerActivity_;
    input_->QueueDown(pointerId, position);
}

void World::HandlePointerMove(int pointerId, Vec2 position)
{
    ++pointerActivity_;
    input_->QueueMove(pointerId, position);
}

void World::HandlePointerUp(int pointerId, Vec2 position)
{
    ++pointerActivity_;
    input_->QueueUp(pointerId, position);
}

// Leaves pointerActivity_ alone: a cancel ends a press but does not show that the mouse or a
// finger is in use.
void World::HandlePointerCancel(int pointerId) { input_->QueueCancel(pointerId); }

void World::HandleKey(const KeyEvent& event) { input_->QueueKey(event); }

void World::HandleScroll(Vec2 position, Vec2 scroll)
{
    ++pointerActivity_;
    input_->QueueScroll(position, scroll);
}

void World::HandleBack()
{
    // Back travels the same queue as HandleKey's events, so it keeps its order among them. Fields
    // other than key stay at KeyEvent's defaults.
    KeyEvent back;
    back.key = Key::Back;
    input_->QueueKey(back);
}

// A negative threshold becomes 0 (-5 gives 0), and so does NaN, because its comparison is false.
void World::SetDragThreshold(float pixels) { input_->dragThreshold = pixels >= 0 ? pixels : 0; }

float World::DragThreshold() const { return input_->dragThreshold; }

void World::SetMultiTouch(bool enabled) { input_->multiTouch = enabled; }

bool World::MultiTouch() const { return input_->multiTouch; }

void World::SetHoverWithoutPress(bool enabled) { input_->hoverWithoutPress = enabled; }

void World::SetInputEnabled(bool enabled) { input_->enabled = enabled; }

bool World::KeyPressed(Key key) const
{
    // Releases are skipped, yet a key pressed and released within one frame still counts through
    // its down event.
    for (const KeyEvent& k : keys_) {
        if (k.key == key && k.down) {
            return true;
        }
    }
    return false;
}

std::size_t World::PointerCount() const { return input_->PressedCount(); }

Element* World::Raycast(Vec2 screen) const { return input_->Raycast(screen); }

}  // namespace zs::platform
