// Rich text: parsing of the markup and the table of inline icon names.
#include <charconv>
#include <map>
#include <mutex>

#include "platform/core/float_chars.hpp"
#include "platform/view/color_text.hpp"
#include "platform/view/text.hpp"

namespace zs::platform {

namespace {
// Turns marked-up text into a flat list of runs and keeps the shared table that maps icon names to
// glyphs or pictures. The parser walks the text once: a recognised tag changes the styles in force
// or emits an icon run, and the rest is appended as text under those styles. Parsing does not
// consult the table; an icon run carries just the name, so an unknown name passes through. The
// table is shared by the whole process, and its mutex is held for each read and write of the
// entries.
struct IconTable {
    std::mutex mutex;
    std::map<std::string, IconEntry, std::less<>> entries{
        {"home", {0xE88A, {}}},      {"ad", {0xE63A, {}}},    {"video", {0xE63A, {}}}, {"Timer", {0xE425, {}}},
        {"timer", {0xE425, {}}},     {"undo", {0xE166, {}}},  {"edit", {0xE3C9, {}}},  {"hint", {0xE0F0, {}}},
        {"lightbulb", {0xE0F0, {}}}, {"pause", {0xE034, {}}}, {"play", {0xE037, {}}},  {"settings", {0xE8B8, {}}},
        {"close", {0xE5CD, {}}},     {"check", {0xE5CA, {}}}, {"star", {0xE838, {}}},  {"trophy", {0xEA23, {}}},
        {"calendar", {0xE935, {}}},  {"back", {0xE5C4, {}}},  {"erase", {0xE14A, {}}}, {"palette", {0xE40A, {}}},
        {"chart", {0xE26B, {}}},     {"share", {0xE80D, {}}},
    };
};

IconTable& Icons()
{
    // Built on the first call, so it is ready even when another static initialiser asks for an
    // icon.
    static IconTable table;
    return table;
}

bool ParseNumber(std::string_view text, float& out) { return ParseWholeFloat(text, out); }

// The styles in force while parsing.
struct StyleStack {
    // A depth, not a flag: in "<b><b>x</b>y</b>" the y is still bold. Colors and sizes are stacks
    // whose last entry is in force.
    int bold = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    RichRun Blank() const
    {
        RichRun r;
        r.bold = bold > 0;
        r.hasColor = !colors.empty();
        if (r.hasColor) {
            r.color = colors.back();
        }
        // Size 0 means that no size tag is open; ApplyTag accepts just sizes above 0, so the two
        // cannot be confused.
        r.size = sizes.empty() ? 0 : sizes.back();
        return r;
    }
};

// Applies one tag; false when it is not one of ours (it is then shown as text).
bool ApplyTag(std::string_view tag, StyleStack& style, std::vector<RichRun>& out)
{
    if (tag == "b") {
        ++style.bold;
        return true;
    }
    if (tag == "/b") {
        // A stray closing tag is swallowed without effect. Without the floor the depth would fall
        // to -1 and the next "<b>" would bring it to 0, which is not bold.
        style.bold = style.bold > 0 ? style.bold - 1 : 0;
        return true;
    }
    if (tag == "/color") {
        if (!style.colors.empty()) {
            style.colors.pop_back();
        }
        return true;
    }
    if (tag == "/size") {
        if (!style.sizes.empty()) {
            style.sizes.pop_back();
        }
        return true;
    }
    Color color;
    if (tag.starts_with("color=") && ParseHexColor(tag.substr(6), color)) {
        style.colors.push_back(color);
        return true;
    }
    float size = 0;
    if (tag.starts_with("size=") && ParseNumber(tag.substr(5), size) && size > 0) {
        style.sizes.push_back(size);
        return true;
    }
    // "img=star,4" gives the name "star" and a lift of 4; without a comma the lift is 0. A bad
    // number or an empty name rejects the tag before a run is added.
    if (tag.starts_with("img=") && tag.size() > 4) {
        std::string_view body = tag.substr(4);
        float lift = 0;
        const std::size_t comma = body.find(',');
        if (comma != std::string_view::npos) {
            if (!ParseNumber(body.substr(comma + 1), lift)) {
                return false;
            }
            body = body.substr(0, comma);
        }
        if (body.empty()) {
            return false;
        }
        RichRun icon = style.Blank();
        icon.icon = true;
        icon.iconName = std::string(body);
        icon.iconLift = lift;
        out.push_back(std::move(icon));
        return true;
    }
    return false;
}

void AppendText(std::vector<RichRun>& out, const StyleStack& style, std::string_view text)
{
    RichRun run = style.Blank();
    if (!out.empty()) {
        // Text in an unchanged style joins the previous run, so "a < b", which the parser hands
        // over as "a " and "< b", ends up as one run. Icons and line breaks are never extended.
        RichRun& last = out.back();
        if (!last.icon && !last.lineBreak && last.bold == run.bold && last.hasColor == run.hasColor &&
            (!run.hasColor || last.color == run.color) && last.size == run.size) {
            last.text += text;
            return;
        }
    }
    run.text = std::string(text);
    out.push_back(std::move(run));
}
}  // namespace

void TextIcons::SetGlyph(std::string name, char32_t codepoint)
{
    // An existing name is replaced, built-in ones included.
    std::lock_guard lock(Icons().mutex);
    Icons().entries[std::move(name)] = IconEntry{codepoint, {}};
}

void TextIcons::SetPicture(std::string name, std::string pictureName)
{
    std::lock_guard lock(Icons().mutex);
    Icons().entries[std::move(name)] = IconEntry{0, std::move(pictureName)};
}

const IconEntry* TextIcons::Lookup(std::string_view name)
{
    std::lock_guard lock(Icons().mutex);
    auto it = Icons().entries.find(name);
    // Map nodes stay where they are when other names are added, so the pointer remains valid after
    // the lock is released. Setting the same name again changes the entry it points to.
    return it == Icons().entries.end() ? nullptr : &it->second;
}

std::vector<RichRun> ParseRichText(std::string_view text)
{
    std::vector<RichRun> out;
    StyleStack style;
    std::size_t i = 0;
    while (i < text.size()) {
        const char ch = text[i];
        if (ch == '\n') {
            // The break is a run of its own with no style; open tags stay in force on the next
            // line.
            RichRun br;
            br.lineBreak = true;
            out.push_back(br);
            ++i;
            continue;
        }
        if (ch == '<') {
            const std::size_t close = text.find('>', i + 1);
            const std::size_t reopen = text.find('<', i + 1);
            // The '>' must come before any further '<'. In "1 < 2 <b>x" the first '<' is therefore
            // text, and "<b>" is still found as a tag.
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close) &&
                ApplyTag(text.substr(i + 1, close - i - 1), style, out)) {
                i = close + 1;
                continue;
            }
        }
        // The search starts one past i, so a '<' that was not a tag is taken as text and the loop
        // always advances.
        std::size_t next = text.find_first_of("<\n", i + 1);
        if (next == std::string_view::npos) {
            next = text.size();
        }
        AppendText(out, style, text.substr(i, next - i));
        i = next;
    }
    return out;
}

}  // namespace zs::platform
