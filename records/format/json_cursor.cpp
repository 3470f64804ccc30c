// Walking and checking a JSON text in place.
#include "records/format/json_cursor.hpp"
#include "records/format/float_chars.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace Zelto::Sudoku {
namespace {

// Reads a JSON text in place, with one cursor position that every reader moves forward. Typed
// readers take a value the caller expects, and SkipValue checks and passes over one of any kind.
// Both rest on the same number, string and key readers, so skipped members meet the same grammar.
// A failed read returns false and may leave the cursor part way through the token, so it is not a
// point to retry from.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number no double holds (1e400): refused wherever it stands, also in a member nobody reads, as
// the tree reader refuses the whole text for it. Too small is a zero of its sign, as there.
bool IsTooLargeForADouble(std::string_view token, double& value)
{
    const DoubleParse parsed = ParseDouble(token);
    if (parsed.ec == std::errc{}) value = parsed.value;
    if (parsed.ec != std::errc::result_out_of_range) return false;
    // The range error covers both ends, so the sign of the exponent tells them apart: 1e400 is too
    // large, while -1e-400 becomes -0.0 and is accepted.
    const bool tiny = token.find("e-") != std::string_view::npos || token.find("E-") != std::string_view::npos;
    if (!tiny) return true;
    value = token.front() == '-' ? -0.0 : 0.0;
    return false;
}

// Appends one code point as one to four bytes, six bits in each byte after the lead. U+20AC takes
// the three-byte branch and gives E2 82 AC. Surrogates are not checked here; ReadEscape has
// combined or refused them before the call.
void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

void JsonCursor::SkipBom()
{
    // Sets an absolute position, so this belongs before any other read.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
}

bool JsonCursor::AtEnd()
{
    SkipSpace();
    return at_ == text_.size();
}

void JsonCursor::SkipSpace()
{
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++at_;
    }
}

bool JsonCursor::Take(char c)
{
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
}

bool JsonCursor::TakeWord(std::string_view word)
{
    // At the end of the text substr gives an empty view, so the comparison fails without reading
    // past it. The character after the word is not examined: "nullx" leaves the cursor on the x.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
}

bool JsonCursor::TakeNull()
{
    // A miss moves the cursor past white space only, so another reader can still try the same
    // value.
    SkipSpace();
    return TakeWord("null");
}

bool JsonCursor::ReadBool(bool& out)
{
    SkipSpace();
    if (TakeWord("true")) {
        out = true;
        return true;
    }
    out = false;
    return TakeWord("false");
}

bool JsonCursor::ReadDigits()
{
    const std::size_t start = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    return at_ > start;
}

bool JsonCursor::ReadNumber(std::string_view& token, bool& integer)
{
    SkipSpace();
    const std::size_t start = at_;
    Take('-');
    // After a 0 no further digit is taken, so "01" yields the token "0" and leaves the cursor on
    // the 1.
    if (Take('0')) {
        // A leading zero stands alone.
    } else if (!(at_ < text_.size() && text_[at_] >= '1' && text_[at_] <= '9' && ReadDigits())) {
        return false;
    }
    // Judged by form, not value: 1.0 and 1e2 are whole numbers but clear the flag, so ReadInt
    // refuses them.
    integer = true;
    if (Take('.')) {
        integer = false;
        if (!ReadDigits()) return false;
    }
    if (Take('e') || Take('E')) {
        integer = false;
        if (!Take('+')) Take('-');
        if (!ReadDigits()) return false;
    }
    token = text_.substr(start, at_ - start);
    return true;
}

bool JsonCursor::ReadInt(std::int32_t& out)
{
    std::string_view token;
    bool integer = false;
    if (!ReadNumber(token, integer) || !integer) return false;
    std::int64_t value = 0;
    const auto parsed = std::from_chars(token.data(), token.data() + token.size(), value);
    // Parsing into 64 bits lets 2147483648 arrive intact and fail the range test; numbers beyond
    // even 64 bits set the error code.
    if (parsed.ec != std::errc{} || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

bool JsonCursor::ReadFloat(float& out)
{
    std::string_view token;
    bool integer = false;
    if (!ReadNumber(token, integer)) return false;
    double value = 0;
    if (IsTooLargeForADouble(token, value)) return false;
    // Tested while still a double, because converting a value beyond the float range is undefined:
    // 1e39 is refused here.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(value);
    return true;
}

bool JsonCursor::ReadHex4(std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        int digit = 0;
        if (IsDigit(c)) {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

bool JsonCursor::ReadEscape(std::string* decoded)
{
    if (at_ >= text_.size()) return false;
    const char c = text_[at_++];
    const std::string_view simple = "\"\\/bfnrt";
    const std::string_view meant = "\"\\/\b\f\n\r\t";
    // The two strings run in parallel: n is at index 5 in the first, and the line feed at index 5
    // in the second.
    if (const auto index = simple.find(c); index != std::string_view::npos) {
        if (decoded) *decoded += meant[index];
        return true;
    }
    std::uint32_t code = 0;
    if (c != 'u' || !ReadHex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate without its high one
    if (code >= 0xD800 && code <= 0xDBFF) {
        std::uint32_t low = 0;
        if (!TakeWord("\\u") || !ReadHex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
        // Each half carries ten bits above the 0x10000 base. For D83D DE00 that is 0x10000 +
        // 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (decoded) AppendUtf8(*decoded, code);
    return true;
}

// Expects the cursor on a byte of 0x80 or above, which ReadString has made sure of; the lead byte
// is read without a bounds check.
bool JsonCursor::ReadUtf8(std::string* decoded)
{
    // Well-formed sequences only: no overlong forms, no surrogates, nothing above U+10FFFF.
    const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text_[i]); };
    const unsigned char lead = byte(at_);
    int length = 0;
    // Bounds for the second byte only; later bytes take the full 80 to BF range. Narrowing them
    // for E0, ED, F0 and F4 is what shuts out the forbidden forms, such as E0 80 80.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return false;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are touched.
    if (at_ + static_cast<std::size_t>(length) > text_.size()) return false;
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at_ + static_cast<std::size_t>(i));
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
    }
    if (decoded) decoded->append(text_.substr(at_, static_cast<std::size_t>(length)));
    at_ += static_cast<std::size_t>(length);
    return true;
}

// Appends to the target without clearing it. A null target runs the same checks but builds no
// text, which is how values are skipped.
bool JsonCursor::ReadString(std::string* decoded)
{
    if (!Take('"')) return false;
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == '"') {
            ++at_;
            return true;
        }
        if (c == '\\') {
            ++at_;
            if (!ReadEscape(decoded)) return false;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            if (decoded) *decoded += c;
            ++at_;
        } else if (!ReadUtf8(decoded)) {
            return false;
        }
    }
    return false;
}

bool JsonCursor::ReadKey(std::string_view& key)
{
    key_buffer_.clear();
    if (!ReadString(&key_buffer_)) return false;
    // The view points into the shared buffer, so the next ReadKey overwrites it; copy the key if
    // it must last longer.
    key = key_buffer_;
    SkipSpace();
    return Take(':');
}

bool JsonCursor::SkipScalar()
{
    if (at_ >= text_.size()) return false;
    const char c = text_[at_];
    if (c == '"') return ReadString(nullptr);
    if (c == 't') return TakeWord("true");
    if (c == 'f') return TakeWord("false");
    if (c == 'n') return TakeWord("null");
    std::string_view token;
    bool integer = false;
    double value = 0;
    return ReadNumber(token, integer) && !IsTooLargeForADouble(token, value);
}

bool JsonCursor::SkipValue()
{
    // An explicit stack replaces recursion, so deep nesting costs one byte of heap per level
    // instead of call stack. For {"a":[1,2]} it holds }, then }], and empties again as the two
    // closers are met.
    std::vector<char> open;  // the containers entered, innermost last
    for (;;) {
        SkipSpace();
        // A value starts here.
        if (Take('{')) {
            SkipSpace();
            // An empty container is never pushed; it counts as a finished value and falls through
            // to the closing loop.
            if (!Take('}')) {
                std::string_view key;
                if (!ReadKey(key)) return false;
                open.push_back('}');
                continue;
            }
        } else if (Take('[')) {
            SkipSpace();
            if (!Take(']')) {
                open.push_back(']');
                continue;
            }
        } else if (!SkipScalar()) {
            return false;
        }
        // A value ended: close containers until one continues with a ','.
        for (;;) {
            if (open.empty()) return true;
            SkipSpace();
            if (Take(open.back())) {
                open.pop_back();
                continue;
            }
            if (!Take(',')) return false;
            SkipSpace();
            std::string_view key;
            // After a comma an object needs another key, while an array goes straight to its next
            // value. A trailing comma fails both ways: the key reader finds } or the scalar reader
            // finds ].
            if (open.back() == '}' && !ReadKey(key)) return false;
            break;
        }
    }
}

}  // namespace Zelto::Sudoku
