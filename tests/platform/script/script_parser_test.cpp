// Parsing headless scripts: every command form, comments, quotes, and errors with line numbers.
#include "platform/script/script.hpp"

#include <gtest/gtest.h>

namespace zs::platform::script {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParser, ReadsEveryCommandForm)
{
    const auto parsed = ParseScript("# a comment\n"
                                    "wait 0.5\n"
                                    "\n"
                                    "tap PlayArea/Number/3   # trailing comment\n"
                                    "tap 540 960\n"
                                    "press \"Tool Row/Hint\" 1.5\n"
                                    "press 10 20 0.7\n"
                                    "drag A/B C/D 4\n"
                                    "drag 0 0 100 200\n"
                                    "key ctrl+z\n"
                                    "back\n"
                                    "shot out/home.png\n"
                                    "quit\n",
                                    "s.txt");
    ASSERT_TRUE(parsed) << parsed.GetError().message;
    const auto& c = parsed.Value();
    ASSERT_EQ(c.size(), 11U);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(c[0].seconds, 0.5F);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].path, "PlayArea/Number/3");
    EXPECT_EQ(c[1].line, 4);
    // A target is either a path or a point. Two numbers fill the point and leave the path empty,
    // which is how the two forms can be told apart.
    EXPECT_TRUE(c[2].path.empty());
    EXPECT_EQ(c[2].at, (Vec2{540.0F, 960.0F}));
    // Quotes let a path contain a space and are not part of the stored path.
    EXPECT_EQ(c[3].path, "Tool Row/Hint");
    EXPECT_FLOAT_EQ(c[3].seconds, 1.5F);
    EXPECT_EQ(c[4].at, (Vec2{10.0F, 20.0F}));
    EXPECT_FLOAT_EQ(c[4].seconds, 0.7F);
    EXPECT_EQ(c[5].path, "A/B");
    EXPECT_EQ(c[5].toPath, "C/D");
    EXPECT_EQ(c[5].steps, 4);
    EXPECT_EQ(c[6].to, (Vec2{100.0F, 200.0F}));
    // This drag names no step count, so it gets the default of 10; the one before it asked for 4.
    EXPECT_EQ(c[6].steps, 10);
    EXPECT_EQ(c[7].key.key, Key::Z);
    EXPECT_TRUE(c[7].key.ctrl);
    EXPECT_EQ(c[8].kind, Kind::Back);
    EXPECT_EQ(c[9].file, "out/home.png");
    EXPECT_EQ(c[10].kind, Kind::Quit);
}

// One faulty script line with a fragment its error message has to contain.
struct BadLine {
    const char* text;
    const char* expected;  // part of the message
};

class ScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheFileAndLine)
{
    const auto parsed = ParseScript(std::string("wait 1\n") + GetParam().text + "\n", "play.txt");
    ASSERT_FALSE(parsed);
    const std::string& message = parsed.GetError().message;
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(message.rfind("play.txt:2: ", 0), 0U) << message;
    EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// Some of these are well formed but out of range: "wait -1" is a number yet no valid time, and a
// drag of 0 steps is refused. Others have a word too many or too few, such as "back now" and
// "shot".
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    testing::Values(BadLine{"jump 3", "unknown command 'jump'"}, BadLine{"wait soon", "not a number of seconds"},
                    BadLine{"wait -1", "not a number of seconds"}, BadLine{"tap", "takes a path or X Y"},
                    BadLine{"press A/B", "takes a path or X Y and seconds"}, BadLine{"drag A", "takes two paths"},
                    BadLine{"drag A B 0", "not a number of steps"}, BadLine{"key Hyper", "unknown key 'Hyper'"},
                    BadLine{"tap \"A/B", "quote is not closed"}, BadLine{"shot", "usage: shot"},
                    BadLine{"back now", "usage: back"}, BadLine{"expect A/B shown", "usage: expect"},
                    BadLine{"expect A/B text", "usage: expect"}, BadLine{"expect record a/b", "usage: expect"}));

// Names match in either case, and modifiers are joined in front with plus signs. "escape" gives
// the same key as the back command's Key::Back. A modifier with no key after it, like an empty
// name, gives no result.
TEST(KeyNames, CoverLettersDigitsNamesAndModifiers)
{
    EXPECT_EQ(ParseKeyName("N")->key, Key::N);
    EXPECT_EQ(ParseKeyName("7")->key, Key::Digit7);
    EXPECT_EQ(ParseKeyName("Backspace")->key, Key::Backspace);
    EXPECT_EQ(ParseKeyName("escape")->key, Key::Back);
    const auto shifted = ParseKeyName("Ctrl+Shift+Up");
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->key, Key::Up);
    EXPECT_TRUE(shifted->ctrl && shifted->shift && !shifted->alt);
    EXPECT_FALSE(ParseKeyName("ctrl+"));
    EXPECT_FALSE(ParseKeyName(""));
}

}  // namespace
}  // namespace zs::platform::script
