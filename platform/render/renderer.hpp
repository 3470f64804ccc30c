// The drawing interface the view's draw pass talks to, and the texture handle it hands out.
//
// Index
//   Texture          a picture the renderer can draw (size in pixels); made by Renderer::LoadTexture
//   ImageSource      which part of a texture to draw, and nine-slice borders
//   Renderer         frame begin/end, rectangles, rounded rectangles and their outlines, ellipses, pictures,
//                    text and its measurement, a clip stack, texture loading
// Coordinates are window pixels with the origin at the top-left of the drawing area (the
// letterboxed 9:16 view in a window); the view converts canvas units before calling.
// Frames: whoever draws a frame (the frame loop, a screenshot, a test) brackets World::Draw with
// BeginFrame(world.ClearColor()) and EndFrame(); the view's draw pass never calls them itself.
#pragma once

#include "platform/render/draw_types.hpp"
#include "platform/render/text_style.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace zs::platform {

class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Unique for the life of the process, unlike an address that a later texture may reuse.
    std::uint64_t Serial() const { return serial_; }

protected:
    Texture() : serial_(NextSerial()) {}

private:
    static std::uint64_t NextSerial()
    {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    std::uint64_t serial_;
};

struct ImageSource {
    RectF source{};  // in texture pixels; empty means the whole texture
    // Nine-slice borders in texture pixels (left, top, right, bottom): corners keep their size,
    // edges stretch along one axis, the middle along both. All zero draws the picture stretched.
    float sliceLeft = 0.0F;
    float sliceTop = 0.0F;
    float sliceRight = 0.0F;
    float sliceBottom = 0.0F;
    float sliceScale = 1.0F;  // window pixels per texture pixel for the borders
    // The picture is square and the same at every angle around its centre (a disc, a ring): a
    // software target may draw it from one radius, which is far cheaper when it changes size.
    bool radial = false;

    constexpr bool Sliced() const { return sliceLeft > 0 || sliceTop > 0 || sliceRight > 0 || sliceBottom > 0; }
    friend constexpr bool operator==(const ImageSource&, const ImageSource&) = default;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Size of the drawing area in pixels.
    virtual Vec2 OutputSize() const = 0;

    // Starts a frame by clearing the drawing area; the clip stack starts empty.
    virtual void BeginFrame(Color clear) = 0;
    // Ends the frame (presents it on a window backend).
    virtual void EndFrame() = 0;
    // Whether the picture keeps its pixels from one frame to the next, so that a frame may draw
    // only a part of it again.
    virtual bool KeepsPixels() const { return false; }
    // Starts a frame that draws only `area` (whole pixels) again: it is cleared, every draw is
    // clipped to it and the rest keeps the last frame's pixels. Without KeepsPixels, a full frame.
    virtual void BeginFrame(Color clear, const RectF& area)
    {
        (void)area;
        BeginFrame(clear);
    }
    // Within such a frame, goes on to another part of the picture (whole pixels, not overlapping
    // the parts before): it is cleared and draws are clipped to it from now on. EndFrame shows
    // all the parts together. Without KeepsPixels, nothing (the frame draws everything).
    virtual void BeginPart(Color clear, const RectF& part)
    {
        (void)clear;
        (void)part;
    }

    // Solid shapes; edges of rounded rectangles and ellipses are anti-aliased.
    virtual void FillRect(const RectF& rect, const Paint& paint) = 0;
    virtual void FillRoundedRect(const RectF& rect, float radius, const Paint& paint) = 0;
    virtual void FillEllipse(const RectF& rect, const Paint& paint) = 0;
    // The outline of a rounded rectangle, `thickness` pixels wide inside `rect` (anti-aliased; not
    // turned or filled partly: paint.color only).
    virtual void StrokeRoundedRect(const RectF& rect, float radius, float thickness, const Paint& paint) = 0;
    // A picture tinted by paint.color (alpha included), partly shown by paint.fill.
    virtual void DrawImage(const Texture& texture, const RectF& dst, const Paint& paint, const ImageSource& source) = 0;

    // Text laid out inside box by its style (alignment, wrapping to box.w).
    virtual void DrawText(const TextBlock& text, const RectF& box) = 0;
    // The size the text takes; maxWidth applies when the style wraps (<= 0: no limit).
    virtual TextMetrics MeasureText(const TextBlock& text, float maxWidth) = 0;
    virtual FontMetrics MeasureFont(float size, bool bold) = 0;

    // Clip rectangles nest: each push intersects with the one below.
    virtual void PushClip(const RectF& rect) = 0;
    virtual void PopClip() = 0;

    // Decodes PNG/JPEG/BMP bytes; nullptr when they are not a picture.
    virtual std::shared_ptr<Texture> LoadTexture(std::span<const std::uint8_t> bytes) = 0;

    // Shorthands for the common cases.
    void FillRect(const RectF& rect, Color color) { FillRect(rect, Paint{color}); }
    void FillRoundedRect(const RectF& rect, float radius, Color color) { FillRoundedRect(rect, radius, Paint{color}); }
    void FillEllipse(const RectF& rect, Color color) { FillEllipse(rect, Paint{color}); }
    void DrawImage(const Texture& texture, const RectF& dst, Color tint = {})
    {
        DrawImage(texture, dst, Paint{tint}, ImageSource{});
    }

protected:
    Renderer() = default;
};

}  // namespace zs::platform
