// Solid fills on XRGB8888 pixels: plain stores, and SDL's blend four pixels at a time.
#include "platform/render/pixel_fill.hpp"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zs::platform::render {
namespace {

// x / 255 rounded down, exactly, for x up to 255 * 255.
constexpr unsigned Div255(unsigned x) { return (x + 1U + (x >> 8U)) >> 8U; }

}  // namespace

// A zero or negative count writes nothing, as std::fill_n does.
void FillRow(std::uint32_t* pixels, int count, std::uint32_t value) { std::fill_n(pixels, count, value); }

// The colour's share is worked out once per row, the pixel's share per pixel, each rounded down on
// its own. At a = 128, colour 100 over 200 gives 100 * 128 / 255 = 50 plus 200 * 127 / 255 = 99,
// so 149.
void BlendRow(std::uint32_t* pixels, int count, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    const unsigned keep = 255U - a;
    const unsigned cr = r * a / 255U;
    const unsigned cg = g * a / 255U;
    const unsigned cb = b * a / 255U;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
    const __m128i one = _mm_set1_epi16(1);
    const auto colour = static_cast<short>(0);
    // Lanes follow the pixel's bytes in memory: blue, green, red, unused.
    const __m128i colours = _mm_setr_epi16(static_cast<short>(cb), static_cast<short>(cg), static_cast<short>(cr),
                                           colour, static_cast<short>(cb), static_cast<short>(cg),
                                           static_cast<short>(cr), colour);
    const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
    const auto blend = [&](__m128i below) {
        // The products need all 16 bits (at most 255 * 255), and Div255's sum peaks at 65280, so
        // no lane wraps; the shifts must stay logical, not arithmetic.
        __m128i x = _mm_mullo_epi16(below, keeps);
        x = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
        return _mm_add_epi16(x, colours);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        const __m128i out = _mm_packus_epi16(blend(_mm_unpacklo_epi8(below, zero)),
                                             blend(_mm_unpackhi_epi8(below, zero)));
        // The unused byte was blended too; the mask clears it, matching the scalar loop.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), _mm_and_si128(out, rgb));
    }
#endif
    // Takes what is left, such as the last two of ten pixels, or the whole row without SSE2.
    for (; i < count; ++i) {
        const std::uint32_t p = pixels[i];
        const unsigned pr = Div255(((p >> 16U) & 0xFFU) * keep) + cr;
        const unsigned pg = Div255(((p >> 8U) & 0xFFU) * keep) + cg;
        const unsigned pb = Div255((p & 0xFFU) * keep) + cb;
        // The two shares never add up to more than 255, so no channel carries into its neighbour.
        pixels[i] = pr << 16U | pg << 8U | pb;
    }
}

}  // namespace zs::platform::render
