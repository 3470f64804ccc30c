// Option parsing for the builder's commands.
#include "tools/builder/arguments.hpp"

#include <algorithm>
#include <charconv>

namespace Zelto::Sudoku::Tool {

// Sorts a command line into plain words, valued options and bare flags, then answers lookups on
// the result. ParseArguments fills the three containers once and strips the leading dashes, so the
// lookups take names without them. Number returns none both for an absent option and for a
// malformed one; a caller that must tell them apart checks the options map first.
bool Arguments::Has(const std::string& flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::string Arguments::Text(const std::string& name, const std::string& fallback) const
{
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

std::optional<std::uint64_t> Arguments::Number(const std::string& name) const
{
    const auto found = options.find(name);
    if (found == options.end()) return std::nullopt;
    std::uint64_t value = 0;
    const std::string& text = found->second;
    // The end pointer must reach the end of the text, so "12x" is refused, as are a sign, an empty
    // value and an overflow.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Arguments ParseArguments(int argc, char** argv, int first, const std::vector<std::string>& flag_names)
{
    Arguments parsed;
    for (int i = first; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) != 0) {
            parsed.words.push_back(word);
            continue;
        }
        const std::string name = word.substr(2);
        // An unlisted name takes the next word whatever it looks like; as the last word it becomes
        // a flag.
        if (std::find(flag_names.begin(), flag_names.end(), name) != flag_names.end() || i + 1 >= argc) {
            parsed.flags.push_back(name);
        } else {
            parsed.options[name] = argv[++i];
        }
    }
    return parsed;
}

}  // namespace Zelto::Sudoku::Tool
