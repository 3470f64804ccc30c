// Pointer routing: hit-testing, handler lookup up the hierarchy, press/click/drag bookkeeping.
#include "platform/view/input_router.hpp"

#include <algorithm>

#include "platform/view/canvas_walk.hpp"
#include "platform/view/graphic.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

namespace {
// The nearest element from `from` up that has a live component implementing H.
template <class H>
Element* NearestHandler(Element* from)
{
    // The search starts at the element itself, and a null start gives null, so callers can pass a
    // missed hit or a root's parent. An element whose handler is disabled is passed over, and the
    // event then belongs to the next ancestor that has a live one.
    for (Element* e = from; e != nullptr; e = e->Parent()) {
        for (std::size_t i = 0; i < e->ComponentCount(); ++i) {
            Component* c = e->ComponentAt(i);
            if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr) {
                return e;
            }
        }
    }
    return nullptr;
}

// Calls `call` on every live component of the element `id` implementing H.
template <class H, class F>
void Send(World& world, ObjectId id, F&& call)
{
    Element* e = world.FindElement(id);
    if (e == nullptr || !e->ActiveInHierarchy()) {
        return;
    }
    // Ids are collected before the first call because a handler may add or remove components,
    // which would upset a loop over the live list.
    std::vector<ObjectId> targets;
    for (std::size_t i = 0; i < e->ComponentCount(); ++i) {
        Component* c = e->ComponentAt(i);
        if (dynamic_cast<H*>(c) != nullptr) {
            targets.push_back(c->Id());
        }
    }
    for (ObjectId cid : targets) {
        Component* c = world.FindComponentById(cid);  // an earlier handler may have removed it
        if (c != nullptr && c->IsActiveAndEnabled()) {
            call(*dynamic_cast<H*>(c));
        }
    }
}

ObjectId IdOf(const Element* e) { return e != nullptr ? e->Id() : NoObject; }

bool HasRaycaster(const Canvas& canvas)
{
    // The nearest raycaster from the canvas upward decides, even when it is disabled. The
    // raycaster test comes before the canvas test, so a nested canvas without its own raycaster
    // takes that of the enclosing canvas, but looks no further than that one.
    for (const Element* e = &canvas.GetElement(); e != nullptr; e = e->Parent()) {
        if (const auto* r = e->GetComponent<GraphicRaycaster>()) {
            return r->Enabled();
        }
        if (e->GetComponentWithRole<Canvas>(RoleCanvas) != nullptr && e != &canvas.GetElement()) {
            break;
        }
    }
    return false;
}
}  // namespace

void InputRouter::Scroll(Vec2 position, Vec2 scroll)
{
    PointerEvent event;
    event.position = position;
    event.hovered = Raycast(position);
    event.scroll = scroll;
    for (Element* at = NearestHandler<ScrollHandler>(event.hovered); at != nullptr;
         at = NearestHandler<ScrollHandler>(at->Parent())) {
        bool taken = false;
        // OnScroll stands to the left of the ||, so the other handlers on the same element still
        // get the event after one has taken it. Only ancestors are cut off.
        Send<ScrollHandler>(world_, at->Id(), [&](ScrollHandler& h) { taken = h.OnScroll(event) || taken; });
        if (taken) {
            return;
        }
    }
}

void InputRouter::QueueKey(const KeyEvent& key)
{
    // Keys share one queue with pointer events, so Dispatch keeps their order relative to each
    // other.
    Queued q{Kind::Key, 0, {}, key, {}};
    queue_.push_back(q);
}

Element* InputRouter::Raycast(Vec2 screen) const
{
    auto batches = CollectBatches(world_);
    // Batches are tried from last to first and the first with a hit ends the search. Inside a
    // batch it is the other way round: the walk runs to its end and a later hit replaces an
    // earlier one.
    for (auto it = batches.rbegin(); it != batches.rend(); ++it) {
        if (!HasRaycaster(*it->canvas)) {
            continue;
        }
        Element* hit = nullptr;
        auto enter = [&](Element& e, const NodeState& s) {
            if (!s.blocksRaycasts) {
                return false;
            }
            // The role bits rule out elements without a graphic before any dynamic_cast is tried.
            // The answer is still true, since a plain container can have raycast targets below it.
            if ((e.Roles() & RoleGraphic) == 0) {
                return true;
            }
            for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
                auto* g = dynamic_cast<Graphic*>(e.ComponentAt(i));
                if (g != nullptr && g->IsActiveAndEnabled() && g->RaycastTarget() && s.Contains(screen) &&
                    g->HitTest(screen)) {
                    hit = &e;  // later in drawing order lies on top
                    break;
                }
            }
            return true;
        };
        auto leave = [](Element&, const NodeState&) {};
        WalkElement(it->canvas->GetElement(), BatchState(world_, *it), enter, leave);
        if (hit != nullptr) {
            return hit;
        }
    }
    return nullptr;
}

bool InputRouter::Accepts(int id, bool isDown)
{
    if (multiTouch) {
        return true;
    }
    // In single-touch mode the first pointer to go down becomes the owner. If pointer 3 is down, a
    // down from pointer 5 is refused until 3 goes up or is cancelled, while a repeated down from 3
    // is accepted.
    if (isDown && !ownerSet_) {
        ownerSet_ = true;
        owner_ = id;
        return true;
    }
    return ownerSet_ && owner_ == id;
}

void InputRouter::Dispatch()
{
    // Swapping the queue out first means that events queued by a handler wait for the next
    // Dispatch and cannot disturb this loop.
    std::vector<Queued> events;
    events.swap(queue_);
    for (const Queued& q : events) {
        switch (q.kind) {
        case Kind::Key:
            // Keys are recorded whether or not the router is enabled; that flag gates pointer
            // events. An auto-repeated Back sets backPressed_ as well, because only key and down
            // are tested.
            world_.keys_.push_back(q.key);
            if (q.key.key == Key::Back && q.key.down) {
                world_.backPressed_ = true;
            }
            break;
        case Kind::Down:
            if (enabled && Accepts(q.id, true)) {
                Down(q.id, q.position);
            }
            break;
        case Kind::Move:
            // Accepts would refuse a move while there is no owner. Testing the owner here lets
            // such moves through, which hovering without a press needs in single-touch mode.
            if (enabled && (multiTouch || !ownerSet_ || owner_ == q.id)) {
                Move(q.id, q.position);
            }
            break;
        case Kind::Up:
        case Kind::Cancel:
            // Releases are handled even when the router is disabled, so a press begun earlier
            // still ends, but as a cancel and so without a click. A Cancel carries no position and
            // uses the pointer's last one; for an unknown pointer the zero position is harmless
            // because Up returns at once.
            if (multiTouch || (ownerSet_ && owner_ == q.id)) {
                auto it = pointers_.find(q.id);
                Up(q.id, q.kind == Kind::Up ? q.position : (it != pointers_.end() ? it->second.last : Vec2{}),
                   q.kind == Kind::Cancel || !enabled);
                if (!multiTouch) {
                    ownerSet_ = false;
                }
            }
            break;
        case Kind::Scroll:
            if (enabled) {
                Scroll(q.position, q.scroll);
            }
            break;
        }
    }
}

void InputRouter::CancelAll()
{
    // A cancelled Up erases its entry from pointers_, so the ids are gathered before any press is
    // ended. Events still waiting in the queue are left there.
    std::vector<int> ids;
    for (const auto& [id, p] : pointers_) {
        if (p.down) {
            ids.push_back(id);
        }
    }
    for (int id : ids) {
        Up(id, pointers_[id].last, true);
    }
    ownerSet_ = false;
}

std::size_t InputRouter::PressedCount() const
{
    // With hoverWithoutPress the map also holds pointers that are only hovering, so its size would
    // count too many.
    return static_cast<std::size_t>(
        std::count_if(pointers_.begin(), pointers_.end(), [](const auto& kv) { return kv.second.down; }));
}

PointerEvent InputRouter::EventFor(int id, const Pointer& p, Vec2 position, Vec2 delta) const
{
    PointerEvent e;
    e.pointerId = id;
    e.position = position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.dragging = p.dragging;
    // Elements are kept by id and looked up for each event, so no pointer to an element is held
    // between events.
    e.pressed = world_.FindElement(p.pressed);
    e.hovered = p.hovered.empty() ? nullptr : world_.FindElement(p.hovered.front());
    return e;
}

void InputRouter::UpdateHover(Pointer& p, Element* hit, const PointerEvent& base)
{
    std::vector<ObjectId> chain;
    for (Element* e = hit; e != nullptr; e = e->Parent()) {
        chain.push_back(e->Id());
    }
    // The old chain is copied and the new one stored before any handler runs. With old chain
    // button, panel, root and new chain label, panel, root, the button gets an exit and the label
    // an enter, while panel and root hear nothing. Exits go out before enters.
    const std::vector<ObjectId> old = p.hovered;
    p.hovered = chain;
    PointerEvent event = base;
    // The base event was built while the pointer still had its old chain, so its hovered element
    // has to be replaced by the new hit.
    event.hovered = hit;
    for (ObjectId id : old) {
        if (std::find(chain.begin(), chain.end(), id) == chain.end()) {
            Send<PointerExitHandler>(world_, id, [&](PointerExitHandler& h) { h.OnPointerExit(event); });
        }
    }
    for (ObjectId id : chain) {
        if (std::find(old.begin(), old.end(), id) == old.end()) {
            Send<PointerEnterHandler>(world_, id, [&](PointerEnterHandler& h) { h.OnPointerEnter(event); });
        }
    }
}

void InputRouter::Down(int id, Vec2 position)
{
    Pointer& p = pointers_[id];
    if (p.down) {
        Up(id, p.last, true);  // a second down without an up: end the first press quietly
    }
    p.down = true;
    p.pressPosition = p.last = position;
    p.dragging = false;
    p.eligibleForClick = true;
    Element* hit = world_.Raycast(position);
    UpdateHover(p, hit, EventFor(id, p, position, {}));
    // Press, click and drag targets are looked up separately and may be three different elements.
    // Without a down handler the click handler's element counts as pressed, so it can get the up
    // event.
    Element* press = NearestHandler<PointerDownHandler>(hit);
    Element* click = NearestHandler<PointerClickHandler>(hit);
    p.clickTarget = IdOf(click);
    p.pressed = IdOf(press != nullptr ? press : click);
    p.dragTarget = IdOf(NearestHandler<DragHandler>(hit));
    const PointerEvent event = EventFor(id, p, position, {});
    Send<PointerDownHandler>(world_, IdOf(press), [&](PointerDownHandler& h) { h.OnPointerDown(event); });
}

void InputRouter::Move(int id, Vec2 position)
{
    auto it = pointers_.find(id);
    // A pointer that is not down only matters for hovering; its entry is created here on the first
    // move.
    if (it == pointers_.end() || !it->second.down) {
        if (hoverWithoutPress) {
            Pointer& p = pointers_[id];
            p.last = position;
            UpdateHover(p, world_.Raycast(position), EventFor(id, p, position, {}));
        }
        return;
    }
    Pointer& p = it->second;
    const Vec2 delta = position - p.last;
    p.last = position;
    UpdateHover(p, world_.Raycast(position), EventFor(id, p, position, delta));
    // The distance is taken from the press position, so many small moves add up. With a threshold
    // of 10 and a press at (100, 100), a move to (106, 108) is exactly 10 away and starts nothing;
    // (106, 109) starts the drag, and its first Drag carries (6, 9).
    if (p.dragTarget != NoObject && !p.dragging && Distance(position, p.pressPosition) > dragThreshold) {
        p.dragging = true;
        p.firstDrag = true;
        p.eligibleForClick = false;
        const PointerEvent begin = EventFor(id, p, p.pressPosition, {});
        Send<BeginDragHandler>(world_, p.dragTarget, [&](BeginDragHandler& h) { h.OnBeginDrag(begin); });
        // When the drag belongs to another element, the pressed one is released now, without a
        // click. Clearing pressed keeps Up from sending it a second up event.
        if (p.pressed != p.dragTarget) {
            const PointerEvent up = EventFor(id, p, position, {});
            Send<PointerUpHandler>(world_, p.pressed, [&](PointerUpHandler& h) { h.OnPointerUp(up); });
            p.pressed = NoObject;
        }
    }
    if (p.dragging) {
        // The first drag carries the whole movement since the press, so nothing below the
        // threshold is lost.
        const PointerEvent drag = EventFor(id, p, position, p.firstDrag ? position - p.pressPosition : delta);
        p.firstDrag = false;
        Send<DragHandler>(world_, p.dragTarget, [&](DragHandler& h) { h.OnDrag(drag); });
    }
}

void InputRouter::Up(int id, Vec2 position, bool cancelled)
{
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) {
        return;
    }
    Pointer& p = it->second;
    const Vec2 delta = position - p.last;
    p.last = position;
    Element* hit = cancelled ? nullptr : world_.Raycast(position);
    // The event is built before the press state is cleared, so the up, click and end-drag handlers
    // still see dragging and the pressed element as they were.
    const PointerEvent event = EventFor(id, p, position, delta);
    Send<PointerUpHandler>(world_, p.pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    // The handler's element is compared, not the hit element, so pressing a button's icon and
    // releasing over its label still clicks.
    if (!cancelled && p.eligibleForClick && p.clickTarget != NoObject &&
        IdOf(NearestHandler<PointerClickHandler>(hit)) == p.clickTarget) {
        Send<PointerClickHandler>(world_, p.clickTarget, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
    }
    if (p.dragging) {
        Send<EndDragHandler>(world_, p.dragTarget, [&](EndDragHandler& h) { h.OnEndDrag(event); });
    }
    p.down = false;
    p.dragging = false;
    p.pressed = p.clickTarget = p.dragTarget = NoObject;
    if (!hoverWithoutPress || cancelled) {
        // The exits must go out before the erase, because p refers to the entry in the map.
        UpdateHover(p, nullptr, EventFor(id, p, position, {}));
        pointers_.erase(id);
    } else {
        UpdateHover(p, hit, EventFor(id, p, position, {}));
    }
}

}  // namespace zs::platform
