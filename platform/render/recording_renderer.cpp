// RecordingRenderer: calls kept in order, text measured with fixed advances.
#include "platform/render/recording_renderer.hpp"

#include "platform/render/sdl_texture.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/utf8.hpp"

#include <algorithm>

namespace zs::platform::render {
namespace {

// Turns each drawing call into a DrawCall appended to one list, so that a frame can be inspected
// without pixels. The drawing and clip methods all go through Record, which stamps the clip in
// force, and then fill in the arguments of their kind. Measuring and picture loading go to the
// renderer set by MeasureWith when there is one; otherwise text is laid out by LayoutText over
// made-up advances that depend only on size and face. BeginFrame empties the clip stack, but the
// list grows from frame to frame until Clear is called.
class FixedAdvance final : public RunMeasurer {
public:
    explicit FixedAdvance(float size) : size_(size) {}
    int FaceFor(char32_t cp) override { return IsCjkBreakable(cp) ? kCjkFace : kPrimaryFace; }
    float RunWidth(int face, std::string_view utf8) override
    {
        // Decoded characters are counted, not bytes: at size 20 a run of two measures 40 in
        // kCjkFace and 20 in the other face.
        const auto count = static_cast<float>(DecodeUtf8(utf8).size());
        return count * size_ * (face == kCjkFace ? 1.0F : 0.5F);
    }

private:
    float size_;
};

}  // namespace

std::vector<DrawCall> RecordingRenderer::OfKind(DrawKind kind) const
{
    std::vector<DrawCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [kind](const DrawCall& c) { return c.kind == kind; });
    return out;
}

// The reference points into calls_, so it holds only until the next record is added; callers fill
// in their fields at once.
DrawCall& RecordingRenderer::Record(DrawKind kind, const RectF& rect)
{
    DrawCall call;
    call.kind = kind;
    call.rect = rect;
    if (!clips_.empty()) {
        call.clip = clips_.back();
        call.clipped = true;
    }
    calls_.push_back(std::move(call));
    return calls_.back();
}

void RecordingRenderer::BeginFrame(Color clear)
{
    // Clips left on the stack go first, so the BeginFrame record itself carries none.
    clips_.clear();
    Record(DrawKind::BeginFrame, {0.0F, 0.0F, size_.x, size_.y}).paint.color = clear;
}

void RecordingRenderer::EndFrame() { Record(DrawKind::EndFrame, {}); }

void RecordingRenderer::FillRect(const RectF& rect, const Paint& paint) { Record(DrawKind::Rect, rect).paint = paint; }

void RecordingRenderer::FillRoundedRect(const RectF& rect, float radius, const Paint& paint)
{
    DrawCall& call = Record(DrawKind::RoundedRect, rect);
    call.radius = radius;
    call.paint = paint;
}

void RecordingRenderer::StrokeRoundedRect(const RectF& rect, float radius, float thickness, const Paint& paint)
{
    DrawCall& call = Record(DrawKind::Ring, rect);
    call.radius = radius;
    call.thickness = thickness;
    call.paint = paint;
}

void RecordingRenderer::FillEllipse(const RectF& rect, const Paint& paint)
{
    Record(DrawKind::Ellipse, rect).paint = paint;
}

void RecordingRenderer::DrawImage(const Texture& texture, const RectF& dst, const Paint& paint,
                                  const ImageSource& source)
{
    DrawCall& call = Record(DrawKind::Image, dst);
    // Only the address is kept, so the texture has to outlive any use of it through the record.
    call.texture = &texture;
    call.paint = paint;
    call.source = source;
}

void RecordingRenderer::DrawText(const TextBlock& text, const RectF& box)
{
    DrawCall& call = Record(DrawKind::Text, box);
    call.text = text.text;
    call.style = text.style;
    call.paint.color = text.style.color;
}

TextMetrics RecordingRenderer::MeasureText(const TextBlock& text, float maxWidth)
{
    if (measure_ != nullptr) {
        return measure_->MeasureText(text, maxWidth);
    }
    FixedAdvance fonts(text.style.size);
    const auto lines = LayoutText(DecodeUtf8(text.text), fonts, text.style.wrap ? std::max(maxWidth, 1.0F) : 0.0F);
    TextMetrics m;
    for (const TextLine& line : lines) {
        m.width = std::max(m.width, line.width);
    }
    m.lines = static_cast<int>(lines.size());
    const FontMetrics f = MeasureFont(text.style.size, text.style.bold);
    // With the fixed advances, size 20 has a line height of 25, so two lines at a spacing of 1 are
    // 50 high.
    m.height = f.lineHeight * text.style.lineSpacing * static_cast<float>(m.lines);
    m.baseline = m.lines > 0 ? f.ascent : 0.0F;
    return m;
}

FontMetrics RecordingRenderer::MeasureFont(float size, bool bold)
{
    if (measure_ != nullptr) {
        return measure_->MeasureFont(size, bold);
    }
    return {size, size * 0.25F, size * 1.25F};
}

void RecordingRenderer::PushClip(const RectF& rect)
{
    // Stored already cut by the clips below, so the top entry alone is the clip in force.
    const RectF clip = clips_.empty() ? rect : clips_.back().Intersect(rect);
    // Recorded before the push: the record's rect is the new clip, while its own clip field still
    // holds the outer one.
    Record(DrawKind::PushClip, clip);
    clips_.push_back(clip);
}

void RecordingRenderer::PopClip()
{
    if (!clips_.empty()) {
        clips_.pop_back();
    }
    // Recorded after the pop, so it carries the clip that is back in force; a pop on an empty
    // stack is recorded too.
    Record(DrawKind::PopClip, {});
}

std::shared_ptr<Texture> RecordingRenderer::LoadTexture(std::span<const std::uint8_t> bytes)
{
    if (measure_ != nullptr) {
        return measure_->LoadTexture(bytes);
    }
    // The decoded pixels serve only to learn the size and are freed on return.
    const SurfacePtr surface = DecodeImage(bytes);
    if (!surface) {
        return nullptr;
    }
    return std::make_shared<RecordedTexture>(surface->w, surface->h);
}

}  // namespace zs::platform::render
