// Bands: which techniques each level asks for, and the grade of boards whose first step is known.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "puzzle/difficulty_band.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/sudoku_helper.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// Two tables pin down which band each technique and each difficulty belongs to, and a corpus of
// boards then checks the grader against the same mapping. The corpus test reads a text file from
// the source tree, turns the technique name on each usable line into a band, and compares it with
// what GradeBand and IsEasierThan say about the board. The tests share no state and can run in any
// order.
TEST(Bands, EachTechniqueBelongsToTheGroupItsLevelAsksFor)
{
    const struct {
        Band band;
        std::initializer_list<Technique> techniques;
    } groups[] = {
        {Band::Easy, {Technique::FullHouse, Technique::NakedSingle}},
        {Band::Normal, {Technique::HiddenSingleBlock, Technique::HiddenSingleRow, Technique::HiddenSingleColumn}},
        {Band::Hard, {Technique::Pointing, Technique::Claiming, Technique::NakedPair, Technique::HiddenPair}},
        {Band::Special,
         {Technique::NakedTriple, Technique::HiddenTriple, Technique::NakedQuad, Technique::HiddenQuad,
          Technique::XWing, Technique::Swordfish, Technique::Jellyfish, Technique::XYWing, Technique::XYZWing,
          Technique::WWing, Technique::SimpleColouring}},
        {Band::Beyond, {Technique::ForcingChain, Technique::None}},
    };
    for (const auto& group : groups) {
        for (const Technique technique : group.techniques) {
            EXPECT_EQ(BandOfTechnique(technique), group.band) << TechniqueName(technique);
            // None has a band but is left out of the order check. For the others, <= compares
            // enumerator values, so the declaration order of Technique matters here.
            if (technique != Technique::None) {
                EXPECT_LE(technique, HardestOf(group.band))
                    << TechniqueName(technique) << " lies past its band's hardest technique";
            }
        }
    }
}

TEST(Bands, EachLevelKeepsItsOwnBandAndSet)
{
    const struct {
        SudoDifficulty difficulty;
        // Infant has no band, so BandOf must return an empty optional for it. Challenge and Normal
        // share both band and set.
        std::optional<Band> band;
        const char* set;
    } levels[] = {
        {SudoDifficulty::Infant, std::nullopt, "SixSudokuData.json"},
        {SudoDifficulty::Easy, Band::Easy, "NineSudokuData.json"},
        {SudoDifficulty::Challenge, Band::Normal, "NormalSudokuData.json"},
        {SudoDifficulty::Normal, Band::Normal, "NormalSudokuData.json"},
        {SudoDifficulty::Hard, Band::Hard, "HardSudokuData.json"},
        {SudoDifficulty::Special, Band::Special, "ExpertSudokuData.json"},
    };
    for (const auto& level : levels) {
        EXPECT_EQ(BandOf(level.difficulty), level.band) << static_cast<int>(level.difficulty);
        EXPECT_EQ(SetAssetName(level.difficulty), level.set) << static_cast<int>(level.difficulty);
    }
    for (int b = 0; b < kBandCount; ++b) EXPECT_EQ(ParseBand(BandName(static_cast<Band>(b))), static_cast<Band>(b));
    // The word occurs in the Special set's file name but is not the name of a band.
    EXPECT_FALSE(ParseBand("Expert"));
}

// A board whose first step is a technique cannot be solved without that technique's group, so its
// band is at least that group; and it is never easier than its own band.
TEST(Bands, ABoardIsGradedAtLeastAsHardAsItsFirstStep)
{
    std::ifstream in(Testing::SourcePath("tests/data/step_corpus.txt"));
    ASSERT_TRUE(in);
    int graded = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        // With only one colon, second is npos and second + 1 wraps to 0, so the search finds the
        // first colon again and the line is skipped below.
        const auto third = line.find(':', second + 1);
        if (third != std::string::npos) continue;  // candidates removed before: not a plain board
        const std::string name = line.substr(0, first);
        // Takes the text between the two colons: at positions 10 and 92 that is 92 - 10 - 1 = 81
        // characters from position 11.
        const auto board = ParseGridText(line.substr(first + 1, second - first - 1));
        if (!board || board->side != 9) continue;
        // An unknown name stays None, whose band is Beyond, so a board graded lower fails the
        // check below instead of passing unnoticed.
        Technique technique = Technique::None;
        for (int t = 0; t < kTechniqueCount; ++t) {
            if (TechniqueName(static_cast<Technique>(t)) == name) technique = static_cast<Technique>(t);
        }
        const Band band = GradeBand(*board);
        EXPECT_GE(band, BandOfTechnique(technique)) << line;
        EXPECT_FALSE(IsEasierThan(*board, band)) << line;
        if (band != Band::Beyond) {
            // Together with the check above, this fixes the grade from both sides: not easier than
            // its own band, but easier than the next one. Beyond is excluded because no band
            // follows it.
            EXPECT_TRUE(IsEasierThan(*board, static_cast<Band>(static_cast<int>(band) + 1))) << line;
        }
        ++graded;
    }
    // The loop skips unusable lines silently, so this floor keeps the test from passing when
    // hardly any board was graded.
    EXPECT_GE(graded, 40);
}

}  // namespace
}  // namespace Zelto::Sudoku
