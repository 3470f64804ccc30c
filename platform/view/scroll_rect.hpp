// ScrollRect: a content element dragged inside a viewport, with inertia and a normalized position.
//
// The content is the element at ContentPath (default "Viewport/Content") below the scroll area,
// the viewport the element at ViewportPath (default "Viewport"; the scroll area itself when
// missing). Normalized position: x 0 shows the left end, 1 the right end; y 0 the bottom, 1 the
// top. Velocity is in canvas units per second of the content's movement (x negative while the
// content moves left). Inertia decays the velocity by DecelerationRate per second; Elastic
// movement springs back past the ends, Clamped stops at them. It steps on the unscaled clock.
//
// Index
//   MovementType        Unrestricted, Elastic, Clamped
//   ScrollRect          the component
//     Horizontal / Vertical / Inertia / DecelerationRate / Elasticity / Movement and setters
//     ContentPath / ViewportPath / Content / Viewport
//     NormalizedPosition / SetNormalizedPosition / HorizontalNormalizedPosition / ... (x or y)
//     Velocity / SetVelocity / StopMovement / IsDragging
//     NormalizedPositionShowing  the nearest position at which a rectangle of the content is in view
//     OnValueChanged      event with the normalized position, after every change
//     OnBeginDrag / OnDrag / OnEndDrag    overridable by subclasses (call the base)
//     OnScroll            the wheel and touchpad scrolling
#pragma once

#include <string>

#include "platform/view/component.hpp"
#include "platform/view/event.hpp"
#include "platform/view/input.hpp"

namespace zs::platform {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    bool Horizontal() const { return horizontal_; }
    bool Vertical() const { return vertical_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    void SetVertical(bool value) { vertical_ = value; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // Fraction of the velocity kept after one second (0.135 by default).
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    // Seconds an elastic overshoot takes to settle.
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    MovementType Movement() const { return movement_; }
    void SetMovement(MovementType type) { movement_ = type; }

    const std::string& ContentPath() const { return contentPath_; }
    void SetContentPath(std::string path) { contentPath_ = std::move(path); }
    const std::string& ViewportPath() const { return viewportPath_; }
    void SetViewportPath(std::string path) { viewportPath_ = std::move(path); }
    // The content element, or null when the path finds none.
    Element* Content() const;
    // The viewport element (the scroll area itself when the path finds none).
    Element* Viewport() const;

    Vec2 NormalizedPosition() const;
    // Moves the content at once (values outside [0, 1] scroll past the ends).
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    // The position nearest the present one at which `screenRect` (window pixels, as the content
    // lies now) sits inside the viewport with `margin` pixels to spare, kept within the ends; along
    // an axis that does not scroll, or when the rectangle is larger than the viewport, it is aligned
    // to the viewport's start.
    Vec2 NormalizedPositionShowing(RectF screenRect, float margin) const;

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    // Ends coasting (velocity 0).
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // Called with the normalized position after every change of it.
    Event<Vec2>& OnValueChanged() { return valueChanged_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    // The wheel and the touchpad move the content at once, stopping at the ends; false along a
    // way it does not scroll (so a scroll area around it may take the scroll).
    bool OnScroll(const PointerEvent& event) override;

protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    // Content position limits along each axis and the content's overshoot past them.
    Vec2 Overshoot(Vec2 contentPosition) const;
    void MoveContent(Vec2 position);
    Vec2 ContentPosition() const;
    Vec2 ScrollRange() const;

    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float deceleration_ = 0.135F;
    float elasticity_ = 0.1F;
    MovementType movement_ = MovementType::Elastic;
    std::string contentPath_ = "Viewport/Content";
    std::string viewportPath_ = "Viewport";
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 dragStartContent_{};
    Vec2 dragStartLocal_{};
    Vec2 lastContent_{};
    Vec2 elasticVelocity_{};
    Event<Vec2> valueChanged_;
};

}  // namespace zs::platform
