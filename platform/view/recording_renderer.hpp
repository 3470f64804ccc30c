// RecordingRenderer: a Renderer that draws nothing and records every call, for tests and
// benchmarks of the draw pass. Text is measured as 0.5 em per code point and 1.2 em per line.
//
// Index
//   DrawCall            one recorded call: kind, rectangle, paint, radius, text, texture
//   RecordingTexture    a texture of a given size (LoadTexture reads "WxH" text, else 16x16)
//   RecordingRenderer   the renderer
//     Calls / Clear / CallsOf / Frames / OutputSize / SetOutputSize / ClipDepth
#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.hpp"

namespace zs::platform {

struct DrawCall {
    enum class Kind { BeginFrame, EndFrame, FillRect, FillRoundedRect, FillEllipse, DrawImage, DrawText, PushClip, PopClip };
    Kind kind = Kind::FillRect;
    RectF rect{};
    Paint paint{};
    float radius = 0;
    TextBlock text{};
    const Texture* texture = nullptr;
    ImageSource source{};
};

class RecordingTexture final : public Texture {
public:
    RecordingTexture(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }

private:
    int w_;
    int h_;
};

class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(Vec2 size = {1080, 1920}) : size_(size) {}

    Vec2 OutputSize() const override { return size_; }
    void SetOutputSize(Vec2 size) { size_ = size; }
    void BeginFrame(Color clear) override;
    void EndFrame() override;
    void FillRect(const RectF& rect, const Paint& paint) override;
    void FillRoundedRect(const RectF& rect, float radius, const Paint& paint) override;
    void FillEllipse(const RectF& rect, const Paint& paint) override;
    void DrawImage(const Texture& texture, const RectF& dst, const Paint& paint, const ImageSource& source) override;
    void DrawText(const TextBlock& text, const RectF& box) override;
    TextMetrics MeasureText(const TextBlock& text, float maxWidth) override;
    FontMetrics MeasureFont(float size, bool bold) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    std::shared_ptr<Texture> LoadTexture(std::span<const std::uint8_t> bytes) override;

    const std::vector<DrawCall>& Calls() const { return calls_; }
    // Calls of one kind, in order.
    std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const;
    void Clear() { calls_.clear(); }
    int Frames() const { return frames_; }
    int ClipDepth() const { return clipDepth_; }

    using Renderer::DrawImage;
    using Renderer::FillEllipse;
    using Renderer::FillRect;
    using Renderer::FillRoundedRect;

private:
    Vec2 size_;
    std::vector<DrawCall> calls_;
    int frames_ = 0;
    int clipDepth_ = 0;
};

}  // namespace zs::platform
