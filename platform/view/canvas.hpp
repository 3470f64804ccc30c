// Canvases and their helpers: draw order, scaling to the window, pointer receiver, group opacity.
//
// A screen canvas (a Canvas with no Canvas above it) fills the window whatever its parents: its
// rectangle is the window size divided by its scale factor, and canvas units run from its lower
// left corner. Screen canvases, and nested canvases with overrideSorting, draw and take input as
// batches ordered by sorting order (higher on top), equal orders by hierarchy order. A disabled
// Canvas draws nothing and takes no input.
//
// Index
//   Canvas            sorting order and override; the root of a drawing and hit-testing batch
//   ScreenCanvasOf    the screen canvas an element lies in
//   ScaleMode         constant pixel size or scale with the screen size
//   CanvasScaler      reference resolution and width/height match -> the canvas's scale factor
//   GraphicRaycaster  lets a canvas receive pointer events; disable it to make the canvas deaf
//   CanvasGroup       alpha, interactable and blocksRaycasts for everything below it
#pragma once

#include "platform/view/component.hpp"

namespace zs::platform {

class Canvas : public Component {
public:
    std::uint32_t Roles() const override { return RoleCanvas; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // A nested canvas with override sorts on its own, like a root canvas.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value);
    // No Canvas above it: it fills the window.
    bool IsScreenCanvas() const;
    // Starts its own batch: a screen canvas, or override set.
    bool IsSortingRoot() const;
    // Window pixels per canvas unit: from the CanvasScaler on its screen canvas, else 1.
    float ScaleFactor() const;

protected:
    void OnEnable() override { MarkRedraw(); }
    void OnDisable() override { MarkRedraw(); }

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    ScaleMode Mode() const { return mode_; }
    void SetMode(ScaleMode mode);
    // The layout size the screens are designed for (1080 x 1920 by default).
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 size);
    // 0 scales by width, 1 by height, between blends (logarithmically).
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // ConstantPixelSize: the scale factor itself.
    float ConstantScale() const { return constantScale_; }
    void SetConstantScale(float scale);
    // Window pixels per canvas unit for a window of `screen` pixels.
    float ScaleFactorFor(Vec2 screen) const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080.0F, 1920.0F};
    float match_ = 0;
    float constantScale_ = 1;
};

// Presence makes the canvas on its element receive pointer events while enabled.
class GraphicRaycaster : public Component {};

class CanvasGroup : public Component {
public:
    std::uint32_t Roles() const override { return RoleCanvasGroup; }
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value);
    // Stops the effect of groups above this one.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// The topmost Canvas on `element` or above it (its screen canvas), or null.
const Canvas* ScreenCanvasOf(const Element& element);

// The product of the alphas of the enabled CanvasGroups on `element` and above it.
float GroupAlpha(const Element& element);
// Whether every enabled CanvasGroup on `element` and above it is interactable.
bool GroupsInteractable(const Element& element);
// Whether every enabled CanvasGroup on `element` and above it lets raycasts through to it.
bool GroupsBlockRaycasts(const Element& element);

}  // namespace zs::platform
