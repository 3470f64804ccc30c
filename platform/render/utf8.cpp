// A strict UTF-8 decoder: outside text never reaches the font library malformed.
#include "platform/render/utf8.hpp"

namespace zs::platform::render {
namespace {

// Converts between UTF-8 and code points, putting U+FFFD in place of whatever is not valid.
// DecodeUtf8 takes the length from the lead byte, gathers the continuation bytes and lets Valid
// judge the result. AppendUtf8 goes the other way and applies the same limits, so it never writes
// a surrogate.
constexpr char32_t kReplacement = 0xFFFD;

// Returns 0 for bytes that cannot start a sequence: continuation bytes, 0xC0 and 0xC1, which could
// only begin overlong forms, and leads above 0xF4, which would pass U+10FFFF.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool Valid(char32_t cp, int length)
{
    // Smallest code point for each length, which rejects overlong forms: E0 80 80 decodes to 0,
    // below 0x800.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= kMinimum[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits, 0x0F for length 3, so E4 B8 AD starts with 4 and
        // ends as U+4E2D.
        char32_t cp = length == 1 ? lead : (lead & (0x7FU >> static_cast<unsigned>(length)));
        bool ok = true;
        for (int k = 1; k < length && ok; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (c & 0xC0U) == 0x80U;
            cp = (cp << 6U) | (c & 0x3FU);
        }
        if (!ok || !Valid(cp, length)) {
            out.push_back(kReplacement);
            // Skips one byte only, so a good character after a broken sequence survives: E4 B8 41
            // gives two replacements and then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0U | (cp >> 6U)));
        out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0U | (cp >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (cp >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((cp >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((cp >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (cp & 0x3FU)));
    }
}

}  // namespace zs::platform::render
