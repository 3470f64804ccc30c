// World: the element tree's lifecycle, the frame and its phases.
#include "platform/view/world.hpp"

#include <algorithm>

#include "platform/log.hpp"
#include "platform/view/draw_pass.hpp"
#include "platform/view/input_router.hpp"
#include "platform/view/layout.hpp"
#include "platform/view/wait_queue.hpp"

namespace zs::platform {

namespace {
// Slot value of a component that is not in the list concerned.
constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);
constexpr int MaxDestroyRounds = 16;
}  // namespace

World::World()
    : waits_(std::make_unique<WaitQueue>()), input_(std::make_unique<InputRouter>(*this)),
      tweens_([this](ObjectId id) { return IsAlive(id); },
              [this](ObjectId id) {
                  // Elements and components draw their ids from the same NextId, so a tween target
                  // can be looked up in both maps. A component counts as active when its element
                  // is, and an unknown id counts as inactive.
                  if (const auto e = elements_.find(id); e != elements_.end()) {
                      return e->second->ActiveInHierarchy();
                  }
                  const auto c = components_.find(id);
                  return c != components_.end() && c->second->GetElement().ActiveInHierarchy();
              }),
      templates_(registry_)
{
    RegisterBuiltinComponents(registry_);
    root_.reset(new Element(*this, NextId(), "Root"));
    // The root does not go through CreateElement, which hangs every new element under a parent, so
    // it is entered for lookup by hand.
    elements_[root_->Id()] = root_.get();
    root_->Rect().SetAnchors({0, 0}, {0, 0});
    root_->Rect().SetPivot({0, 0});
}

World::~World() { Teardown(); }

void World::Teardown()
{
    stepping_ = true;  // nothing may step while the tree goes
    // OnDisable and then OnDestroy run while the whole tree still stands, so callbacks can still
    // look up other elements. The lists and maps below hold raw pointers and are emptied before
    // the root frees what they point to.
    HierarchyDeactivated(*root_);
    CallOnDestroy(*root_);
    starting_.clear();
    updating_.clear();
    ordered_.clear();
    components_.clear();
    elements_.clear();
    root_.reset();
}

// ---- tree ----

Element& World::CreateElement(std::string name, Element* parent)
{
    if (parent == nullptr) {
        parent = root_.get();
    }
    auto owned = std::unique_ptr<Element>(new Element(*this, NextId(), std::move(name)));
    Element& e = *owned;
    e.parent_ = parent;
    parent->children_.push_back(std::move(owned));
    elements_[e.Id()] = &e;
    MarkLayoutDirty();
    return e;
}

Element* World::FindElement(ObjectId id) const
{
    auto it = elements_.find(id);
    return it == elements_.end() ? nullptr : it->second;
}

Component* World::FindComponentById(ObjectId id) const
{
    auto it = components_.find(id);
    return it == components_.end() ? nullptr : it->second;
}

// Something queued for destruction still counts as alive until the queue is run and its id is
// removed.
bool World::IsAlive(ObjectId id) const { return elements_.contains(id) || components_.contains(id); }

std::vector<Component*> World::AllComponents(bool includeInactive) const
{
    std::vector<Component*> out;
    out.reserve(ordered_.size());
    // Null entries are slots of destroyed components, left until RunDestroyQueue closes the gaps.
    for (Component* c : ordered_) {
        if (c != nullptr && (includeInactive || c->GetElement().ActiveInHierarchy())) {
            out.push_back(c);
        }
    }
    return out;
}

// ---- lifecycle ----

void World::Register(Component& c)
{
    // The id and the map entry come before Awake, so the component can already be found by id
    // there.
    c.id_ = NextId();
    components_[c.id_] = &c;
    c.orderedSlot_ = ordered_.size();
    ordered_.push_back(&c);
    // On an inactive element, Awake waits until HierarchyActivated reaches the component.
    if (c.element_->ActiveInHierarchy()) {
        Wake(c);
        // Checked afresh because Awake may have disabled or destroyed the component, switched its
        // element off, or already caused it to be enabled.
        if (c.enabled_ && !c.live_ && !c.destroyed_ && c.element_->ActiveInHierarchy()) {
            EnableComponent(c);
        }
    }
}

void World::Wake(Component& c)
{
    if (!c.awake_) {
        // Set before the call, so an activation from inside Awake does not run it twice.
        // CallOnDestroy also relies on it: a component that never woke gets no OnDestroy.
        c.awake_ = true;
        c.Awake();
    }
}

void World::HierarchyActivated(Element& e)
{
    // An element switched off by itself keeps its whole subtree off when an ancestor is activated.
    if (!e.activeSelf_) {
        return;
    }
    // Indexed, with the size read each time, because Awake and OnEnable may add components to this
    // element.
    for (std::size_t i = 0; i < e.components_.size(); ++i) {
        if (!e.ActiveInHierarchy()) {
            return;  // a component switched it off again while waking
        }
        Component& c = *e.components_[i];
        Wake(c);
        if (c.enabled_ && !c.live_ && !c.destroyed_ && e.ActiveInHierarchy()) {
            EnableComponent(c);
        }
    }
    for (std::size_t i = 0; i < e.children_.size(); ++i) {
        if (!e.ActiveInHierarchy()) {
            return;
        }
        HierarchyActivated(*e.children_[i]);
    }
}

void World::HierarchyDeactivated(Element& e)
{
    for (std::size_t i = 0; i < e.components_.size(); ++i) {
        Component& c = *e.components_[i];
        if (c.live_) {
            DisableComponent(c);
        }
        // Checked apart from `live_`, since a disabled component can have pending waits too.
        if (c.pendingWaits_ > 0) {
            waits_->Drop(c);
        }
    }
    for (std::size_t i = 0; i < e.children_.size(); ++i) {
        // A child that is off by itself was already taken down when it was switched off.
        if (e.children_[i]->activeSelf_) {
            HierarchyDeactivated(*e.children_[i]);
        }
    }
}

void World::EnableComponent(Component& c)
{
    c.live_ = true;
    // The first enabling only queues Start, and updates begin after it; a component that has
    // started goes straight back to updates. One enabled during RunUpdates therefore gets Start in
    // the next frame.
    if (!c.started_) {
        if (!c.startQueued_) {
            c.startQueued_ = true;
            starting_.push_back(&c);
        }
    } else {
        AddToUpdates(c);
    }
    MarkRedraw();
    // Comes last because OnEnable may disable the component again, and nothing after it would undo
    // that.
    c.OnEnable();
}

void World::DisableComponent(Component& c)
{
    c.live_ = false;
    // A queued Start stays in `starting_`; RunStarts passes over it if the component is still not
    // live by then.
    RemoveFromUpdates(c);
    MarkRedraw();
    c.OnDisable();
}

void World::AddToUpdates(Component& c)
{
    if (c.updateSlot_ == NoSlot) {
        c.updateSlot_ = updating_.size();
        updating_.push_back(&c);
    }
}

void World::RemoveFromUpdates(Component& c)
{
    if (c.updateSlot_ != NoSlot) {
        // The slot is emptied, not erased, so the slots of other components and the index of a
        // running RunUpdates stay right.
        updating_[c.updateSlot_] = nullptr;
        c.updateSlot_ = NoSlot;
    }
}

void World::RunStarts()
{
    // Components queued by a Start in this pass lie beyond `end` and wait for the next frame.
    const std::size_t end = starting_.size();
    for (std::size_t i = 0; i < end; ++i) {
        Component* c = starting_[i];
        if (c == nullptr) {
            continue;
        }
        // Cleared even when Start is skipped, so that a later enabling can queue the component
        // again.
        c->startQueued_ = false;
        if (c->live_ && !c->started_ && !c->IsDestroyed()) {
            c->started_ = true;
            c->Start();
            // Start may have disabled its own component, which must then stay out of the updates.
            if (c->live_) {
                AddToUpdates(*c);
            }
        }
    }
    starting_.erase(starting_.begin(), starting_.begin() + static_cast<std::ptrdiff_t>(end));
}

void World::RunUpdates(float dt)
{
    const std::size_t end = updating_.size();
    for (std::size_t i = 0; i < end; ++i) {
        Component* c = updating_[i];
        if (c != nullptr && c->live_ && !c->IsDestroyed()) {
            c->Update(dt);
        }
    }
    // Closes the gaps in order and renumbers the slots: in [A, null, C], C moves from slot 2 to 1.
    // RemoveFromUpdates relies on these numbers.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < updating_.size(); ++i) {
        if (Component* c = updating_[i]) {
            c->updateSlot_ = kept;
            updating_[kept++] = c;
        }
    }
    updating_.resize(kept);
}

// ---- destruction ----

namespace {
// A destroyed element runs no more pending calls, even within the frame it goes in.
void DropAllWaits(Element& e, WaitQueue& waits)
{
    for (std::size_t i = 0; i < e.ComponentCount(); ++i) {
        Component* c = e.ComponentAt(i);
        if (c->PendingWaitCount() > 0) {
            waits.Drop(*c);
        }
    }
    for (std::size_t i = 0; i < e.ChildCount(); ++i) {
        DropAllWaits(*e.Child(i), waits);
    }
}
}  // namespace

void World::QueueDestroy(Element& e)
{
    DropAllWaits(e, *waits_);
    // Queued by id, not by pointer: if the element is queued twice or goes with its parent first,
    // the later lookup finds nothing and is skipped.
    destroyElements_.push_back(e.Id());
}

void World::QueueDestroy(Component& c)
{
    if (c.pendingWaits_ > 0) {
        waits_->Drop(c);
    }
    destroyComponents_.push_back(c.Id());
}

void World::CallOnDestroy(Element& e)
{
    for (std::size_t i = 0; i < e.components_.size(); ++i) {
        Component& c = *e.components_[i];
        if (c.awake_) {
            c.awake_ = false;  // once only
            c.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < e.children_.size(); ++i) {
        CallOnDestroy(*e.children_[i]);
    }
}

void World::ForgetComponent(Component& c)
{
    if (c.pendingWaits_ > 0) {
        waits_->Drop(c);
    }
    RemoveFromUpdates(c);
    // Emptied in place; RunStarts skips null entries.
    std::replace(starting_.begin(), starting_.end(), &c, static_cast<Component*>(nullptr));
    // By its slot, not a search: a page of a thousand components goes in one pass, not a thousand.
    if (c.orderedSlot_ < ordered_.size() && ordered_[c.orderedSlot_] == &c) {
        ordered_[c.orderedSlot_] = nullptr;
    }
    c.orderedSlot_ = NoSlot;
    components_.erase(c.id_);
}

void World::ForgetElement(Element& e)
{
    // Removes the ids and raw pointers of the whole subtree; the memory itself goes when the owner
    // erases its unique_ptr.
    for (auto& c : e.components_) {
        ForgetComponent(*c);
    }
    for (auto& child : e.children_) {
        ForgetElement(*child);
    }
    elements_.erase(e.id_);
}

void World::DestroyNow(Component& c)
{
    // Taken first, because erasing from the owner's list below frees `c`.
    Element& owner = *c.element_;
    if (c.live_) {
        DisableComponent(c);
    }
    if (c.awake_) {
        c.awake_ = false;
        c.OnDestroy();
    }
    ForgetComponent(c);
    auto& list = owner.components_;
    list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; }));
    // Rebuilt from the components that remain, since another may carry the same role bit:
    // remaining roles 1 and 4 give 5.
    owner.roles_ = 0;
    for (const auto& rest : list) {
        owner.roles_ |= rest->Roles();
    }
    MarkLayoutDirty();
}

void World::DestroyNow(Element& e)
{
    // Callbacks run first, while the subtree is whole, then the lookups forget it, and the erase
    // at the end frees `e`. An inactive element has already had its OnDisable calls.
    if (e.ActiveInHierarchy()) {
        HierarchyDeactivated(e);
    }
    CallOnDestroy(e);
    ForgetElement(e);
    MarkLayoutDirty();
    auto& siblings = e.parent_->children_;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &e; }));
}

void World::RunDestroyQueue()
{
    // OnDestroy may destroy more; those go in the same frame, within a bound against cycles.
    for (int round = 0; round < MaxDestroyRounds; ++round) {
        if (destroyComponents_.empty() && destroyElements_.empty()) {
            break;
        }
        // Swapped into local lists so that OnDestroy can queue more without disturbing the loops.
        // Whatever is still queued after the last round stays for the next Step.
        std::vector<ObjectId> components;
        std::vector<ObjectId> elements;
        components.swap(destroyComponents_);
        elements.swap(destroyElements_);
        for (ObjectId id : components) {
            if (Component* c = FindComponentById(id)) {
                DestroyNow(*c);
            }
        }
        for (ObjectId id : elements) {
            if (Element* e = FindElement(id)) {
                DestroyNow(*e);
            }
        }
    }
    // Gaps are closed once after all rounds, keeping the registration order that AllComponents
    // returns.
    std::size_t kept = 0;
    for (Component* c : ordered_) {
        if (c != nullptr) {
            c->orderedSlot_ = kept;
            ordered_[kept++] = c;
        }
    }
    ordered_.resize(kept);
}

// ---- waits ----

WaitId World::AddWait(Component& owner, WaitFor wait, std::function<void()> call)
{
    // Measured on game time, which only grows by `deltaTime`; with steps of 0, a wait for seconds
    // does not advance.
    return waits_->Add(owner, std::move(wait), std::move(call), time_.time);
}

void World::DropWaits(Component& owner) { waits_->Drop(owner); }

void World::DropWait(Component& owner, WaitId id) { waits_->Drop(owner, id); }

// ---- frames ----

void World::Step(float deltaTime, float unscaledDeltaTime)
{
    // A Step called from within a callback is ignored.
    if (stepping_) {
        return;
    }
    stepping_ = true;
    time_.deltaTime = deltaTime;
    time_.unscaledDeltaTime = unscaledDeltaTime;
    time_.time += deltaTime;
    time_.unscaledTime += unscaledDeltaTime;
    time_.frameCount += 1;
    backPressed_ = false;
    keys_.clear();
    // Requests to wake last one frame: a component that still needs one must call WakeWithin
    // again.
    wakeWithin_ = std::numeric_limits<double>::infinity();

    input_->Dispatch();
    // Starts come before updates, so a component started here also gets its first Update in this
    // frame. Tweens run before layout, which then sees the values they wrote, and destruction
    // comes last so that objects stay valid through the phases before it.
    RunStarts();
    RunUpdates(deltaTime);
    waits_->RunTimed(time_.time);
    tweens_.Step(deltaTime, unscaledDeltaTime);
    if (layoutDirty_) {
        RebuildLayout();
    }
    waits_->RunEndOfFrame();
    RunDestroyQueue();
    stepping_ = false;
}

// The earliest request wins and negative times become 0: after 5 and then 2, the result is 2.
void World::WakeWithin(double seconds) { wakeWithin_ = std::min(wakeWithin_, std::max(seconds, 0.0)); }

double World::SecondsUntilWake() const { return std::min(wakeWithin_, waits_->SecondsUntilNext(time_.time)); }

bool World::OperationPending() const { return waits_->OperationPending(); }

void World::RebuildLayout(Element* element)
{
    // A rebuild asked for while layout is running is ignored.
    if (inLayout_) {
        return;
    }
    inLayout_ = true;
    RunLayout(element != nullptr ? *element : *root_);
    inLayout_ = false;
    // Laying out only one element leaves the flag set, as the rest of the tree may still be out of
    // date.
    if (element == nullptr) {
        layoutDirty_ = false;
    }
    redraw_ = true;
}

void World::Draw(Renderer& renderer)
{
    // The tree can change after Step's layout phase, for instance when its destroy queue removes
    // elements.
    if (layoutDirty_) {
        RebuildLayout();
    }
    DrawTree(*this, renderer);
    textures_.EndPass();
    redraw_ = false;
}

void World::SetScreenSize(Vec2 size)
{
    // A size that is not positive is ignored and the last good one kept; an unchanged size causes
    // no new layout.
    if (size.x <= 0 || size.y <= 0 || size == screen_) {
        return;
    }
    screen_ = size;
    MarkLayoutDirty();
}

void World::SetClearColor(Color color)
{
    if (!(color == clear_)) {
        clear_ = color;
        redraw_ = true;
    }
}

// ---- application signals ----

void World::Broadcast(const std::function<void(Component&)>& call)
{
    for (Component* c : AllComponents(false)) {
        if (components_.contains(c->Id()) && c->live_) {
            call(*c);
        }
    }
}

void World::NotifyPause(bool paused)
{
    // Only pausing cancels input, and it does so before components are told; resuming just
    // notifies them.
    if (paused) {
        input_->CancelAll();
    }
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused)
{
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::NotifyQuit()
{
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace zs::platform
