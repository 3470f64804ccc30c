// The log: the level threshold, switching it off, and the sink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.hpp"

namespace zs::platform::log {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
        // Each line is copied because a string_view does not own its text.
        SetSink([this](Level level, std::string_view line) { lines_.emplace_back(level, std::string(line)); });
    }
    void TearDown() override
    {
        // Sink, level and switch are shared by the whole process; without this reset one test's
        // settings would leak into the next.
        SetSink(nullptr);
        SetLevel(Level::Info);
        SetEnabled(true);
    }
    std::vector<std::pair<Level, std::string>> lines_;
};

TEST_F(LogTest, LinesBelowTheLevelAreDropped)
{
    SetLevel(Level::Warning);
    Debug("d");
    Info("i");
    Warning("w");
    Error("e");
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0], (std::pair<Level, std::string>{Level::Warning, "w"}));
    EXPECT_EQ(lines_[1], (std::pair<Level, std::string>{Level::Error, "e"}));
    EXPECT_FALSE(IsEnabled(Level::Info));
    // Off is only a threshold: it counts as disabled even though it is not below Warning in
    // meaning.
    EXPECT_FALSE(IsEnabled(Level::Off));
}

TEST_F(LogTest, SwitchedOffWritesNothingUntilSwitchedOn)
{
    SetEnabled(false);
    Error("lost");
    EXPECT_TRUE(lines_.empty());
    SetEnabled(true);
    Error("kept");
    // Exactly one line: the one written while switched off was dropped, not held back for later.
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].second, "kept");
}

}  // namespace
}  // namespace zs::platform::log
