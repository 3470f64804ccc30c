// A Renderer that draws nothing and records every call: makes draw passes testable without pixels.
//
// Index
//   DrawKind             which Renderer call a record is
//   DrawCall             one recorded call with its arguments (and the clip in force)
//   RecordedTexture      the texture LoadTexture hands out: only its size
//   RecordingRenderer    Calls(), Clear(), OfKind(), and text measured with fixed advances:
//                        0.5 em per Latin character, 1 em per CJK character, 1.25 em lines;
//                        MeasureWith(renderer) hands measuring and picture loading to a real
//                        renderer instead (a frame recorded first and drawn after)
#pragma once

#include "platform/render/renderer.hpp"

#include <string>
#include <vector>

namespace zs::platform::render {

enum class DrawKind : std::uint8_t {
    BeginFrame,
    EndFrame,
    Rect,
    RoundedRect,
    Ellipse,
    Image,
    Text,
    PushClip,
    PopClip,
    Ring
};

// Frames are compared by these fields (CallKey in damage.cpp): a field added here goes there too.
struct DrawCall {
    DrawKind kind = DrawKind::Rect;
    RectF rect{};            // the shape, picture destination, text box or clip
    float radius = 0.0F;     // RoundedRect, Ring
    float thickness = 0.0F;  // Ring
    Paint paint{};           // shapes and pictures; BeginFrame keeps the clear colour here
    ImageSource source{};    // Image
    const Texture* texture = nullptr;
    std::string text;   // Text
    TextStyle style{};  // Text
    RectF clip{};       // the clip in force (empty width means none)
    bool clipped = false;
};

class RecordedTexture final : public Texture {
public:
    RecordedTexture(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }

private:
    int width_;
    int height_;
};

class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(Vec2 outputSize = {1080.0F, 1920.0F}) : size_(outputSize) {}

    const std::vector<DrawCall>& Calls() const { return calls_; }
    std::vector<DrawCall> OfKind(DrawKind kind) const;
    void Clear() { calls_.clear(); }
    void SetOutputSize(Vec2 size) { size_ = size; }
    // Not owned; null returns to the fixed advances.
    void MeasureWith(Renderer* renderer) { measure_ = renderer; }

    Vec2 OutputSize() const override { return size_; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const RectF& rect, const Paint& paint) override;
    void FillRoundedRect(const RectF& rect, float radius, const Paint& paint) override;
    void FillEllipse(const RectF& rect, const Paint& paint) override;
    void StrokeRoundedRect(const RectF& rect, float radius, float thickness, const Paint& paint) override;
    void DrawImage(const Texture& texture, const RectF& dst, const Paint& paint, const ImageSource& source) override;
    void DrawText(const TextBlock& text, const RectF& box) override;
    TextMetrics MeasureText(const TextBlock& text, float maxWidth) override;
    FontMetrics MeasureFont(float size, bool bold) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    // Decodes the bytes for their size; nullptr when they are not a picture.
    std::shared_ptr<Texture> LoadTexture(std::span<const std::uint8_t> bytes) override;

    using Renderer::BeginFrame;
    using Renderer::DrawImage;
    using Renderer::FillEllipse;
    using Renderer::FillRect;
    using Renderer::FillRoundedRect;

private:
    DrawCall& Record(DrawKind kind, const RectF& rect);

    Vec2 size_;
    Renderer* measure_ = nullptr;
    std::vector<DrawCall> calls_;
    std::vector<RectF> clips_;
};

}  // namespace zs::platform::render
