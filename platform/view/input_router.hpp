// Routes queued pointer and key events into the element tree (the rules are in input.hpp).
#pragma once

#include <map>
#include <vector>

#include "platform/view/input.hpp"
#include "platform/view/object_id.hpp"

namespace zs::platform {

class World;
class Element;

class InputRouter {
public:
    explicit InputRouter(World& world) : world_(world) {}
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    void QueueDown(int id, Vec2 position) { Queue(Kind::Down, id, position); }
    void QueueMove(int id, Vec2 position) { Queue(Kind::Move, id, position); }
    void QueueUp(int id, Vec2 position) { Queue(Kind::Up, id, position); }
    void QueueCancel(int id) { Queue(Kind::Cancel, id, {}); }
    void QueueScroll(Vec2 position, Vec2 scroll) { queue_.push_back({Kind::Scroll, 0, position, {}, scroll}); }
    void QueueKey(const KeyEvent& key);
    // Routes everything queued, in order.
    void Dispatch();
    // Ends every press at once (no clicks), e.g. when the application pauses.
    void CancelAll();
    // The topmost raycast target at a window pixel.
    Element* Raycast(Vec2 screen) const;

    float dragThreshold = 10;
    bool multiTouch = true;
    bool hoverWithoutPress = false;
    bool enabled = true;
    std::size_t PressedCount() const;

private:
    enum class Kind { Down, Move, Up, Cancel, Key, Scroll };
    struct Queued {
        Kind kind;
        int id;
        Vec2 position;
        KeyEvent key;
        Vec2 scroll{};
    };
    struct Pointer {
        bool down = false;
        Vec2 pressPosition{};
        Vec2 last{};
        std::vector<ObjectId> hovered;  // the hit element and its ancestors, deepest first
        ObjectId pressed = NoObject;    // receives up (and click)
        ObjectId clickTarget = NoObject;
        ObjectId dragTarget = NoObject;
        bool dragging = false;
        bool firstDrag = false;
        bool eligibleForClick = false;
    };

    void Queue(Kind kind, int id, Vec2 position) { queue_.push_back({kind, id, position, {}}); }
    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position, bool cancelled);
    void Scroll(Vec2 position, Vec2 scroll);
    void UpdateHover(Pointer& p, Element* hit, const PointerEvent& base);
    PointerEvent EventFor(int id, const Pointer& p, Vec2 position, Vec2 delta) const;
    bool Accepts(int id, bool isDown);

    World& world_;
    std::vector<Queued> queue_;
    std::map<int, Pointer> pointers_;
    int owner_ = 0;  // the one pointer followed in single-touch mode
    bool ownerSet_ = false;
};

}  // namespace zs::platform
