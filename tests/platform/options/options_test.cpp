// The command-line parser: every option, both spellings of a value, and the errors.
#include <gtest/gtest.h>

#include "platform/options/options.hpp"

namespace zs::platform::options {
namespace {

// Feeds argument lists to ParseOptions and checks the parsed fields, the errors and the help text.
// The good list mixes values given after a space with values given after an equals sign, and an
// empty list shows the defaults. Bad lists come from a table, each with a text that its message
// must mention.
TEST(OptionsTest, ParsesEveryOption)
{
    auto parsed = ParseOptions({"--headless", "--data-dir", "/tmp/d", "--assets-dir=/tmp/a", "--lang", "Japanese",
                                "--seed=18446744073709551615", "--renderer", "software", "--no-analytics"});
    ASSERT_TRUE(parsed.Ok()) << parsed.GetError().message;
    const Options& o = parsed.Value();
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/d"));
    EXPECT_EQ(o.assetsDir, std::filesystem::path("/tmp/a"));
    EXPECT_EQ(o.lang, "Japanese");
    // This is 2^64 - 1, the largest 64-bit seed. The table of bad arguments tries one more,
    // 18446744073709551616, which must be refused and not wrapped round to 0.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.renderer, RendererPath::Software);
    EXPECT_TRUE(o.noAnalytics);

    auto none = ParseOptions(std::vector<std::string_view>{});
    ASSERT_TRUE(none.Ok());
    // A missing seed is kept apart from a seed of 0, for which has_value would be true.
    EXPECT_FALSE(none.Value().seed.has_value());
    EXPECT_FALSE(none.Value().headless);
    EXPECT_EQ(none.Value().renderer, RendererPath::Auto);
    EXPECT_FALSE(none.Value().noAnalytics);
}

TEST(OptionsTest, BadArgumentsAreNamedInTheError)
{
    struct Case {
        std::vector<std::string_view> args;
        // For a bad number this is the value, such as -1 or 12x; for a missing, empty or unwanted
        // value it is the option's name.
        const char* mentions;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"game.json"}, "game.json"},
        {{"-h"}, "-h"},
        {{"--seed"}, "--seed"},
        {{"--seed", "-1"}, "-1"},
        {{"--seed", "12x"}, "12x"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},
        {{"--headless=yes"}, "--headless"},
        {{"--data-dir="}, "--data-dir"},
        {{"--lang", "en;rm -rf"}, "--lang"},
        {{"--renderer", "opengl"}, "--renderer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args[0]));
        auto parsed = ParseOptions(c.args);
        ASSERT_FALSE(parsed.Ok());
        EXPECT_EQ(parsed.Code(), Errc::InvalidArgument);
        EXPECT_NE(parsed.GetError().message.find(c.mentions), std::string::npos) << parsed.GetError().message;
    }
}

TEST(OptionsTest, HelpListsEveryOption)
{
    const std::string help = OptionsHelp("zelto-sudoku");
    for (const char* option :
         {"--help", "--headless", "--data-dir FOLDER", "--assets-dir FOLDER", "--lang LANGUAGE", "--seed N"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // This overload has to skip argv[0]: read as an argument, the program's name would be refused
    // as the stray game.json is.
    const char* argv[] = {"zelto-sudoku", "--help"};
    auto parsed = ParseOptions(2, argv);
    ASSERT_TRUE(parsed.Ok());
    EXPECT_TRUE(parsed.Value().help);
}

}  // namespace
}  // namespace zs::platform::options
