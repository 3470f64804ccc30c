// The README and the manual page list the play screen's keys as its key table has them, and the
// manual page names the file the window's place is really kept in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/window/window_memory.hpp"
#include "play/screen/play_keys.hpp"

namespace Zelto::Sudoku {
namespace {

std::string ReadSource(const char* relative)
{
    std::ifstream in(std::filesystem::path(ZS_SOURCE_DIR) / relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The manual page's own spelling: en dashes and hyphens escaped.
std::string Roff(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "–") {
            out += "\\(en";
            i += 2;
        } else if (text[i] == '-') {
            out += "\\-";
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(KeyDocs, TheReadmeAndTheManualPageListEveryKeyOfTheTable)
{
    const std::string readme = ReadSource("README.md");
    const std::string manual = ReadSource("packaging/zelto-sudoku.6");
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(manual.empty());
    for (const PlayKey& key : PlayKeys()) {
        const std::string row = "| " + std::string(key.keys) + " | " + std::string(key.does) + " |\n";
        EXPECT_NE(readme.find(row), std::string::npos) << "README.md lacks the row " << row;
        const std::string entry = ".TP\n.B " + Roff(key.keys) + "\n" + Roff(key.does) + "\n";
        EXPECT_NE(manual.find(entry), std::string::npos) << "the manual page lacks\n" << entry;
    }
}

TEST(KeyDocs, TheManualPageNamesTheWindowPlaceFile)
{
    const std::string manual = ReadSource("packaging/zelto-sudoku.6");
    EXPECT_NE(manual.find(".RI ( " + Roff(zs::platform::window::kWindowPlaceFile) + " )"), std::string::npos);
}

}  // namespace
}  // namespace Zelto::Sudoku
