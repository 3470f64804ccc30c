// Element: hierarchy, activity, child paths and lifetime of the view tree's nodes.
#include "platform/view/element.hpp"

#include <algorithm>

#include "platform/log.hpp"
#include "platform/view/world.hpp"

namespace zs::platform {

// A new element has no parent, and the code here treats an element without one as the root. The
// constructor is private, so elements come from the World.
Element::Element(World& world, ObjectId id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)), rect_(*this)
{}

Element::~Element() = default;

bool Element::ActiveInHierarchy() const
{
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (!e->activeSelf_) {
            return false;
        }
    }
    return true;
}

void Element::SetActive(bool active)
{
    if (active == activeSelf_) {
        return;
    }
    // An element under an inactive parent changes only its own flag, since its subtree is inactive
    // either way. The flag is set before the World is told, so callbacks already see the new
    // state.
    const bool parentActive = parent_ == nullptr || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    world_->MarkLayoutDirty();
    if (!parentActive) {
        return;
    }
    if (active) {
        world_->HierarchyActivated(*this);
    } else {
        world_->HierarchyDeactivated(*this);
    }
}

Element* Element::Child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }

void Element::SetParent(Element* parent, bool keepLocal)
{
    if (parent == nullptr) {
        parent = &world_->Root();
    }
    // The walk starts at the new parent itself, so it also catches an element moved under itself.
    // Such a cycle would cut the subtree off from the root and make the upward walks endless.
    for (const Element* e = parent; e != nullptr; e = e->parent_) {
        if (e == this) {
            log::Error("view: cannot move \"" + PathFromRoot() + "\" below itself");
            return;
        }
    }
    if (parent_ == nullptr) {
        return;  // the root stays the root
    }
    // Both values depend on the chain of parents, so they are read before the move.
    const Affine before = rect_.ToCanvas();
    const bool wasActive = ActiveInHierarchy();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out first, so erase removes an empty slot and does not delete the
    // element. Moving under the same parent also works and makes it the last child.
    std::unique_ptr<Element> self = std::move(*it);
    siblings.erase(it);
    parent_ = parent;
    parent->children_.push_back(std::move(self));
    if (!keepLocal) {
        // Keep the pivot where it was in canvas units, and the visible scale.
        const Affine parentToCanvas = parent->rect_.ToCanvas();
        // The translation of the old transform is the pivot in canvas units; the inverse brings it
        // into the new parent's space.
        const Vec2 pivot = parentToCanvas.Inverse().Apply({before.tx, before.ty});
        const float parentScale = std::hypot(parentToCanvas.a, parentToCanvas.b);
        const float ownScale = std::hypot(before.a, before.b);
        Vec3 scale = rect_.LocalScale();
        if (parentScale > 0 && std::abs(scale.x) > 0) {
            // Example: local scale 3 under a parent of scale 1 shows at 3. Under a parent of scale
            // 2 the factor is 3 / 2 / 3 = 0.5, so the local scale becomes 1.5 and still shows at
            // 3. Dividing by the absolute value keeps a mirrored sign.
            const float factor = ownScale / parentScale / std::abs(scale.x);
            scale = {scale.x * factor, scale.y * factor, scale.z};
        }
        rect_.SetLocalScale(scale);
        rect_.SetLocalPosition({pivot.x, pivot.y, rect_.LocalPosition().z});
    }
    world_->MarkLayoutDirty();
    // The World hears of the move only when activity really changed, and only once the element is
    // in its new place.
    const bool nowActive = ActiveInHierarchy();
    if (wasActive && !nowActive) {
        world_->HierarchyDeactivated(*this);
    } else if (!wasActive && nowActive) {
        world_->HierarchyActivated(*this);
    }
}

std::size_t Element::SiblingIndex() const
{
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void Element::SetSiblingIndex(std::size_t index)
{
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const std::size_t from = SiblingIndex();
    // The element is in this list itself, so the size is at least 1 and the subtraction cannot
    // wrap.
    index = std::min(index, siblings.size() - 1);
    if (from == index) {
        return;
    }
    std::unique_ptr<Element> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    world_->MarkLayoutDirty();
}

void Element::SetAsLastSibling()
{
    if (parent_ != nullptr) {
        SetSiblingIndex(parent_->children_.size() - 1);
    }
}

// Goes down one name at a time without backtracking: if the first child with a matching name lacks
// the rest of the path, later siblings of the same name are not tried.
Element* Element::Find(std::string_view path, Missing policy) const
{
    const Element* at = this;
    std::string_view rest = path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        const Element* next = nullptr;
        for (const auto& child : at->children_) {
            // An empty step matches nothing, not even a child with an empty name, so a leading or
            // doubled slash fails.
            if (!step.empty() && child->name_ == step) {
                next = child.get();
                break;
            }
        }
        // The second condition refuses a trailing slash: "A/" would otherwise end the loop and
        // return A.
        if (next == nullptr || (slash != std::string_view::npos && rest.empty())) {
            if (policy == Missing::Report) {
                log::Error("view: \"" + PathFromRoot() + "\" has no child at \"" + std::string(path) + "\" (no \"" +
                           std::string(step) + "\" under \"" + at->PathFromRoot() + "\")");
            }
            return nullptr;
        }
        at = next;
    }
    return const_cast<Element*>(at);
}

void ReportMissingComponent(const Element& element, std::string_view path, std::string_view kind)
{
    log::Error("view: \"" + element.PathFromRoot() + "\" (at \"" + std::string(path) + "\") has no component " +
               std::string(kind));
}

std::string Element::PathFromRoot() const
{
    if (parent_ == nullptr) {
        return name_;
    }
    std::vector<const std::string*> names;
    // Stops before the root, so its name is left out and the result has the form that Find takes
    // when called on the root.
    for (const Element* e = this; e->parent_ != nullptr; e = e->parent_) {
        names.push_back(&e->name_);
    }
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        out += out.empty() ? "" : "/";
        out += **it;
    }
    return out;
}

Component* Element::ComponentAt(std::size_t index) const
{
    return index < components_.size() ? components_[index].get() : nullptr;
}

Element& Element::CreateChild(std::string name) { return world_->CreateElement(std::move(name), this); }

Component& Element::Attach(std::unique_ptr<Component> component)
{
    Component& ref = *component;
    // Has to be set before Register, because the component reaches its World through its element.
    ref.element_ = this;
    roles_ |= ref.Roles();
    components_.push_back(std::move(component));
    world_->Register(ref);
    return ref;
}

void Element::Destroy()
{
    if (destroyed_ || parent_ == nullptr) {
        return;
    }
    // Only this element is flagged; those below count as destroyed because IsDestroyed looks
    // upwards. The flag also keeps a second call from queueing it again.
    destroyed_ = true;
    world_->QueueDestroy(*this);
}

bool Element::IsDestroyed() const
{
    for (const Element* e = this; e != nullptr; e = e->parent_) {
        if (e->destroyed_) {
            return true;
        }
    }
    return false;
}

}  // namespace zs::platform
