// Headless runs given bad files: each is an error on stderr and a non-zero exit, never a hang, an
// endless read, or a short picture reported as written.
#include "platform/launch/app_runner.hpp"
#include "tests/platform/support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace zs::platform::launch {
namespace {

// Runs the application headless once for each row of a table and checks how it fails. A row holds
// a function that puts a bad path into the options, a text that stderr must contain and one that
// it must not. The fixture only carries the row; the test body makes a fresh temporary folder,
// lets the row fill the options, captures stderr around RunApp and compares.
struct BadRunCase {
    const char* name;
    // Fills the options; files it needs go in the given folder.
    std::function<void(options::Options&, const std::filesystem::path&)> set;
    const char* said;     // a part of the error message
    const char* notSaid;  // nothing of the kind may be logged ("" for no check)
};

class BadRun : public ::testing::TestWithParam<BadRunCase> {};

// Returns the path it was given, so a row can create a file and assign it to an option in one
// expression. The temporary stream is closed at the end of its statement, so the text is written
// before the path is used.
std::filesystem::path Written(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file) << text;
    return file;
}

TEST_P(BadRun, IsAnErrorThatSaysWhy)
{
    const BadRunCase& c = GetParam();
    const zs::platform::testing::TempFolder folder;
    options::Options options;
    options.headless = true;
    options.size = {90, 160};
    c.set(options, folder.Path());
    ::testing::internal::CaptureStderr();
    const int code = RunApp(options, nullptr);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // An empty text is found at position 0 of every string, so without this guard a row that wants
    // no check would fail.
    if (*c.notSaid != '\0') {
        EXPECT_EQ(said.find(c.notSaid), std::string::npos) << said;
    }
    // The program's name may lead a message once; two layers that both add it would show up here.
    EXPECT_EQ(said.find("zelto-sudoku: zelto-sudoku"), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRun,
    ::testing::Values(BadRunCase{"ScriptIsAFolder", [](options::Options& o, const auto& dir) { o.script = dir; },
                                 "is a folder, not a file", ""},
                      BadRunCase{"ScriptIsADevice", [](options::Options& o, const auto&) { o.script = "/dev/zero"; },
                                 "zelto-sudoku: --script: /dev/zero is not a regular file", ""},
                      BadRunCase{"ScriptIsAPipe",
                                 [](options::Options& o, const auto& dir) {
                                     // A plain open of a pipe for reading blocks until a writer
                                     // comes, and none does here, so a run that simply opened it
                                     // would hang.
                                     ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
                                     o.script = dir / "pipe";
                                 },
                                 "pipe is not a regular file", ""},
                      BadRunCase{"RenderIsADevice",
                                 [](options::Options& o, const auto& dir) {
                                     // /dev/zero never reaches end of file, so reading it whole
                                     // would not finish.
                                     o.render = "/dev/zero";
                                     o.out = dir / "x.png";
                                 },
                                 "zelto-sudoku: --render: /dev/zero is not a regular file", ""},
                      BadRunCase{"RenderNamesTheWholePath",
                                 [](options::Options& o, const auto& dir) {
                                     // The template has the same name as the program, so code that
                                     // looks for the prefix by name could cut the path short. The
                                     // expected text wants the path's leading slash right after
                                     // the prefix.
                                     o.render = Written(dir / "zelto-sudoku", "not a template");
                                     o.out = dir / "x.png";
                                 },
                                 "zelto-sudoku: /", ""},
                      BadRunCase{"OutOnAFullDisk", [](options::Options& o, const auto&) { o.out = "/dev/full"; },
                                 "zelto-sudoku: cannot write /dev/full", ""},
                      BadRunCase{"ShotOnAFullDisk",
                                 [](options::Options& o, const auto& dir) {
                                     o.script = Written(dir / "s.script", "shot /dev/full\n");
                                 },
                                 "s.script:1: cannot write /dev/full", "wrote"}),
    [](const ::testing::TestParamInfo<BadRunCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zs::platform::launch
