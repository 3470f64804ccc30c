// The template viewer: the sample template of every component renders; a broken one is an error
// that names the template.
#include "platform/viewer/template_viewer.hpp"
#include "tests/platform/headless/small_harness.hpp"
#include "tests/platform/support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zs::platform::viewer {
namespace {

class TemplateViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h_ = headless::MakeSmallHarness();
        ASSERT_NE(h_, nullptr);
    }

    // A fresh folder per test: tests of this file, and of other builds, run in parallel processes.
    zs::platform::testing::TempFolder folder_;
    const std::filesystem::path& dir_ = folder_.Path();
    std::unique_ptr<headless::HeadlessHarness> h_;
};

TEST_F(TemplateViewerTest, RendersTheSampleOfEveryComponent)
{
    std::filesystem::create_directories(dir_);
    const auto png = dir_ / "sample.png";
    const Status done = RenderTemplateFile(
        *h_, std::filesystem::path(ZS_SOURCE_DIR) / "tests/data/templates/sample.prefab", png);
    ASSERT_TRUE(done) << done.GetError().message;
    EXPECT_GT(std::filesystem::file_size(png), 1000U);
    EXPECT_NE(h_->Find("Tools/Hint/Label"), nullptr);
    EXPECT_EQ(h_->Pixel(135, 2), 0xEEF2F8U) << "the background colour of the canvas";
}

TEST_F(TemplateViewerTest, ErrorsNameTheTemplate)
{
    std::filesystem::create_directories(dir_);
    const auto bad = dir_ / "broken.prefab";
    std::ofstream(bad) << R"({"name": "Root", "components": [{"type": "NoSuchKind"}]})";
    const Status failed = RenderTemplateFile(*h_, bad, dir_ / "out.png");
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.GetError().message.find("broken.prefab"), std::string::npos) << failed.GetError().message;
    EXPECT_NE(failed.GetError().message.find("NoSuchKind"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "out.png"));

    const Status missing = RenderTemplateFile(*h_, dir_ / "none.prefab", dir_ / "out.png");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Code(), Errc::NotFound);
}

}  // namespace
}  // namespace zs::platform::viewer
