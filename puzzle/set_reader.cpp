// A hand-written JSON reader for the one shape of a puzzle set, with generic skipping of
// everything else, so a set of a thousand puzzles parses in well under a millisecond.
#include "puzzle/set_reader.hpp"

#include <cstdint>
#include <string>

#include "puzzle/puzzle_log.hpp"

namespace Zelto::Sudoku {
namespace {

// Bounds the mutual recursion of SkipValue and SkipContainer, which goes one level deeper for each
// nested container: depth 256 is read, 257 ends in a logged fault instead of eating up the stack.
constexpr int kMaxDepth = 256;

constexpr bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Gives -1 for a character that is not a hex digit, which ParseString uses as its test for a bad
// escape.
constexpr int HexValue(char ch)
{
    if (IsDigit(ch)) return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// A recursive-descent reader with a single cursor, p_, that only moves forward. Its Parse and Skip
// methods return false only when the text is malformed, and by then Fail has recorded the fault,
// so callers just pass the false on. Tokens are views into the text, which must outlive the
// parser.
class SetParser {
public:
    SetParser(std::string_view text, int side)
        : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()), side_(side)
    {}

    // ParseRoot has recorded its own fault by the time it returns false, so the message here is
    // kept only for text after the root object: "{} x" fails at byte 3. The result is moved out,
    // so call this once.
    SetReadResult Run()
    {
        SkipWs();
        if (!ParseRoot() || (SkipWs(), p_ != end_)) Fail("unexpected text");
        return std::move(result_);
    }

private:
    const char* p_;
    const char* begin_;
    const char* end_;
    int side_;
    bool failed_ = false;
    // Counts skipped entries as well as kept ones, so the index in a log line is the entry's
    // zero-based place in the file's list.
    std::size_t entry_index_ = 0;
    SetReadResult result_;

    // Records and logs the first fault only, with the byte offset where the cursor stood. It
    // returns false in every case, so a caller can end with "return Fail(...)", and it leaves the
    // entries read so far in the result.
    bool Fail(const char* what)
    {
        if (!failed_) {
            failed_ = true;
            result_.well_formed = false;
            result_.error = std::string(what) + " at byte " + std::to_string(p_ - begin_);
            PuzzleLog("puzzle set: not a valid set file, " + result_.error);
        }
        return false;
    }

    void SkipWs()
    {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // Leading whitespace is consumed even when the character does not match, so after a false the
    // cursor stands on the next token or at the end.
    bool Eat(char ch)
    {
        SkipWs();
        if (p_ == end_ || *p_ != ch) return false;
        ++p_;
        return true;
    }

    bool Peek(char ch)
    {
        SkipWs();
        return p_ != end_ && *p_ == ch;
    }

    // Reads a string; `raw` is its text between the quotes, with escapes left as written.
    bool ParseString(std::string_view& raw, bool& escaped)
    {
        if (!Eat('"')) return Fail("expected a string");
        const char* start = p_;
        escaped = false;
        while (p_ != end_ && *p_ != '"') {
            // Unsigned, because bytes of UTF-8 text from 0x80 up would be negative in a signed
            // char and be taken for control characters.
            const unsigned char ch = static_cast<unsigned char>(*p_);
            if (ch < 0x20) return Fail("control character in a string");
            if (ch == '\\') {
                escaped = true;
                // A backslash as the very last byte leaves the loop, and the end check below
                // reports the string as unterminated.
                if (++p_ == end_) break;
                if (*p_ == 'u') {
                    // Stops on the fourth hex digit, not past it, because the shared step at the
                    // end of the loop moves over it.
                    for (int i = 0; i < 4; ++i) {
                        if (++p_ == end_ || HexValue(*p_) < 0) return Fail("bad escape");
                    }
                } else if (std::string_view("\"\\/bfnrt").find(*p_) == std::string_view::npos) {
                    return Fail("bad escape");
                }
            }
            ++p_;
        }
        if (p_ == end_) return Fail("unterminated string");
        raw = {start, static_cast<std::size_t>(p_ - start)};
        ++p_;
        return true;
    }

    // Member names this reader acts on are plain ASCII; an escaped name is decoded first.
    static std::string DecodeKey(std::string_view raw)
    {
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                out.push_back(raw[i]);
                continue;
            }
            // Needs no bounds check: ParseString has already made sure that a character follows
            // each backslash and that four hex digits follow each "u".
            const char e = raw[++i];
            if (e == 'u') {
                unsigned code = 0;
                for (std::size_t k = 1; k <= 4; ++k) code = code * 16 + static_cast<unsigned>(HexValue(raw[i + k]));
                out.push_back(code < 0x80 ? static_cast<char>(code) : '\x01');
                i += 4;
            } else {
                out.push_back(e == 'n'   ? '\n'
                              : e == 't' ? '\t'
                              : e == 'r' ? '\r'
                              : e == 'b' ? '\b'
                              : e == 'f' ? '\f'
                                         : e);
            }
        }
        return out;
    }

    // Takes the colon too, so the member's value comes next. Only a name with escapes goes through
    // DecodeKey.
    bool ParseKey(std::string& key)
    {
        std::string_view raw;
        bool escaped = false;
        if (!ParseString(raw, escaped)) return false;
        key = escaped ? DecodeKey(raw) : std::string(raw);
        return Eat(':') || Fail("expected ':'");
    }

    // Reads a JSON number; `integer` is set when it is a whole number in int range.
    bool ParseNumber(std::int32_t& integer, bool& is_integer)
    {
        // Skips no whitespace itself, so the caller must have put the cursor on the number's first
        // character.
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return Fail("bad number");
        std::int64_t value = 0;
        is_integer = true;
        // A leading zero stands alone, as JSON demands: of "07" only the 0 is taken, and the
        // caller then fails on the 7 where it expects a separator.
        if (*p_ == '0') {
            ++p_;
        } else {
            while (p_ != end_ && IsDigit(*p_)) {
                // Below 2^40 another digit cannot overflow 64 bits. Longer numbers are still
                // consumed to their last digit, but are marked as not an integer.
                if (value < (std::int64_t{1} << 40))
                    value = value * 10 + (*p_ - '0');
                else
                    is_integer = false;
                ++p_;
            }
        }
        if (p_ != end_ && *p_ == '.') {
            // A fraction or an exponent rules out an integer even when the value is whole, as in
            // 1.0 or 1e0.
            is_integer = false;
            ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return Fail("bad number");
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            is_integer = false;
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !IsDigit(*p_)) return Fail("bad number");
            while (p_ != end_ && IsDigit(*p_)) ++p_;
        }
        if (negative) value = -value;
        // The sign is applied in 64 bits before this test, so -2147483648 is accepted and
        // 2147483648 is not.
        if (value > INT32_MAX || value < INT32_MIN) is_integer = false;
        integer = static_cast<std::int32_t>(is_integer ? value : 0);
        return true;
    }

    bool ParseLiteral(std::string_view word)
    {
        // The length is compared first so that the view never reaches past the end of the text.
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            return Fail("bad literal");
        p_ += word.size();
        return true;
    }

    // Skips any JSON value.
    bool SkipValue(int depth)
    {
        if (depth > kMaxDepth) return Fail("nesting too deep");
        SkipWs();
        if (p_ == end_) return Fail("expected a value");
        switch (*p_) {
        case '{': return SkipContainer('}', depth, true);
        case '[': return SkipContainer(']', depth, false);
        case '"': {
            std::string_view raw;
            bool escaped = false;
            return ParseString(raw, escaped);
        }
        case 't': return ParseLiteral("true");
        case 'f': return ParseLiteral("false");
        case 'n': return ParseLiteral("null");
        // Whatever starts no other kind of value is tried as a number, so a stray character is
        // reported as "bad number".
        default: {
            std::int32_t v = 0;
            bool integer = false;
            return ParseNumber(v, integer);
        }
        }
    }

    bool SkipContainer(char close, int depth, bool object)
    {
        ++p_;
        if (Eat(close)) return true;
        // An element must follow each comma, so "[1,]" fails when SkipValue meets the bracket.
        do {
            if (object) {
                std::string key;
                if (!ParseKey(key)) return false;
            }
            if (!SkipValue(depth + 1)) return false;
        } while (Eat(','));
        return Eat(close) || Fail("expected ',' or the end of a container");
    }

    // Reads an array of integers into `out`; `usable` turns false for anything that is not one.
    bool ParseIntArray(std::vector<std::int32_t>& out, bool& usable)
    {
        // Drops the numbers of an earlier member with the same name in this entry.
        out.clear();
        SkipWs();
        if (p_ != end_ && *p_ == 'n') {
            usable = false;  // a missing table
            return ParseLiteral("null");
        }
        // A value of another type is no fault in the JSON: it is skipped whole and only makes the
        // entry unusable.
        if (!Eat('[')) {
            usable = false;
            return SkipValue(2);
        }
        // Room for the 81 cells of a 9 x 9 board, so that the list does not regrow while it is
        // filled.
        out.reserve(81);
        if (Eat(']')) return true;
        // Each round takes a fast run, then one item by the general grammar. In "[1,2, 3]" the run
        // takes 1 and 2 and stops at the space, and ParseArrayItem reads the 3.
        for (;;) {
            ReadDigitRun(out);
            if (p_ != end_ && *p_ == ']') {
                ++p_;
                return true;
            }
            if (!ParseArrayItem(out, usable)) return false;
            if (Eat(',')) continue;
            return Eat(']') || Fail("expected ',' or ']'");
        }
    }

    // Reads the common run of one-digit values written as "d,d,d" without the general number
    // grammar, stopping before anything else (the closing bracket, spaces, longer numbers).
    void ReadDigitRun(std::vector<std::int32_t>& out)
    {
        const char* p = p_;
        // The character after the digit proves that the number is complete: "5," is taken, while
        // "12," stops at the 1. Requiring two characters keeps p[1] inside the text.
        while (end_ - p >= 2 && IsDigit(p[0]) && (p[1] == ',' || p[1] == ']')) {
            out.push_back(p[0] - '0');
            if (p[1] == ']') {
                // Leaves the cursor on the bracket for ParseIntArray to consume.
                p_ = p + 1;
                return;
            }
            p += 2;
        }
        p_ = p;
    }

    bool ParseArrayItem(std::vector<std::int32_t>& out, bool& usable)
    {
        SkipWs();
        if (p_ != end_ && (*p_ == '-' || IsDigit(*p_))) {
            std::int32_t v = 0;
            bool integer = false;
            if (!ParseNumber(v, integer)) return false;
            // Once false it stays false, so one bad item condemns the whole entry. The item is
            // still stored, as 0 when it is not an integer.
            usable = usable && integer;
            out.push_back(v);
            return true;
        }
        usable = false;
        return SkipValue(3);
    }

    // Returns false only for malformed text. An entry that is sound JSON but no valid puzzle is
    // counted by Skip and the list goes on.
    bool ParseEntry()
    {
        const std::size_t index = entry_index_++;
        SkipWs();
        SudoData entry;
        bool usable = true;
        if (!Peek('{')) {
            if (!SkipValue(2)) return false;
            return Skip(index, "not an object");
        }
        ++p_;
        if (!Eat('}')) {
            do {
                std::string key;
                if (!ParseKey(key)) return false;
                bool ok = true;
                if (key == "ResourceTable") {
                    ok = ParseIntArray(entry.ResourceTable, usable);
                } else if (key == "RightTable") {
                    ok = ParseIntArray(entry.RightTable, usable);
                } else {
                    ok = SkipValue(2);
                }
                if (!ok) return false;
            } while (Eat(','));
            if (!Eat('}')) return Fail("expected ',' or '}'");
        }
        // Comes before the consistency check because a number such as 2.5 was stored as 0, which
        // that check could not tell from a written 0.
        if (!usable) return Skip(index, "a table that is not a list of integers");
        if (!IsConsistentEntry(entry, side_))
            return Skip(index, "wrong length, value out of range or a given that differs from its answer");
        result_.entries.push_back(std::move(entry));
        return true;
    }

    // Returns true so that ParseEntry can return it directly: a dropped entry does not end the
    // read.
    bool Skip(std::size_t index, const char* why)
    {
        ++result_.skipped;
        PuzzleLog("puzzle set: entry " + std::to_string(index) + " skipped: " + why);
        return true;
    }

    // A null list counts as an empty one, without a log line. Any other type is logged and
    // skipped, and the text still counts as well formed.
    bool ParseEntries()
    {
        SkipWs();
        if (p_ != end_ && *p_ == 'n') return ParseLiteral("null");
        if (!Peek('[')) {
            PuzzleLog("puzzle set: \"sudoDatas\" is not a list");
            return SkipValue(1);
        }
        ++p_;
        if (Eat(']')) return true;
        do {
            if (!ParseEntry()) return false;
        } while (Eat(','));
        return Eat(']') || Fail("expected ',' or ']'");
    }

    // Members other than "sudoDatas" are checked as JSON and dropped. A root without that member
    // gives an empty set that is still well formed.
    bool ParseRoot()
    {
        if (!Eat('{')) return Fail("expected an object");
        if (Eat('}')) return true;
        do {
            std::string key;
            if (!ParseKey(key)) return false;
            if (key == "sudoDatas") {
                result_.entries.clear();  // a repeated member replaces the earlier one
                result_.skipped = 0;
                entry_index_ = 0;
                if (!ParseEntries()) return false;
            } else if (!SkipValue(1)) {
                return false;
            }
        } while (Eat(','));
        return Eat('}') || Fail("expected ',' or '}'");
    }
};

}  // namespace

// The result owns its tables and its error text, so `text` need only live until this returns.
SetReadResult ReadPuzzleSet(std::string_view text, int side) { return SetParser(text, side).Run(); }

}  // namespace Zelto::Sudoku
