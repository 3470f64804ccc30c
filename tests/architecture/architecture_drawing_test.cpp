// The drawing of docs/architecture.md names the folders of cmake/layers.txt, line for line, top to
// bottom: the page cannot drift from the order the build and the include check use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/architecture/layer_list.hpp"

namespace {

using Folders = std::vector<std::vector<std::string>>;

// The folders at the start of each line of the first drawing after the order's heading (words
// ending in "/", without it), top to bottom; the separator lines are skipped.
Folders DrawnFolders(std::istream& page)
{
    Folders drawn;
    std::string line;
    while (std::getline(page, line) && line != "## The order of the folders") {}
    while (std::getline(page, line) && !line.starts_with("```")) {}
    while (std::getline(page, line) && !line.starts_with("```")) {
        std::istringstream words(line);
        std::vector<std::string> folders;
        std::string word;
        while (words >> word && word.size() > 1 && word.ends_with("/")) {
            folders.push_back(word.substr(0, word.size() - 1));
        }
        if (!folders.empty()) {
            drawn.push_back(folders);
        }
    }
    return drawn;
}

TEST(ArchitectureDrawing, NamesTheFoldersOfTheLayerListInItsOrder)
{
    const zs::architecture::LayerList layers = zs::architecture::ReadSourceLayers();
    ASSERT_TRUE(layers.error.empty()) << layers.error;
    Folders listed(layers.lines.rbegin(), layers.lines.rend());
    std::ifstream page(std::filesystem::path(ZS_SOURCE_DIR) / "docs" / "architecture.md");
    ASSERT_TRUE(page) << "docs/architecture.md cannot be read";
    const Folders drawn = DrawnFolders(page);
    ASSERT_EQ(drawn.size(), listed.size()) << "the drawing has another number of lines than cmake/layers.txt";
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k + 1) + " from the top: " + listed[k].front());
        EXPECT_EQ(drawn[k], listed[k]);
    }
}

}  // namespace
