// The stored JSON form: exact text, field order, defaults, unknown members and refused kinds.
#include <gtest/gtest.h>

#include <string>

#include "records/format/record_text.hpp"
#include "records/root/game_data.hpp"

namespace Zelto::Sudoku {
namespace {

// A 6 x 6 game after one correct entry at row 0, column 1 (tables shortened).
constexpr const char* kPlayExample =
    R"({"difficulty":20,"current_sudo":{"row":0,"col":1,"number":0,"note_numbers":[0,0,0,0,0,0]},)"
    R"("resource_table":[{"row":0,"col":0,"number":4,"note_numbers":[]},{"row":0,"col":1,"number":0,"note_numbers":[]}],)"
    R"("play_table":[{"row":0,"col":1,"number":2,"note_numbers":[]}],"error_sudos":[],)"
    R"("right_table":[{"row":0,"col":0,"number":4,"note_numbers":[]},{"row":0,"col":1,"number":2,"note_numbers":[]}],)"
    R"("steps":[{"effect_sudos":[{"row":0,"col":1,"number":0,"note_numbers":[0,0,0,0,0,0]}]}],)"
    R"("step_numer":0,"trick":41.25,"real_error_number":0,"ad_save_error_number":0,"score":10,"hint_number":1,"gameState":2})";

TEST(JsonForm, ThePlayExampleReadsAndWritesBackToTheSameText)
{
    // The tables hold two cells or fewer, far from a full board, and are still read.
    // ReadRecordText looks at the form of the text and not at whether the game makes sense.
    const auto record = ReadRecordText<PlayData>(kPlayExample);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->difficulty, SudoDifficulty::Infant);
    EXPECT_FLOAT_EQ(record->trick, 41.25f);
    EXPECT_EQ(record->gameState, GameState::Playing);
    // Comparing the text exactly also fixes the order of the members, the absence of spaces and
    // the way 41.25 is written.
    EXPECT_EQ(WriteRecordText(*record), kPlayExample);
}

// Serves the round trip and the comparison of the two writers. Floats such as 0.1f and 250.3f have
// no exact binary form, so a careless conversion to text or back would show.
GameData FilledRecord()
{
    GameData data;
    data.first_open_time = Date(2021, 3, 10);
    data.currentPlayData = *ReadRecordText<PlayData>(kPlayExample);
    data.currentPlayData.trick = 0.1f;
    // The same difficulty stands in the list twice on purpose: lists are to be written as they
    // are, without dropping repeats.
    data.statisticsData.difficulties = {SudoDifficulty::Hard, SudoDifficulty::Hard};
    // GetStatisc gives a reference to the stored entry, so the times set through it end up in
    // statiscs, where the round trip test reads them back.
    DifficultyStatisc& hard = data.statisticsData.GetStatisc(SudoDifficulty::Hard);
    hard.best_time = 250.3f;
    hard.total_time = 1e-7f;
    data.statisticsData.WeekData = Date(2021, 3, 8);
    data.setData.voice = false;
    data.theme = Theme::Night;
    data.challengeData.SetCurrentChallenge(Date(2021, 3, 10));
    data.last_difficulty = SudoDifficulty::Normal;
    data.rateData.RateCount = 2;
    data.NewPlayer = true;
    data.PlayCount = 7;
    return data;
}

TEST(JsonForm, AFilledRootRecordWritesReadsAndWritesTheSameText)
{
    const std::string text = WriteRecordText(FilledRecord());
    const auto read = ReadRecordText<GameData>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(WriteRecordText(*read), text);
    // Exact equality is meant here, not nearness: a float must come back as the very same value,
    // or it would drift with each save.
    EXPECT_EQ(read->statisticsData.statiscs.at(0).best_time, 250.3f);
    EXPECT_EQ(read->currentPlayData.trick, 0.1f);
}

TEST(JsonForm, MembersComeInDeclarationOrderWithNumbersForEnumerationsAndNoNull)
{
    const std::string text = WriteRecordText(GameData{});
    // The selected cell of a fresh record is absent, and this is where a null could slip in; it is
    // written as a cell of zeros instead.
    EXPECT_EQ(text.find("null"), std::string::npos);
    const Json json = Json::parse(text);
    std::string order;
    for (const auto& [key, value] : json.items()) order += key + ",";
    // The expected order is not alphabetical, so Json has to keep members in the order they were
    // written. Moving a field in the struct changes the stored text and makes this line fail.
    EXPECT_EQ(order, "first_open_time,currentPlayData,statisticsData,setData,theme,font,challengeData,"
                     "last_difficulty,rateData,has_show_rule,NewPlayer,PlayCount,");
    EXPECT_EQ(json["font"], 1);
    EXPECT_EQ(json["first_open_time"].dump(), R"({"year":0,"month":0,"day":0})");
    // An absent selected cell is a cell of zeros, an absent list an empty array.
    EXPECT_EQ(json["currentPlayData"]["current_sudo"].dump(), R"({"row":0,"col":0,"number":0,"note_numbers":[]})");
    EXPECT_EQ(json["challengeData"]["challenge_list"].dump(), "[]");
}

TEST(JsonForm, FloatsWriteTheirShortestDecimals)
{
    struct Case {
        float value;
        const char* text;
    };
    // Written as a double, 0.1f would become 0.10000000149011612; the shortest text that still
    // gives the same float is 0.1. Whole numbers keep ".0", and very small ones take an exponent
    // of at least two digits.
    for (const Case& c : {Case{41.25f, "41.25"}, Case{0.1f, "0.1"}, Case{299.9f, "299.9"}, Case{0.0f, "0.0"},
                          Case{300.0f, "300.0"}, Case{1e-7f, "1e-07"}, Case{16777216.0f, "16777216.0"}}) {
        PlayData play;
        play.trick = c.value;
        const Json json = RecordToJson(play);
        EXPECT_EQ(json["trick"].dump(), c.text) << c.value;
        EXPECT_EQ(ReadRecordText<PlayData>(json.dump())->trick, c.value) << c.text;
    }
}

TEST(JsonForm, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored)
{
    // Three cases in one text: an unknown member with nested content is skipped, a nested record
    // given in part keeps its other defaults, and a null counts as missing, so PlayCount stays 0.
    const auto read = ReadRecordText<GameData>(
        R"({"theme":2,"unknown":{"deep":[1,2,3]},"setData":{"voice":false,"other":1},"PlayCount":null})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->theme, Theme::Night);
    EXPECT_FALSE(read->setData.voice);
    EXPECT_TRUE(read->setData.timer);  // not in the text: the settings default
    EXPECT_TRUE(read->has_show_rule);
    EXPECT_EQ(read->font, FontType::Normal);
    EXPECT_EQ(read->PlayCount, 0);
}

TEST(JsonForm, ValuesOutsideTheEnumerationsAreKeptAndPaintWithTheDefaults)
{
    // Reading alone checks kinds, not ranges, so theme 7 passes. The code that uses a value must
    // cope with it: PaletteTheme turns 7 into Normal and SizeRow turns -3 into Max, while the
    // record keeps the stored number.
    const auto read = ReadRecordText<GameData>(
        R"({"theme":7,"font":-3,"last_difficulty":99,"currentPlayData":{"gameState":12,"real_error_number":-5}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(static_cast<int>(read->theme), 7);
    EXPECT_EQ(PaletteTheme(read->theme), Theme::Normal);
    EXPECT_EQ(SizeRow(read->font), FontType::Max);
    EXPECT_EQ(read->currentPlayData.Side(), 9);
    EXPECT_EQ(read->currentPlayData.real_error_number, -5);
    EXPECT_NE(WriteRecordText(*read).find(R"("theme":7)"), std::string::npos);
}

TEST(JsonForm, TextsThatAreNotSuchARecordAreRefusedWhole)
{
    // One bad value anywhere refuses the whole text. The two PlayCount integers lie one step
    // outside 32 bits, 1e39 is above the largest float (about 3.4e38), 1 is not taken for true,
    // and the last text lacks its closing brace.
    for (const char* text : {
             "",
             "not json",
             "[]",
             "42",
             R"({"theme":"dark"})",
             R"({"PlayCount":1.5})",
             R"({"PlayCount":2147483648})",
             R"({"PlayCount":-2147483649})",
             R"({"has_show_rule":1})",
             R"({"currentPlayData":[]})",
             R"({"currentPlayData":{"trick":1e39}})",
             R"({"currentPlayData":{"play_table":[{"row":0,"note_numbers":[null]}]}})",
             R"({"statisticsData":{"statiscs":[5]}})",
             R"({"first_open_time":{"year":1} )",
         }) {
        EXPECT_FALSE(ReadRecordText<GameData>(text).has_value()) << text;
        EXPECT_FALSE(ReadRecordTree<GameData>(text).has_value()) << text;
    }
}

TEST(JsonForm, TheDirectWriterGivesTheTreeWritersText)
{
    const GameData data = FilledRecord();
    // The direct writer does not build a tree, so the two paths could drift apart when a member is
    // added; this line holds them together.
    EXPECT_EQ(WriteRecordText(data), RecordToJson(data).dump());
}

// The direct reader checks the text as strictly as a full JSON parser, and reads what it reads.
TEST(JsonForm, TheDirectReaderAgreesWithTheTreeReader)
{
    struct Case {
        std::string text;
        bool readable;
    };
    // Balanced brackets 500 deep are valid JSON. The last case below opens as many and does not
    // close them.
    const std::string deep = std::string(500, '[') + std::string(500, ']');
    for (const Case& c : {
             Case{"\xEF\xBB\xBF{\"PlayCount\":3}", true},
             Case{R"({"\u0050layCount":3})", true},
             Case{R"( { "PlayCount" : 3 , "x" : [ { "y" : "\u00e9\ud83d\ude00\n" } , -0.5e+3 , true , null ] } )",
                  true},
             Case{"{\"x\":" + deep + ",\"PlayCount\":3}", true},
             Case{"{\"x\":\"caf\xC3\xA9\"}", true},
             Case{R"({"currentPlayData":{"trick":1e-400}})", true},
             Case{R"({"currentPlayData":{"trick":-12345678901234567890}})", true},
             Case{"{\"x\":\"\xC3\"}", false},
             Case{"{\"x\":\"\xED\xA0\x80\"}", false},
             Case{"{\"x\":\"\xC0\xAF\"}", false},
             Case{R"({"x":"\ud83d"})", false},
             Case{R"({"x":"\ude00"})", false},
             Case{R"({"x":"\q"})", false},
             Case{"{\"x\":\"a\tb\"}", false},
             Case{R"({"x":[1,]})", false},
             Case{R"({"x":01})", false},
             Case{R"({"x":+1})", false},
             Case{R"({"x":.5})", false},
             Case{R"({"x":1.})", false},
             Case{R"({"x":1e})", false},
             Case{R"({"x":tru})", false},
             Case{R"({"x":1e400})", false},
             Case{R"({"x":[-1e400]})", false},
             Case{"{\"x\":1" + std::string(400, '0') + "}", false},
             Case{R"({"x":1e-400})", true},
             Case{R"({"PlayCount":3}{})", false},
             Case{R"({"PlayCount":3,})", false},
             Case{R"({"PlayCount" 3})", false},
             Case{"{\"x\":" + std::string(500, '[') + "}", false},
         }) {
        const auto direct = ReadRecordText<GameData>(c.text);
        const auto tree = ReadRecordTree<GameData>(c.text);
        EXPECT_EQ(direct.has_value(), c.readable) << c.text.substr(0, 80);
        EXPECT_EQ(tree.has_value(), c.readable) << c.text.substr(0, 80);
        // Both results are checked before they are opened, since a refused text leaves an empty
        // optional. Comparing the written texts shows that the readers agree on the content, not
        // only on whether it can be read.
        if (direct && tree) {
            EXPECT_EQ(WriteRecordText(*direct), WriteRecordText(*tree));
        }
    }
}

TEST(JsonForm, UnknownMembersNestedToAnyDepthAreSkippedWithoutRecursion)
{
    // A reader that called itself once per bracket would need a million stack frames here and
    // could crash, so the depth must be tracked outside the call stack.
    const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
    EXPECT_EQ(ReadRecordText<GameData>("{\"x\":" + deep + ",\"PlayCount\":3}")->PlayCount, 3);
    EXPECT_FALSE(ReadRecordText<GameData>("{\"x\":" + std::string(1000000, '{') + "}").has_value());
}

TEST(JsonForm, AMemberNamedTwiceOrBytesAfterTheRecordAreUnreadable)
{
    // The length 17 is given because the text contains a zero byte: 15 characters of record, the
    // zero and an x. Without the length the string would end at the zero and look like a good
    // record.
    EXPECT_FALSE(ReadRecordText<GameData>(std::string("{\"PlayCount\":3}\0x", 17)).has_value());
    EXPECT_FALSE(ReadRecordText<GameData>(R"({"PlayCount":3,"PlayCount":4})").has_value());
    // A null counts as missing elsewhere, but the second "voice" still makes the member appear
    // twice.
    EXPECT_FALSE(ReadRecordText<GameData>(R"({"setData":{"voice":false,"voice":null}})").has_value());
    // Repeats matter only for known members within one object. An unknown "x" may come twice, and
    // the two empty steps are separate objects in a list.
    EXPECT_TRUE(
        ReadRecordText<GameData>(R"({"x":1,"x":2,"setData":{},"currentPlayData":{"steps":[{},{}]}})").has_value());
}

TEST(JsonForm, IntegersAtTheEdgesOfTheirRangeAreRead)
{
    // Both integers are the last ones that fit in 32 bits. A whole number without a decimal point
    // is also accepted for the float trick.
    const auto read = ReadRecordText<GameData>(
        R"({"PlayCount":2147483647,"currentPlayData":{"score":-2147483648,"trick":41}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->PlayCount, 2147483647);
    EXPECT_EQ(read->currentPlayData.score, -2147483648);
    EXPECT_EQ(read->currentPlayData.trick, 41.0f);
}

}  // namespace
}  // namespace Zelto::Sudoku
