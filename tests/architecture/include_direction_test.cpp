// Every #include of the program's own sources points down the order drawn in docs/architecture.md:
// a pure model folder sees only the model folders under it, the platform sees only itself, the
// framework sees the platform and the model, and each game folder sees only the game folders under
// it. A new source folder must be given its place here before it builds green.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Walks a source tree, places each .cpp and .hpp file in a unit and reports the quoted includes
// that the layers and ranks forbid. UnitOf finds the unit of the including file and of its target,
// MaySee judges the pair, and WrongIncludes collects one line per finding. One test runs this over
// the real source tree; the fixture builds a small tree in the temp folder, which shows that wrong
// includes really are found.
enum class Layer { Model, Platform, Framework, Game, App };

// The rank counts only between two Model units or two Game units; MaySee ignores it elsewhere, so
// the framework folders all hold 0 and may include each other.
struct Unit {
    const char* folder;  // the longest folder that matches a file decides its unit
    Layer layer;
    int rank;            // within the model and the game: a unit sees units of lower or equal rank
};

// Bottom to top within each layer.
constexpr Unit kUnits[] = {
    {"puzzle", Layer::Model, 0},
    {"puzzle/steps", Layer::Model, 1},
    {"records/format", Layer::Model, 2},
    {"records/plain", Layer::Model, 3},
    {"records/play", Layer::Model, 4},
    {"records", Layer::Model, 5},
    {"records/root", Layer::Model, 6},
    {"play/rules", Layer::Model, 7},
    {"platform", Layer::Platform, 0},
    {"core", Layer::Framework, 0},
    {"scenes", Layer::Framework, 0},
    {"content", Layer::Framework, 0},
    {"services", Layer::Framework, 0},
    {"diagnostics", Layer::Framework, 0},
    {"moregames", Layer::Framework, 0},
    {"screens/common", Layer::Game, 0},
    {"play/view", Layer::Game, 1},
    {"play", Layer::Game, 2},
    {"screens/options", Layer::Game, 3},
    {"screens/home", Layer::Game, 4},
    {"screens/house", Layer::Game, 5},
    {"screens/routes", Layer::Game, 6},
    {"screens/start", Layer::Game, 7},
    {"app", Layer::App, 0},
};

// Takes a path with forward slashes, relative to the source root, and returns a pointer into
// kUnits, or null when no folder fits.
const Unit* UnitOf(const std::string& path)
{
    const Unit* best = nullptr;
    std::size_t best_length = 0;
    for (const Unit& unit : kUnits) {
        // The slash ends the match at a folder border. "records/root/game_data.hpp" matches both
        // "records/" (8 characters) and "records/root/" (13), so it gets rank 6, wherever the two
        // stand in the table.
        const std::string folder = std::string(unit.folder) + "/";
        if (path.starts_with(folder) && folder.size() > best_length) {
            best = &unit;
            best_length = folder.size();
        }
    }
    return best;
}

bool MaySee(const Unit& from, const Unit& to)
{
    switch (from.layer) {
    case Layer::Model:
        return to.layer == Layer::Model && to.rank <= from.rank;
    case Layer::Platform:
        return to.layer == Layer::Platform;
    case Layer::Framework:
        return to.layer != Layer::Game && to.layer != Layer::App;
    case Layer::Game:
        // A game file may see the model, the platform and the framework freely. Within the game
        // the rank decides: play/view (1) may include screens/common (0) but not screens/home (4).
        return to.layer != Layer::App && (to.layer != Layer::Game || to.rank <= from.rank);
    case Layer::App:
        return true;
    }
    // Each case above returns, so this answers only for a value outside the enumerators.
    return false;
}

// One line per wrong include or unplaced file, "file: includes target".
std::vector<std::string> WrongIncludes(const fs::path& root)
{
    // Matches only includes in quotes, with blanks allowed around the #; library headers in angle
    // brackets pass unseen. Static, so the pattern is compiled once.
    static const std::regex include_line(R"(^\s*#\s*include\s+"([^"]+)\")");
    // Build folders ("build", "build-asan", …) are skipped by their prefix.
    static const char* const kUnchecked[] = {"tests", "bench", "tools", "assets", "packaging", "docs", "cmake", ".git"};
    std::vector<std::string> wrong;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        // generic_string gives forward slashes on every platform, as kUnits and the skip list are
        // written.
        const std::string relative = fs::relative(it->path(), root).generic_string();
        if (it->is_directory()) {
            // The path is relative to the root, so only top-level folders are skipped: "tests" is
            // left out, while a folder "core/tests" would still be checked.
            const bool unchecked = relative.starts_with("build") ||
                                   std::any_of(std::begin(kUnchecked), std::end(kUnchecked),
                                               [&](const char* skipped) { return relative == skipped; });
            if (unchecked) {
                // Must be called while the iterator still stands on the folder; the next ++it
                // would otherwise step into it.
                it.disable_recursion_pending();
            }
            continue;
        }
        const std::string extension = it->path().extension().string();
        if (extension != ".cpp" && extension != ".hpp") {
            continue;
        }
        const Unit* from = UnitOf(relative);
        // A file without a unit is reported once and its includes are not read, as there is no
        // rank to judge them by.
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
            const Unit* to = UnitOf(target);
            // A target that fits no unit is let through, for example a header named without its
            // folder.
            if (to != nullptr && !MaySee(*from, *to)) {
                wrong.push_back(relative + ": includes " + target);
            }
        }
    }
    return wrong;
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines) {
        out << "  " << line << "\n";
    }
    return out.str();
}

TEST(IncludeDirection, EveryIncludeOfTheProgramPointsDown)
{
    const std::vector<std::string> wrong = WrongIncludes(ZS_SOURCE_DIR);
    EXPECT_TRUE(wrong.empty()) << "includes against the order of docs/architecture.md:\n" << Lines(wrong);
}

class IncludeDirectionFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name keeps the tests of this fixture apart, and remove_all clears what an
        // interrupted run left under the same name; a folder that does not exist is no error.
        root_ = fs::temp_directory_path() /
                ("include-direction-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& path, const std::string& text)
    {
        // An ofstream does not create folders, so the parents are made first.
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }

    fs::path root_;
};

TEST_F(IncludeDirectionFixture, FindsWhatPointsUpOrSidewaysAndFilesWithoutAPlace)
{
    Write("records/format/record_json.hpp", "#include \"records/root/game_data.hpp\"\n");  // model upwards
    Write("records/root/game_data.hpp", "#include \"records/format/record_json.hpp\"\n");  // fine
    Write("records/plain/date.cpp", "#include \"platform/log.hpp\"\n");                  // model sees platform
    Write("platform/log.cpp", "#include \"core/program.hpp\"\n");                       // platform upwards
    Write("play/view/cell.cpp", "#include \"screens/home/main_scene.hpp\"\n");          // game upwards
    Write("screens/home/main_scene.cpp", "#include \"play/view/cell.hpp\"\n");          // fine
    Write("elsewhere/thing.cpp", "");
    Write("tests/anything_test.cpp", "#include \"app/main.hpp\"\n");                    // not checked

    // Eight files are written: two include downwards, one lies in the skipped tests folder, and
    // five are wrong. The empty elsewhere/thing.cpp counts because the place is checked before the
    // contents.
    EXPECT_EQ(WrongIncludes(root_).size(), 5u) << Lines(WrongIncludes(root_));
    const std::string found = Lines(WrongIncludes(root_));
    // Searched for one by one because a directory walk has no fixed order.
    for (const char* expected : {"records/format/record_json.hpp: includes records/root/game_data.hpp",
                                 "records/plain/date.cpp: includes platform/log.hpp",
                                 "platform/log.cpp: includes core/program.hpp",
                                 "play/view/cell.cpp: includes screens/home/main_scene.hpp",
                                 "elsewhere/thing.cpp: its folder has no place in the order"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(found.find(expected), std::string::npos) << found;
    }
}

}  // namespace
