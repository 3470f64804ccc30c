// Parsing headless scripts: whitespace-separated words, double quotes keep spaces in a path.
#include "platform/core/float_chars.hpp"
#include "platform/script/script.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace zs::platform::script {
namespace {

using Words = std::vector<std::string>;

// A quote groups words only where a word starts, and the closing quote ends the word at once: "a
// b"c gives the two words a b and c, while x"a b" splits at the space. An empty pair of quotes
// still yields a word, which counts as an argument. The carriage return of a CRLF line end is
// whitespace here and disappears.
Result<Words> SplitWords(std::string_view line)
{
    Words words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i])) != 0) {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                return Fail(Errc::InvalidArgument, "a quote is not closed");
            }
            word = std::string(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])) == 0) {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The finite check keeps infinities and NaN out of coordinates, times and step counts, which all
// pass through here.
std::optional<float> Number(const std::string& word)
{
    float value = 0.0F;
    if (!ParseWholeFloat(word, value) || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A line too short for the range gives false rather than reading past the end, so callers may ask
// before checking the word count themselves.
bool AllNumbers(const Words& words, std::size_t from, std::size_t count)
{
    if (from + count > words.size()) {
        return false;
    }
    for (std::size_t i = from; i < from + count; ++i) {
        if (!Number(words[i])) {
            return false;
        }
    }
    return true;
}

// Zero is accepted. On failure out keeps its earlier value.
Status Seconds(const std::string& word, float& out)
{
    const auto value = Number(word);
    if (!value || *value < 0.0F) {
        return Fail(Errc::InvalidArgument, "'" + word + "' is not a number of seconds");
    }
    out = *value;
    return {};
}

// extra is the number of words that follow the target: 0 for tap, 1 for press. The word count
// decides the form, so "press 100 200 0.5" (4 words, 3 + 1) is a point, while "press 5 2" (3
// words, 2 + 1) is the path "5" held for 2 seconds. The extra word itself is left to the caller.
Status ParseTarget(const Words& w, ScriptCommand& c, std::size_t extra)
{
    // "tap X Y" / "press X Y S": a point; otherwise one path.
    if (w.size() == 3 + extra && AllNumbers(w, 1, 2)) {
        c.at = {*Number(w[1]), *Number(w[2])};
        return {};
    }
    if (w.size() == 2 + extra) {
        c.path = w[1];
        return {};
    }
    return Fail(Errc::InvalidArgument, "'" + w[0] + "' takes a path or X Y" + (extra > 0 ? " and seconds" : ""));
}

Status ParseDrag(const Words& w, ScriptCommand& c)
{
    // Counts the words taken so far, the verb included, so w[used] is the optional step count.
    std::size_t used = 0;
    // Tried before the path form, since four numbers would also satisfy its minimum of three
    // words. "drag 10 20 30 40 5" takes five words and leaves 5 as the steps; "drag 1 2 3" has too
    // few numbers and becomes paths "1" and "2" with 3 steps.
    if (AllNumbers(w, 1, 4)) {
        c.at = {*Number(w[1]), *Number(w[2])};
        c.to = {*Number(w[3]), *Number(w[4])};
        used = 5;
    } else if (w.size() >= 3) {
        c.path = w[1];
        c.toPath = w[2];
        used = 3;
    } else {
        return Fail(Errc::InvalidArgument, "'drag' takes two paths or X1 Y1 X2 Y2, then optional steps");
    }
    if (w.size() == used + 1) {
        const auto steps = Number(w[used]);
        // The range is tested before the cast, so the value fits an int, and the floor comparison
        // turns away fractions such as 2.5.
        if (!steps || *steps < 1.0F || *steps > 10000.0F || std::floor(*steps) != *steps) {
            return Fail(Errc::InvalidArgument, "'" + w[used] + "' is not a number of steps");
        }
        c.steps = static_cast<int>(*steps);
    } else if (w.size() != used) {
        return Fail(Errc::InvalidArgument, "'drag' has too many arguments");
    }
    return {};
}

// count includes the verb, so a command with one argument passes 2.
Status ExpectCount(const Words& w, std::size_t count, const char* usage)
{
    if (w.size() != count) {
        return Fail(Errc::InvalidArgument, std::string("usage: ") + usage);
    }
    return {};
}

Status ParseExpect(const Words& w, ScriptCommand& c)
{
    using C = ScriptCommand::Check;
    static constexpr const char* kUsage =
        "usage: expect PATH active|inactive|missing, expect PATH text \"TEXT\", expect record PATH VALUE";
    // The record form is tested first, so "expect record text X" compares the record's value at
    // "text". With three words, "expect record active" instead checks an element whose path is
    // "record".
    if (w.size() == 4 && w[1] == "record") {
        c.check = C::Record;
        c.path = w[2];
        c.file = w[3];
        return {};
    }
    if (w.size() == 4 && w[2] == "text") {
        c.check = C::Text;
        c.path = w[1];
        c.file = w[3];
        return {};
    }
    if (w.size() == 3) {
        c.path = w[1];
        if (w[2] == "active" || w[2] == "inactive" || w[2] == "missing") {
            c.check = w[2] == "active" ? C::Active : w[2] == "inactive" ? C::Inactive : C::Missing;
            return {};
        }
    }
    return Fail(Errc::InvalidArgument, kUsage);
}

// Needs at least one word; ParseScript skips empty lines before calling. The kind is set before
// the arguments are checked, so c is meaningful only when the result is Ok.
Status ParseLine(const Words& w, ScriptCommand& c)
{
    using K = ScriptCommand::Kind;
    const std::string& verb = w[0];
    if (verb == "wait") {
        c.kind = K::Wait;
        Status s = ExpectCount(w, 2, "wait SECONDS");
        return s ? Seconds(w[1], c.seconds) : s;
    }
    if (verb == "tap") {
        c.kind = K::Tap;
        return ParseTarget(w, c, 0);
    }
    if (verb == "press") {
        c.kind = K::Press;
        Status s = ParseTarget(w, c, 1);
        // ParseTarget has accepted only 3 or 4 words by now, so the last one is the seconds in
        // both forms.
        return s ? Seconds(w.back(), c.seconds) : s;
    }
    if (verb == "drag") {
        c.kind = K::Drag;
        return ParseDrag(w, c);
    }
    if (verb == "scroll") {
        c.kind = K::Scroll;
        if (AllNumbers(w, 1, 4) && w.size() == 5) {
            c.at = {*Number(w[1]), *Number(w[2])};
            c.to = {*Number(w[3]), *Number(w[4])};
            return {};
        }
        // Here the numbers start at the third word: "scroll List 0 -200" sets path to List and the
        // motion to (0, -200).
        if (w.size() == 4 && AllNumbers(w, 2, 2)) {
            c.path = w[1];
            c.to = {*Number(w[2]), *Number(w[3])};
            return {};
        }
        return Fail(Errc::InvalidArgument, "usage: scroll PATH DX DY or scroll X Y DX DY");
    }
    if (verb == "key") {
        c.kind = K::Key;
        if (Status s = ExpectCount(w, 2, "key NAME"); !s) {
            return s;
        }
        const auto key = ParseKeyName(w[1]);
        if (!key) {
            return Fail(Errc::InvalidArgument, "unknown key '" + w[1] + "'");
        }
        c.key = *key;
        return {};
    }
    if (verb == "shot") {
        c.kind = K::Shot;
        Status s = ExpectCount(w, 2, "shot FILE.png");
        // A failed count does not return early here, so w[1] is read only when it exists.
        c.file = w.size() > 1 ? w[1] : "";
        return s;
    }
    if (verb == "expect") {
        c.kind = K::Expect;
        return ParseExpect(w, c);
    }
    if (verb == "back" || verb == "quit") {
        c.kind = verb == "back" ? K::Back : K::Quit;
        return ExpectCount(w, 1, verb == "back" ? "back" : "quit");
    }
    return Fail(Errc::InvalidArgument, "unknown command '" + verb + "'");
}

}  // namespace

// Stops at the first bad line and returns only its error, so a script with a mistake yields no
// commands at all.
Result<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string_view fileName)
{
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    std::size_t start = 0;
    // With <=, a text that ends in a newline gets one more, empty line, which is skipped below.
    // For "back\n" (5 bytes) start goes 0, 5, 6 and the loop ends.
    while (start <= text.size()) {
        // find gives npos on a last line without a newline; min turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file.
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        auto words = SplitWords(line);
        if (!words) {
            return Fail(Errc::InvalidArgument,
                        std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + words.GetError().message);
        }
        if (words.Value().empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (Status s = ParseLine(words.Value(), command); !s) {
            return Fail(Errc::InvalidArgument,
                        std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + s.GetError().message);
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

}  // namespace zs::platform::script
