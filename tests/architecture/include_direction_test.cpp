// Every #include of the program's own sources points down the order of cmake/layers.txt: a pure
// model folder sees only the model folders under it, a platform folder only the platform folders
// under it, a framework folder sees the framework folders under it, the platform and the model,
// and each game folder sees the game folders under it and everything below the game. A new source folder must be given
// its place in the list before it builds green.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/architecture/layer_list.hpp"

namespace {

namespace fs = std::filesystem;
using zs::architecture::Layer;
using zs::architecture::LayerList;
using zs::architecture::Unit;

// The longest folder of the list that the path starts with decides its unit.
const Unit* UnitOf(const std::vector<Unit>& units, const std::string& path)
{
    // Stays null when no folder matches. Otherwise the result points into the caller's vector,
    // which must outlive it.
    const Unit* best = nullptr;
    std::size_t best_length = 0;
    for (const Unit& unit : units) {
        // The slash makes the match end at a folder boundary: "play" takes "play/view/cell.cpp"
        // but not "playground/cell.cpp".
        const std::string folder = unit.folder + "/";
        if (path.starts_with(folder) && folder.size() > best_length) {
            best = &unit;
            best_length = folder.size();
        }
    }
    return best;
}

// Ranks are compared only inside one layer, because each layer counts its own from 0. Equal ranks
// pass, which lets a folder include itself and its peers on the same line of the list.
bool MaySee(const Unit& from, const Unit& to)
{
    const bool lower_or_peer = to.layer == from.layer && to.rank <= from.rank;
    switch (from.layer) {
    case Layer::Model:
    case Layer::Platform: return lower_or_peer;
    case Layer::Framework: return to.layer == Layer::Model || to.layer == Layer::Platform || lower_or_peer;
    // Everything outside the game is open to it except the app; another game folder must be at the
    // same rank or lower.
    case Layer::Game: return (to.layer != Layer::Game && to.layer != Layer::App) || lower_or_peer;
    case Layer::App: return true;
    }
    return false;
}

// One line per wrong include or unplaced file, "file: includes target".
std::vector<std::string> WrongIncludes(const fs::path& root, const std::vector<Unit>& units)
{
    // Only quoted includes match, so system and library headers in angle brackets are left out.
    // Spaces around the hash are allowed, and the first group is the path between the quotes.
    static const std::regex include_line(R"(^\s*#\s*include\s+"([^"]+)\")");
    // Build folders ("build", "build-asan", …) are skipped by their prefix.
    static const char* const kUnchecked[] = {"tests", "bench", "tools", "assets", "packaging", "docs", "cmake", ".git"};
    std::vector<std::string> wrong;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory()) {
            // Both tests use the path from the root, so a "tests" folder deeper in the tree is
            // still walked. The build test is a plain prefix and covers any path from the root
            // that begins with those letters.
            const bool unchecked = relative.starts_with("build") ||
                                   std::any_of(std::begin(kUnchecked), std::end(kUnchecked),
                                               [&](const char* skipped) { return relative == skipped; });
            if (unchecked) {
                // Without this the iterator would go down into the folder on its next step; the
                // continue alone skips just the folder's own entry.
                it.disable_recursion_pending();
            }
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".cpp" && extension != ".hpp") {
            continue;
        }
        const Unit* from = UnitOf(units, relative);
        // Placement is judged before the file is opened, so an empty file is reported too. A
        // source file directly in the root also lands here, as no listed folder matches it.
        if (from == nullptr) {
            wrong.push_back(relative + ": its folder has no place in the order");
            continue;
        }
        std::ifstream in(it->path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, include_line)) {
                continue;
            }
            const std::string target = match[1].str();
            // The target is looked up as written, so it is read as a path from the root and need
            // not exist on disk. One that starts with no listed folder has no unit and is not
            // judged.
            const Unit* to = UnitOf(units, target);
            if (to != nullptr && !MaySee(*from, *to)) {
                wrong.push_back(relative + ": includes " + target);
            }
        }
    }
    return wrong;
}

// Serves both as the failure message and as the text the fixture test searches for its expected
// entries.
std::string Lines(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines) {
        out << "  " << line << "\n";
    }
    return out.str();
}

// The list is read anew for each test, when its fixture object is built. A list that could not be
// read fails fatally in SetUp, so the test body does not run on a partial order.
class IncludeDirection : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(layers.error.empty()) << layers.error; }
    const LayerList layers = zs::architecture::ReadSourceLayers();
};

TEST_F(IncludeDirection, EveryIncludeOfTheProgramPointsDown)
{
    const std::vector<std::string> wrong = WrongIncludes(ZS_SOURCE_DIR, layers.units);
    EXPECT_TRUE(wrong.empty()) << "includes against the order of cmake/layers.txt:\n" << Lines(wrong);
}

// Catches the opposite drift: a folder removed or renamed in the tree but still named in the list.
TEST_F(IncludeDirection, EveryFolderOfTheListIsAFolderOfTheTree)
{
    for (const Unit& unit : layers.units) {
        EXPECT_TRUE(fs::is_directory(fs::path(ZS_SOURCE_DIR) / unit.folder)) << unit.folder;
    }
}

TEST(LayerList, ALineWithoutALayerOrAFolderIsNoList)
{
    // In turn: a layer and library without a folder, an unknown layer name, and a layer with
    // nothing after it. The comment and the valid line put before each show that good lines do not
    // hide a bad one.
    for (const char* text : {"model zs_puzzle\n", "moddel zs_puzzle puzzle\n", "model\n"}) {
        std::istringstream in(std::string("# a comment\nplatform zs_platform platform\n") + text);
        EXPECT_FALSE(zs::architecture::ReadLayerList(in).error.empty()) << text;
    }
    std::istringstream peers("framework zs_framework core\nframework zs_framework a b  # peers\n");
    const LayerList list = zs::architecture::ReadLayerList(peers);
    ASSERT_TRUE(list.error.empty()) << list.error;
    // Three folders on two lines: core has rank 0, while a and b share rank 1, since the rank
    // grows per line and not per folder. The trailing comment adds no folder.
    ASSERT_EQ(list.units.size(), 3u);
    EXPECT_EQ(list.units[1].rank, list.units[2].rank);
    EXPECT_EQ(list.units[0].rank + 1, list.units[1].rank);
}

// Gives a test an empty source tree of its own in the temporary folder while keeping the real
// layer list. The expectations therefore depend on cmake/layers.txt, and moving a folder there can
// change them.
class IncludeDirectionFixture : public IncludeDirection {
protected:
    void SetUp() override
    {
        IncludeDirection::SetUp();
        // The test's name is part of the folder name, so different tests of this fixture do not
        // share a tree.
        root_ = fs::temp_directory_path() /
                ("include-direction-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left, since stray files would change the count;
        // a missing folder is no error.
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories((root_ / path).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the tree is walked.
        std::ofstream(root_ / path) << text;
    }

    fs::path root_;
};

// Seventeen small files: five allowed includes, one file in an unchecked folder, and eleven that
// must be reported. Most of the included headers are never written, as only their paths matter.
TEST_F(IncludeDirectionFixture, FindsWhatPointsUpOrSidewaysAndFilesWithoutAPlace)
{
    Write("records/format/record_json.hpp", "#include \"records/root/game_data.hpp\"\n");  // model upwards
    Write("records/root/game_data.hpp", "#include \"records/format/record_json.hpp\"\n");  // fine
    Write("records/plain/date.cpp", "#include \"platform/log.hpp\"\n");                    // model sees platform
    Write("platform/log.cpp", "#include \"core/program.hpp\"\n");                          // platform upwards
    Write("platform/fs/folder.cpp", "#include \"platform/view/world.hpp\"\n");             // platform upwards
    Write("platform/view/world.cpp", "#include \"platform/fs/folder.hpp\"\n");             // fine
    Write("content/texts.cpp", "#include \"services/device/platform_helper.hpp\"\n");      // framework upwards
    Write("core/program.cpp", "#include \"wiring/framework_setup.hpp\"\n");                // framework upwards
    Write("wiring/framework_setup.cpp", "#include \"moregames/card.hpp\"\n");              // fine
    Write("services/ads/ads.cpp", "#include \"services/device/platform_helper.hpp\"\n");   // fine: peers
    Write("moregames/card.cpp", "#include \"play/view/cell.hpp\"\n");                      // framework sees game
    Write("play/view/cell.cpp", "#include \"screens/home/main_scene.hpp\"\n");             // game upwards
    Write("screens/home/main_scene.cpp", "#include \"play/view/cell.hpp\"\n");             // fine
    Write("rules/scoring.cpp", "#include \"gameui/theme_palette.hpp\"\n");                 // rules see no screen
    Write("gameui/message_box.cpp", "#include \"play/screen/play_scene.hpp\"\n");          // shared parts see no play
    Write("elsewhere/thing.cpp", "");
    Write("tests/anything_test.cpp", "#include \"app/main.hpp\"\n");  // not checked

    const std::vector<std::string> wrong = WrongIncludes(root_, layers.units);
    // The exact count catches an allowed include reported by mistake, which the search below would
    // not notice.
    EXPECT_EQ(wrong.size(), 11u) << Lines(wrong);
    const std::string found = Lines(wrong);
    // Each line is searched for in the joined text because a directory walk gives its entries in
    // no fixed order.
    for (const char* expected :
         {"records/format/record_json.hpp: includes records/root/game_data.hpp",
          "records/plain/date.cpp: includes platform/log.hpp", "platform/log.cpp: includes core/program.hpp",
          "platform/fs/folder.cpp: includes platform/view/world.hpp",
          "content/texts.cpp: includes services/device/platform_helper.hpp",
          "core/program.cpp: includes wiring/framework_setup.hpp", "moregames/card.cpp: includes play/view/cell.hpp",
          "play/view/cell.cpp: includes screens/home/main_scene.hpp",
          "rules/scoring.cpp: includes gameui/theme_palette.hpp",
          "gameui/message_box.cpp: includes play/screen/play_scene.hpp",
          "elsewhere/thing.cpp: its folder has no place in the order"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(found.find(expected), std::string::npos) << found;
    }
}

}  // namespace
