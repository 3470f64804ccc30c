// Command-line options of the builder: "--name value" pairs and plain words.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zelto::Sudoku::Tool {

struct Arguments {
    std::vector<std::string> words;              // everything that is not an option
    std::map<std::string, std::string> options;  // "--out dir" -> options["out"] = "dir"
    std::vector<std::string> flags;              // options without a value ("--fix")

    bool Has(const std::string& flag) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    // The option as a non-negative number; none when absent or not a number.
    std::optional<std::uint64_t> Number(const std::string& name) const;
};

// Splits argv[first..]; `flag_names` lists the options that take no value.
Arguments ParseArguments(int argc, char** argv, int first, const std::vector<std::string>& flag_names);

}  // namespace Zelto::Sudoku::Tool
