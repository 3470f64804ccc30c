// A reader that walks a JSON text in place, checking it as strictly as a full parser would.
//
//   JsonCursor::SkipBom / AtEnd     the text's start and its end after the last value
//   JsonCursor::ReadInt / ReadFloat / ReadBool / TakeNull   scalars
//   JsonCursor::ReadArray / ReadObject                      containers, element by element
//   JsonCursor::SkipValue           any value, nested to any depth without recursion
//
// The grammar is RFC 8259: no comments, no trailing commas, numbers without leading zeros or
// '+', strings of well-formed UTF-8 with valid escapes (surrogates in pairs). Every call returns
// false on text that breaks it, after which the cursor is of no further use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Zelto::Sudoku {

class JsonCursor {
public:
    explicit JsonCursor(std::string_view text) : text_(text) {}

    // Steps over a UTF-8 byte order mark at the very start.
    void SkipBom();
    // Only whitespace is left.
    bool AtEnd();

    // An integer (no fraction, no exponent) within the 32-bit range.
    bool ReadInt(std::int32_t& out);
    // Any number within the float range.
    bool ReadFloat(float& out);
    bool ReadBool(bool& out);
    // Consumes a null when one comes next; false (and nothing consumed) otherwise.
    bool TakeNull();
    bool SkipValue();

    // '[' element (',' element)* ']': `element()` reads one element and says whether it could.
    template <class Element>
    bool ReadArray(Element&& element)
    {
        SkipSpace();
        if (!Take('[')) return false;
        SkipSpace();
        if (Take(']')) return true;
        for (;;) {
            if (!element()) return false;
            SkipSpace();
            if (Take(']')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

    // '{' key ':' value (',' key ':' value)* '}': `member(key)` reads one value. The key is valid
    // until the member reads a nested object.
    template <class Member>
    bool ReadObject(Member&& member)
    {
        SkipSpace();
        if (!Take('{')) return false;
        SkipSpace();
        if (Take('}')) return true;
        for (;;) {
            std::string_view key;
            if (!ReadKey(key)) return false;
            SkipSpace();
            if (!member(key)) return false;
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
            SkipSpace();
        }
    }

private:
    void SkipSpace();
    bool Take(char c);
    bool TakeWord(std::string_view word);
    // A key and its ':'; escapes are decoded into key_buffer_.
    bool ReadKey(std::string_view& key);
    // A string; its decoded text goes to `decoded` when given.
    bool ReadString(std::string* decoded);
    bool ReadEscape(std::string* decoded);
    bool ReadHex4(std::uint32_t& value);
    bool ReadUtf8(std::string* decoded);
    // A number token; `integer` when it has no fraction and no exponent.
    bool ReadNumber(std::string_view& token, bool& integer);
    bool ReadDigits();
    bool SkipScalar();

    std::string_view text_;
    std::size_t at_ = 0;
    std::string key_buffer_;
};

}  // namespace Zelto::Sudoku
