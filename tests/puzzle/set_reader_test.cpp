// Reading puzzle-set files: the file form, damaged files and damaged entries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "puzzle/set_reader.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle/text_file.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// A consistent 6 x 6 entry: a valid grid and its puzzle with the first `holes` cells emptied.
SudoData SixEntry(int holes)
{
    // Index 0 holds 1, index 30 holds 6 and index 35 holds 2; the damaged entries further down
    // change exactly these places, so a new grid here needs those cases checked again.
    const std::vector<std::int32_t> right = {1, 2, 3, 4, 5, 6, 4, 5, 6, 1, 2, 3, 2, 3, 1, 5, 6, 4,
                                             5, 6, 4, 2, 3, 1, 3, 1, 2, 6, 4, 5, 6, 4, 5, 3, 1, 2};
    std::vector<std::int32_t> puzzle = right;
    // Holes run from the top left in reading order, so with 20 holes indexes 0 to 19 are 0 and
    // indexes 20 to 35 are still givens. `holes` must stay within 0 to 36, since the index is not
    // checked.
    for (int i = 0; i < holes; ++i) puzzle[static_cast<std::size_t>(i)] = 0;
    return {puzzle, right};
}

// The dump is compact, as in "[0,0,3]". Cases that cut it with substr(2) rely on this: the bracket
// and a one-digit first value go, and the rest starts at the comma.
std::string List(const std::vector<std::int32_t>& values) { return nlohmann::json(values).dump(); }

std::string EntryText(const std::vector<std::int32_t>& puzzle, const std::vector<std::int32_t>& right)
{
    return "{\"ResourceTable\":" + List(puzzle) + ",\"RightTable\":" + List(right) + "}";
}

// Entries are pasted in as raw text rather than built as JSON values, so a damaged entry can stand
// in the list exactly as written.
std::string SetText(const std::vector<std::string>& entries)
{
    std::string text = "{\"sudoDatas\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + "]}";
}

TEST(SetReader, AnEmptyTextIsAnEmptySet)
{
    // A missing text, a missing list and a null list must all give a set without entries, not a
    // failure.
    EXPECT_TRUE(SudokuData::Init("").sudoDatas.empty());
    EXPECT_TRUE(SudokuData::Init("{}").sudoDatas.empty());
    EXPECT_TRUE(SudokuData::Init("{\"sudoDatas\":null}").sudoDatas.empty());
}

TEST(SetReader, WritingAndReadingASetGivesItBack)
{
    SudokuData set;
    // The hole counts include 0, where the puzzle equals its answer, so a full puzzle must also
    // survive the round trip.
    for (int holes : {0, 10, 25}) set.sudoDatas.push_back(SixEntry(holes));
    EXPECT_EQ(SudokuData::Init(set.ToJson(), 6).sudoDatas, set.sudoDatas);
    // A round trip alone would pass if writer and reader shared the same wrong key. Parsing the
    // text with nlohmann and looking up the key by name pins the written form itself.
    EXPECT_EQ(nlohmann::json::parse(set.ToJson())["sudoDatas"][1]["ResourceTable"].get<std::vector<int>>(),
              set.sudoDatas[1].ResourceTable);
}

TEST(SetReader, AcceptsAnyJsonLayoutOfTheSameSet)
{
    const SudoData entry = SixEntry(12);
    const std::string spaced =
        " {\n \"version\" : [1, {\"a\": \"x\\\"y\"}],\n \"sudoDatas\" : [ {\"note\": null, \"RightTable\" : " +
        List(entry.RightTable) + " ,\n\t\"\\u0052esourceTable\": " + List(entry.ResourceTable) +
        "} ] , \"z\": -1.5e3 }\r\n";
    const SetReadResult read = ReadPuzzleSet(spaced, 6);
    EXPECT_TRUE(read.well_formed) << read.error;
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0], entry);
}

TEST(SetReader, SkipsEachBrokenEntryAndKeepsTheOthers)
{
    // With 20 holes, indexes 30 and 35 are givens, so changing them damages a filled cell. Each
    // variant below breaks one rule only, which keeps a failure traceable to that rule.
    const SudoData good = SixEntry(20);
    auto short_list = good.ResourceTable;
    short_list.pop_back();
    auto out_of_range = good.ResourceTable;
    // 7 fits a 9 x 9 board but not this one, so the range check has to use the side of the set.
    out_of_range[30] = 7;
    auto negative = good.ResourceTable;
    negative[30] = -1;
    auto differs = good.ResourceTable;
    // The answer at index 35 is 2, so the puzzle gets 5: a value in range that contradicts its own
    // answer. The conditional keeps the two different even if the grid above changes.
    differs[35] = differs[35] == 5 ? 6 : 5;
    auto zero_answer = good.RightTable;
    // The puzzle is also empty at index 0, so the two lists do not contradict each other there;
    // only the rule that an answer has no empty cell can reject this entry.
    zero_answer[0] = 0;
    const std::string good_text = EntryText(good.ResourceTable, good.RightTable);
    // Every entry here is still valid JSON, so the fault lies in its content. The huge value has
    // twenty digits and does not fit a 64-bit integer, so the reader must notice overflow instead
    // of wrapping to some small number.
    const struct {
        const char* what;
        std::string entry;
    } broken[] = {
        {"short puzzle", EntryText(short_list, good.RightTable)},
        {"value above the side", EntryText(out_of_range, good.RightTable)},
        {"negative value", EntryText(negative, good.RightTable)},
        {"given differs from answer", EntryText(differs, good.RightTable)},
        {"answer with an empty cell", EntryText(good.ResourceTable, zero_answer)},
        {"missing answer", "{\"ResourceTable\":" + List(good.ResourceTable) + "}"},
        {"null table", "{\"ResourceTable\":null,\"RightTable\":" + List(good.RightTable) + "}"},
        {"fraction", "{\"ResourceTable\":[0.5" + List(good.ResourceTable).substr(2) +
                         ",\"RightTable\":" + List(good.RightTable) + "}"},
        {"string value", "{\"ResourceTable\":[\"1\"" + List(good.ResourceTable).substr(2) +
                             ",\"RightTable\":" + List(good.RightTable) + "}"},
        {"huge value", "{\"ResourceTable\":[99999999999999999999" + List(good.ResourceTable).substr(2) +
                           ",\"RightTable\":" + List(good.RightTable) + "}"},
        {"not an object", "[1,2,3]"},
        {"9 x 9 entry in a 6 x 6 set", EntryText(std::vector<std::int32_t>(81, 0), std::vector<std::int32_t>(81, 1))},
    };
    for (const auto& c : broken) {
        // The broken entry stands between two good ones. Finding both shows that the reader picks
        // up again at the right place after skipping, and does not merely stop at the fault.
        const SetReadResult read = ReadPuzzleSet(SetText({good_text, c.entry, good_text}), 6);
        EXPECT_TRUE(read.well_formed) << c.what << ": " << read.error;
        EXPECT_EQ(read.entries.size(), 2u) << c.what;
        EXPECT_EQ(read.skipped, 1u) << c.what;
    }
}

// A fault in the syntax differs from a bad entry: the read is reported as not well formed, with an
// error text, yet entries completed before the fault are kept.
TEST(SetReader, TextThatIsNotJsonKeepsOnlyTheEntriesBeforeTheFault)
{
    const std::string good_text = EntryText(SixEntry(20).ResourceTable, SixEntry(20).RightTable);
    // The cut of 40 characters used below lands inside the last RightTable: four closing
    // characters and 36 of its list are lost, so the first entry is whole and the second is not.
    const std::string full = SetText({good_text, good_text});
    const struct {
        const char* what;
        std::string text;
        // Trailing garbage keeps 2 because both entries are complete before the stray character.
        // The 100000 open brackets must come back as an error too, so nesting cannot be followed
        // without a limit.
        std::size_t kept;
    } cases[] = {
        {"plain words", "not a puzzle set", 0},
        {"top-level array", "[" + good_text + "]", 0},
        {"truncated in the second entry", full.substr(0, full.size() - 40), 1},
        {"trailing garbage", full + "x", 2},
        {"unterminated string", "{\"sudoDatas", 0},
        {"bad escape", "{\"a\\q\":1}", 0},
        {"deep nesting", "{\"x\":" + std::string(100000, '[') + "}", 0},
        {"binary", std::string("{\0\xff\"", 4), 0},
    };
    for (const auto& c : cases) {
        const SetReadResult read = ReadPuzzleSet(c.text, 6);
        EXPECT_FALSE(read.well_formed) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
        EXPECT_EQ(read.entries.size(), c.kept) << c.what;
    }
}

TEST(SetReader, ReadsTheShippedSetsExactlyAsAGeneralJsonParserDoes)
{
    for (const char* name : {"assets/data/NineSudokuData.json", "assets/data/SixSudokuData.json"}) {
        const auto text = ReadTextFile(Testing::SourcePath(name));
        ASSERT_TRUE(text) << name;
        const auto dom = nlohmann::json::parse(*text)["sudoDatas"];
        // No side is passed here, although the two files hold boards of different sizes.
        const SudokuData set = SudokuData::Init(*text);
        // Equal sizes show that no entry was dropped, and stopping here on a mismatch keeps the
        // indexing below within both lists.
        ASSERT_EQ(set.sudoDatas.size(), dom.size()) << name;
        for (std::size_t i = 0; i < dom.size(); ++i) {
            EXPECT_EQ(set.sudoDatas[i].ResourceTable, dom[i]["ResourceTable"].get<std::vector<std::int32_t>>())
                << name << " " << i;
            EXPECT_EQ(set.sudoDatas[i].RightTable, dom[i]["RightTable"].get<std::vector<std::int32_t>>())
                << name << " " << i;
        }
    }
}

TEST(SudokuData, DrawsOnlyFromAFilledSetAndIndexesSafely)
{
    SeededRandom random(3);
    SudokuData set;
    // An empty set gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(set.RandomOne(random), nullptr);
    EXPECT_FALSE(set.GetResourceTable(0));
    set.sudoDatas.push_back(SixEntry(3));
    // The draw returns a pointer into the set's own vector, not a copy, so it lasts only as long
    // as that vector is neither changed nor destroyed.
    EXPECT_EQ(set.RandomOne(random), &set.sudoDatas[0]);
    EXPECT_FALSE(set.GetResourceTable(0)) << "a 6 x 6 entry has no 9 x 9 grid";
    EXPECT_FALSE(set.GetRightTable(1));
}

TEST(SudoData, AnEmptyListYieldsNoGrid)
{
    const SudoData empty;
    EXPECT_FALSE(empty.GetResource(9));
    EXPECT_FALSE(empty.GetRight(6));
    const SudoData six = SixEntry(4);
    // Four holes empty columns 0 to 3 of the first row, so column 4 still shows its 5 while column
    // 3 reads 0.
    EXPECT_EQ(six.GetResource(6)->At(0, 4), 5);
    EXPECT_EQ(six.GetResource(6)->At(0, 3), 0);
}

}  // namespace
}  // namespace Zelto::Sudoku
