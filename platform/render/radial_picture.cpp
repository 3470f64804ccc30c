// Radial pictures: a table of tinted, premultiplied colours by distance, then one blend per pixel.
#include "platform/render/radial_picture.hpp"

#include <algorithm>
#include <cmath>
#include <list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zs::platform::render {
namespace {

Premultiplied Premultiply(std::uint32_t argb)
{
    const double a = static_cast<double>(argb >> 24U) / 255.0;
    return {a, a * static_cast<double>((argb >> 16U) & 0xFFU) / 255.0,
            a * static_cast<double>((argb >> 8U) & 0xFFU) / 255.0, a * static_cast<double>(argb & 0xFFU) / 255.0};
}

// One table entry, ready to blend: the colour premultiplied by its cover (0..256) in 16-bit lanes
// in the pixels' byte order (blue, green, red, then the unused byte as if opaque), and how much
// of the pixel below is kept (0..256; 256: nothing drawn), once per lane.
struct alignas(16) Entry {
    std::uint16_t colour[4] = {0, 0, 0, 0};
    std::uint16_t keep[4] = {256, 256, 256, 256};
    bool Draws() const { return keep[0] < 256; }
};

// The profile averaged over [from, to) in pixel widths from its first pixel's inner edge:
// the first pixel reaches to the centre, nothing lies beyond the last.
class ProfileIntegral {
public:
    explicit ProfileIntegral(const RadialProfile& profile) : values_(profile.values), sums_(profile.sums) {}
    Premultiplied Average(double from, double to) const
    {
        const Premultiplied lo = At(from);
        const Premultiplied hi = At(to);
        const double per = 1.0 / (to - from);
        return {(hi.a - lo.a) * per, (hi.r - lo.r) * per, (hi.g - lo.g) * per, (hi.b - lo.b) * per};
    }

private:
    Premultiplied At(double u) const
    {
        const double n = static_cast<double>(values_.size());
        if (u <= 0) {
            const Premultiplied& v = values_.front();
            return {u * v.a, u * v.r, u * v.g, u * v.b};
        }
        if (u >= n) {
            return sums_.back();
        }
        const auto i = static_cast<std::size_t>(u);
        const double f = u - static_cast<double>(i);
        const Premultiplied& s = sums_[i];
        const Premultiplied& v = values_[i];
        return {s.a + f * v.a, s.r + f * v.r, s.g + f * v.g, s.b + f * v.b};
    }

    const std::vector<Premultiplied>& values_;
    const std::vector<Premultiplied>& sums_;
};

// Rounded to the nearest of 0..255 (halves up: the value is never negative).
std::uint32_t Byte(double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

Entry Blendable(const Premultiplied& p, std::array<std::uint8_t, 4> tint)
{
    const double alpha = p.a * tint[3] / 255.0;
    const std::uint32_t a8 = Byte(alpha);
    const std::uint32_t a = a8 + (a8 >> 7U);
    if (a == 0 || p.a <= 0) {
        return {};
    }
    const double straight = 1.0 / (p.a * 255.0);  // premultiplied to straight, and the tint to 0..1
    const auto channel = [&](double premultiplied, std::uint8_t t) {
        return static_cast<std::uint16_t>(Byte(premultiplied * straight * t) * a);
    };
    const auto keep = static_cast<std::uint16_t>(256 - a);
    return {{channel(p.b, tint[2]), channel(p.g, tint[1]), channel(p.r, tint[0]), static_cast<std::uint16_t>(255 * a)},
            {keep, keep, keep, keep}};
}

// Entries by squared distance, so that a pixel needs no square root: `step` squared target pixels
// each, four per pixel of radius (an eighth of a pixel at the edge, finer there than inside).
struct Table {
    std::vector<Entry> entries;
    float step = 1.0F;
    float clearInside = 0.0F;  // squared distance within which nothing is drawn
    int Last() const { return static_cast<int>(entries.size()) - 1; }
};

Table MakeTable(const RadialProfile& profile, float radius, std::array<std::uint8_t, 4> tint)
{
    const ProfileIntegral integral(profile);
    const double inner = static_cast<double>(profile.firstDistance) - 0.5;  // the first pixel's inner edge
    const double outer = inner + static_cast<double>(profile.pixels.size());
    const double perTarget = outer / static_cast<double>(radius);  // picture pixels per target pixel
    const double width = std::max(perTarget, 1.0);                 // a target pixel's footprint, at least one
    const float reach = radius + 1.0F;
    Table table;
    table.step = reach / 4.0F;
    const auto size = static_cast<std::size_t>(std::ceil(reach * reach / table.step)) + 2;
    table.entries.resize(size);
    for (std::size_t j = 0; j + 1 < size; ++j) {
        const double d = std::sqrt((static_cast<double>(j) + 0.5) * table.step);
        const double at = d * perTarget - inner;
        table.entries[j] = Blendable(integral.Average(at - width / 2, at + width / 2), tint);
    }
    return table;
}

// `above` blended over `below`, as one entry: the same sums as blending twice, less the rounding
// between (at most a level). Nothing drawn on either side leaves the other exactly as it was.
Entry Over(const Entry& below, const Entry& above)
{
    // Every lane keeps as much of the pixel below.
    const unsigned keep = above.keep[0];
    const auto kept = static_cast<std::uint16_t>((below.keep[0] * keep + 128U) >> 8U);
    Entry out;
    for (unsigned lane = 0; lane < 4; ++lane) {
        out.colour[lane] = static_cast<std::uint16_t>(above.colour[lane] + ((below.colour[lane] * keep + 128U) >> 8U));
        out.keep[lane] = kept;
    }
    return out;
}

// Steps of the shared table per pixel of the widest disc's reach: an eighth of a pixel at the edge
// of a disc half as wide, as fine as a disc's own table at its own edge.
constexpr float kStepsPerReach = 8.0F;

// The discs' tables laid over each other on one grid of squared distances, set by the widest
// disc alone, so that leaving out a disc that reaches no pixel of a part changes none of its pixels.
Table Combined(const std::vector<const Table*>& tables, float reach)
{
    Table combined;
    combined.step = reach / kStepsPerReach;
    const auto size = static_cast<std::size_t>(std::ceil(reach * reach / combined.step)) + 2;
    combined.entries.resize(size);
    std::size_t firstDrawn = size;
    std::vector<float> perStep;
    for (const Table* t : tables) {
        perStep.push_back(1.0F / t->step);
    }
    for (std::size_t j = 0; j + 1 < size; ++j) {
        const float d2 = (static_cast<float>(j) + 0.5F) * combined.step;
        Entry e;
        for (std::size_t k = 0; k < tables.size(); ++k) {
            const Table& t = *tables[k];
            // Past a ring's reach its entries draw nothing: Over would leave `e` as it is.
            const int index = static_cast<int>(d2 * perStep[k]);
            if (index < t.Last()) {
                e = Over(e, t.entries[static_cast<std::size_t>(index)]);
            }
        }
        combined.entries[j] = e;
        if (firstDrawn == size && e.Draws()) {
            firstDrawn = j;
        }
    }
    combined.clearInside = static_cast<float>(firstDrawn) * combined.step;
    return combined;
}

std::uint32_t Blend(std::uint32_t below, const Entry& e)
{
    std::uint32_t out = 0;
    for (unsigned lane = 0; lane < 4; ++lane) {
        const std::uint32_t d = (below >> (8U * lane)) & 0xFFU;
        out |= ((e.colour[lane] + d * e.keep[lane]) >> 8U) << (8U * lane);
    }
    return out;
}

#if defined(__SSE2__)
// Four pixels at once, two in each register as 16-bit lanes (the same sums as Blend).
void BlendFour(std::uint32_t* out, const Entry* e0, const Entry* e1, const Entry* e2, const Entry* e3)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(e0));
    const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(e1));
    const __m128i c = _mm_load_si128(reinterpret_cast<const __m128i*>(e2));
    const __m128i d = _mm_load_si128(reinterpret_cast<const __m128i*>(e3));
    const __m128i low = _mm_add_epi16(_mm_unpacklo_epi64(a, b),
                                      _mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), _mm_unpackhi_epi64(a, b)));
    const __m128i high = _mm_add_epi16(_mm_unpacklo_epi64(c, d),
                                       _mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), _mm_unpackhi_epi64(c, d)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                     _mm_packus_epi16(_mm_srli_epi16(low, 8), _mm_srli_epi16(high, 8)));
}
#endif

// What decides a shared table: each disc's size, tint and profile.
struct DiscKey {
    float radius;
    std::array<std::uint8_t, 4> tint;
    const RadialProfile* profile;
    bool operator==(const DiscKey&) const = default;
};

}  // namespace

// A frame's parts may each hold a different few of its discs: each disc's table and each set's
// shared table are kept for the frame.
struct RadialTables::Kept {
    std::list<std::pair<DiscKey, Table>> discs;  // a list: the tables stay where they are
    std::vector<std::pair<std::vector<DiscKey>, Table>> shared;
};

namespace {

const Table& SharedTable(RadialTables::Kept& kept, const std::vector<DiscKey>& keys, float reach)
{
    for (const auto& [discs, table] : kept.shared) {
        if (discs == keys) {
            return table;
        }
    }
    std::vector<const Table*> tables;
    for (const DiscKey& key : keys) {
        auto own = std::find_if(kept.discs.begin(), kept.discs.end(), [&](const auto& k) { return k.first == key; });
        if (own == kept.discs.end()) {
            own = kept.discs.insert(kept.discs.end(), {key, MakeTable(*key.profile, key.radius, key.tint)});
        }
        tables.push_back(&own->second);
    }
    return kept.shared.emplace_back(keys, Combined(tables, reach)).second;
}

}  // namespace

RadialTables::RadialTables() = default;
RadialTables::~RadialTables() = default;
void RadialTables::Forget() { kept_.reset(); }

RadialProfile ProfileOfRow(std::span<const std::uint32_t> middleRow)
{
    RadialProfile profile;
    const std::size_t n = middleRow.size();
    if (n < 2) {
        return profile;
    }
    profile.pixels.assign(middleRow.begin() + static_cast<std::ptrdiff_t>(n / 2), middleRow.end());
    // An even width has its centre between two pixels; an odd one on the middle pixel.
    profile.firstDistance = n % 2 == 0 ? 0.5F : 0.0F;
    profile.values.reserve(profile.pixels.size());
    profile.sums.assign(1, {});
    for (const std::uint32_t px : profile.pixels) {
        const Premultiplied v = Premultiply(px);
        const Premultiplied& s = profile.sums.back();
        profile.values.push_back(v);
        profile.sums.push_back({s.a + v.a, s.r + v.r, s.g + v.g, s.b + v.b});
    }
    return profile;
}

bool SameCentre(const RectF& a, const RectF& b)
{
    constexpr float kNear = 1.0F / 1024.0F;  // far below what a pixel's colour could show
    return std::abs((a.x + a.w / 2) - (b.x + b.w / 2)) <= kNear && std::abs((a.y + a.h / 2) - (b.y + b.h / 2)) <= kNear;
}

void DrawRadial(const PixelTarget& target, const RectF& dst, const RadialProfile& profile,
                std::array<std::uint8_t, 4> tint)
{
    const RadialDisc disc{dst, &profile, tint};
    DrawRadials(target, {&disc, 1});
}

void DrawRadials(const PixelTarget& target, std::span<const RadialDisc> discs, RadialTables* keep)
{
    std::vector<DiscKey> keys;
    float radius = 0.0F;
    for (const RadialDisc& disc : discs) {
        const float r = std::min(disc.dst.w, disc.dst.h) / 2.0F;
        if (disc.profile != nullptr && !disc.profile->Empty() && r >= 0.5F && disc.tint[3] != 0) {
            keys.push_back({r, disc.tint, disc.profile});
            radius = std::max(radius, r);
        }
    }
    if (keys.empty()) {
        return;
    }
    const float reach = radius + 1.0F;
    RadialTables::Kept scratch;
    if (keep != nullptr && !keep->kept_) {
        keep->kept_ = std::make_unique<RadialTables::Kept>();
    }
    const Table& table = SharedTable(keep != nullptr ? *keep->kept_ : scratch, keys, reach);
    const float cx = discs.front().dst.x + discs.front().dst.w / 2.0F;
    const float cy = discs.front().dst.y + discs.front().dst.h / 2.0F;
    const int y0 = std::max({target.clipY0, 0, static_cast<int>(std::floor(cy - reach))});
    const int y1 = std::min({target.clipY1, target.height, static_cast<int>(std::ceil(cy + reach))});
    const int clipX0 = std::max(target.clipX0, 0);
    const int clipX1 = std::min(target.clipX1, target.width);
    const int last = table.Last();
    const float perStep = 1.0F / table.step;
    const auto lastStep = static_cast<float>(last);
    const Entry* entries = table.entries.data();
    // A pixel's place in the table from its own centre only, so that a clip never changes it.
    const auto indexOf = [&](int x, float dy2) {
        const float dx = (static_cast<float>(x) + 0.5F) - cx;
        return static_cast<int>(std::min((dx * dx + dy2) * perStep, lastStep));
    };
    const auto span = [&](std::uint32_t* row, int from, int to, float dy2) {
        int x = from;
#if defined(__SSE2__)
        // The same sums as indexOf, four pixels at once.
        const __m128 lanes = _mm_setr_ps(0.5F, 1.5F, 2.5F, 3.5F);
        const __m128 centre = _mm_set1_ps(cx);
        const __m128 dy2s = _mm_set1_ps(dy2);
        const __m128 perSteps = _mm_set1_ps(perStep);
        const __m128 lastSteps = _mm_set1_ps(lastStep);
        alignas(16) std::int32_t index[4];
        for (; x + 4 <= to; x += 4) {
            const __m128 dx = _mm_sub_ps(_mm_add_ps(_mm_set1_ps(static_cast<float>(x)), lanes), centre);
            const __m128 t = _mm_min_ps(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(dx, dx), dy2s), perSteps), lastSteps);
            _mm_store_si128(reinterpret_cast<__m128i*>(index), _mm_cvttps_epi32(t));
            const Entry* e0 = entries + index[0];
            const Entry* e1 = entries + index[1];
            const Entry* e2 = entries + index[2];
            const Entry* e3 = entries + index[3];
            if (e0->Draws() || e1->Draws() || e2->Draws() || e3->Draws()) {
                BlendFour(row + x, e0, e1, e2, e3);
            }
        }
#endif
        for (; x < to; ++x) {
            const Entry& e = entries[indexOf(x, dy2)];
            if (e.Draws()) {
                row[x] = Blend(row[x], e);
            }
        }
    };
    for (int y = y0; y < y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5F - cy;
        const float dy2 = dy * dy;
        const float chord2 = reach * reach - dy2;
        if (chord2 <= 0.0F) {
            continue;
        }
        const float half = std::sqrt(chord2);
        const int x0 = std::max(clipX0, static_cast<int>(std::floor(cx - half)));
        const int x1 = std::min(clipX1, static_cast<int>(std::ceil(cx + half)));
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
        // The clear middle of a ring is skipped, less a pixel on each side for safety.
        const float clear2 = table.clearInside - dy2;
        const float clearHalf = clear2 > 0.0F ? std::sqrt(clear2) - 1.0F : 0.0F;
        if (clearHalf <= 0.0F) {
            span(row, x0, x1, dy2);
            continue;
        }
        const int a = std::clamp(static_cast<int>(std::ceil(cx - clearHalf)), x0, x1);
        const int b = std::clamp(static_cast<int>(std::floor(cx + clearHalf)), a, x1);
        span(row, x0, a, dy2);
        span(row, b, x1, dy2);
    }
}

}  // namespace zs::platform::render
