// The builder: its three jobs, the passes on a pool, and the validation of the special set.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <stdexcept>

#include <unistd.h>

#include "puzzle/builder_jobs.hpp"
#include "puzzle/deduction_solver.hpp"
#include "puzzle/exact_solver.hpp"
#include "puzzle/set_builder.hpp"
#include "puzzle/steps/band_grade.hpp"
#include "puzzle/steps/graded_sets.hpp"
#include "puzzle/text_file.hpp"
#include "puzzle/work_pool.hpp"
#include "puzzle_test_support.hpp"

namespace Zelto::Sudoku {
namespace {

// Adds the comparison result, 0 or 1, into one bucket per block and returns the fullest bucket.
// The cap of 7 it is checked against allows 9 * 7 = 63 holes on a 9 x 9 board, so 58 holes leave
// only 5 to spare.
int MostHolesInABlock(const Grid& puzzle, const BoardShape& shape)
{
    // Sized for the largest board; on a smaller one the extra buckets stay 0 and cannot raise the
    // maximum.
    std::array<int, kMaxSide> holes{};
    for (int r = 0; r < shape.number; ++r) {
        for (int c = 0; c < shape.number; ++c)
            holes[static_cast<std::size_t>(shape.BlockOf(r, c))] += puzzle.At(r, c) == 0;
    }
    return *std::max_element(holes.begin(), holes.end());
}

// Checks a stored puzzle: consistent, unique with the exact solver, the wanted holes.
void ExpectGoodPuzzle(const SudoData& entry, int side, int min_holes, int max_holes)
{
    // A fatal failure returns from this helper only: the grids below are dereferenced only for an
    // entry that passed, and the calling loop goes on with its next puzzle.
    ASSERT_TRUE(IsConsistentEntry(entry, side));
    const Grid puzzle = *entry.GetResource(side);
    EXPECT_TRUE(HasUniqueSolution(puzzle, *entry.GetRight(side)));
    // Both bounds are inclusive, so passing the same number twice, as in 51 and 51, demands an
    // exact count.
    EXPECT_GE(puzzle.EmptyCount(), min_holes);
    EXPECT_LE(puzzle.EmptyCount(), max_holes);
}

TEST(BuilderJobs, FirstPassPuzzlesHave51HolesAtMost7PerBlockAndSolveByDeduction)
{
    int made = 0;
    for (std::uint64_t seed = 0; seed < 120; ++seed) {
        SeededRandom random(seed);
        const auto entry = FirstPassJob(random);
        // A job may end without a puzzle, which is no failure; the count of made puzzles shows
        // that the checks below ran at least once.
        if (!entry) continue;
        ++made;
        ExpectGoodPuzzle(*entry, 9, 51, 51);
        EXPECT_LE(MostHolesInABlock(*entry->GetResource(9), kNineShape), 7);
        EXPECT_EQ(SolveSoduku(*entry->GetResource(9), 9), State::SUCCESS);
        // The first source has already moved on, so the repeat needs a fresh one with the same
        // seed.
        SeededRandom again(seed);
        EXPECT_EQ(FirstPassJob(again), entry) << "a seed reproduces the job";
    }
    EXPECT_GT(made, 0);
}

TEST(BuilderJobs, SecondPassDigsSevenMoreCellsWithoutLosingUniqueness)
{
    SudokuData classic;
    SeededRandom first_pass(3);
    // The loop ends only once 300 puzzles are there. One source runs through all the calls, so a
    // call that gives nothing is followed by one with other draws.
    while (classic.sudoDatas.size() < 300) {
        if (auto entry = FirstPassJob(first_pass)) classic.sudoDatas.push_back(std::move(*entry));
    }
    int made = 0;
    // Few classic puzzles take seven more holes: a few hundred give some.
    for (std::uint64_t k = 0; k < classic.sudoDatas.size(); ++k) {
        // Seeding by the index makes each result independent of what the earlier puzzles drew.
        SeededRandom random(k);
        const SudoData& source = classic.sudoDatas[k];
        const auto entry = SecondPassJob(source, random);
        if (!entry) continue;
        ++made;
        // The source has 51 holes, and 51 + 7 = 58.
        ExpectGoodPuzzle(*entry, 9, 58, 58);
        // Digging only takes givens away, so the answer must stay that of the source.
        EXPECT_EQ(entry->RightTable, source.RightTable);
        EXPECT_LE(MostHolesInABlock(*entry->GetResource(9), kNineShape), 7);
        // Checked in one direction only: a hole of the source must remain a hole, while a given
        // may have become one of the seven new holes.
        for (std::size_t i = 0; i < 81; ++i) {
            if (source.ResourceTable[i] == 0) {
                EXPECT_EQ(entry->ResourceTable[i], 0) << "the deeper puzzle keeps every hole";
            }
        }
    }
    EXPECT_GT(made, 0);
    SeededRandom random(1);
    // An entry without a puzzle in it must give no result.
    EXPECT_FALSE(SecondPassJob(SudoData{}, random));
}

TEST(BuilderJobs, SixPuzzlesAreUniqueWithAtLeast20Holes)
{
    for (std::uint64_t seed = 0; seed < 50; ++seed) {
        SeededRandom random(seed);
        // The board has 6 * 6 = 36 cells, so 36 is merely the ceiling and 20 is the bound that
        // matters.
        if (const auto entry = SixPuzzleJob(random)) ExpectGoodPuzzle(*entry, 6, 20, 36);
    }
    SeededRandom random(3);
    EXPECT_FALSE(SixPuzzleJob(random, 37)) << "no 6 x 6 puzzle has 37 holes";
}

TEST(RunUntil, KeepsJobOrderOnAnyPoolAndSurvivesAFailingJob)
{
    const PuzzleJob job = [](std::size_t index, RandomSource& random) -> std::optional<SudoData> {
        // Throws for indices 3, 10, 17 and so on. Of the indices 0 to 299, 43 throw, so 300 jobs
        // could give at most 257 puzzles and the run has to go past 300 jobs to reach its target.
        if (index % 7 == 3) throw std::runtime_error("job failed");
        return SixPuzzleJob(random);
    };
    SudokuData inline_set, pooled_set;
    // The inline run is the reference. The pooled run below gets the same target, seed and job, so
    // a difference can come only from the threads.
    const PassReport inline_report = RunUntil(300, 5, job, RunInline, nullptr, inline_set);
    WorkPool pool(4);
    int batches = 0;
    const PassReport report = RunUntil(
        300, 5, job, pool.AsParallelFor(), [&](const SudokuData&, const PassReport&) { ++batches; }, pooled_set);
    EXPECT_EQ(inline_set.sudoDatas.size(), 300u);
    // Compares element by element, so storing puzzles in the order in which threads finish would
    // fail here even with the same puzzles.
    EXPECT_EQ(inline_set.sudoDatas, pooled_set.sudoDatas);
    EXPECT_TRUE(report.reached_target);
    EXPECT_GT(report.jobs, 300u);
    EXPECT_EQ(report.jobs, inline_report.jobs) << "the batches follow from the results, not from the threads";
    EXPECT_GT(batches, 0);
}

TEST(WorkPool, RunsEveryIndexOnceAndCanRunAgain)
{
    WorkPool pool(3);
    // One pool serves all three counts, from fewer indices than its three threads to far more, so
    // each Run must leave it ready for the next.
    for (std::size_t count : {1u, 100u, 1000u}) {
        // Several threads may count at once, hence atomics. They cannot be copied or moved, so the
        // vector is made at its final size.
        std::vector<std::atomic<int>> seen(count);
        pool.Run(count, [&](std::size_t i) { ++seen[i]; });
        // The counters are read right after Run returns, so Run must not return before the last
        // index is done.
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(seen[i].load(), 1) << i;
    }
    pool.Run(0, [](std::size_t) { FAIL() << "nothing to run"; });
}

// Gives each test a folder of its own, removed before and after it. SetUp does not create the
// folder, so whatever writes there first has to.
class BuilderFolder : public ::testing::Test {
protected:
    std::filesystem::path folder;

    void SetUp() override
    {
        // The test name separates the tests of one process, and the process id separates test
        // processes running at the same time.
        folder = std::filesystem::temp_directory_path() /
                 ("zs_builder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    SudokuData Load(const char* name, int side)
    {
        // An unreadable file is passed on as empty text, so a missing set does not stop the test
        // here; the caller's size checks have to catch it.
        return SudokuData::Init(ReadTextFile(folder / name).value_or(""), side);
    }
};

TEST_F(BuilderFolder, TryGetAnswerWritesEverySetReproducibly)
{
    BuilderOptions options;
    options.folder = folder;
    options.nine_count = 4;
    options.special_count = 2;
    options.six_count = 3;
    options.seed = 77;
    std::size_t progress_calls = 0;
    options.progress = [&](const BuildProgress& progress) {
        ++progress_calls;
        // A pass may end a little above its target, so the done count gets a margin of 4.
        EXPECT_LE(progress.done, progress.target + 4);
    };
    const BuildReport report = TryGetAnswer(options);
    EXPECT_TRUE(report.nine.written && report.special.written && report.six.written);
    EXPECT_GT(progress_calls, 0u);

    const SudokuData nine = Load("NineSudokuData.json", 9);
    const SudokuData special = Load("SpecialSudokuData.json", 9);
    const SudokuData six = Load("SixSudokuData.json", 6);
    ASSERT_EQ(nine.sudoDatas.size(), 4u);
    // Only a lower bound, unlike the exact counts of the other two sets.
    ASSERT_GE(special.sudoDatas.size(), 2u);
    ASSERT_EQ(six.sudoDatas.size(), 3u);
    for (const auto& entry : nine.sudoDatas) ExpectGoodPuzzle(entry, 9, 51, 51);
    for (const auto& entry : special.sudoDatas) ExpectGoodPuzzle(entry, 9, 58, 58);
    for (const auto& entry : six.sudoDatas) ExpectGoodPuzzle(entry, 6, 20, 36);

    // The same seed on a pool gives the same files; the special set is appended to, not replaced.
    WorkPool pool(4);
    // Folder and seed stay the same, so the second run meets the files the first one left.
    options.parallel = pool.AsParallelFor();
    const BuildReport again = TryGetAnswer(options);
    EXPECT_EQ(Load("NineSudokuData.json", 9).sudoDatas, nine.sudoDatas);
    EXPECT_EQ(Load("SixSudokuData.json", 6).sudoDatas, six.sudoDatas);
    EXPECT_EQ(again.special.puzzles, special.sudoDatas.size()) << "the set already held enough";
}

// A graded job keeps only puzzles of its band with exactly the asked empty cells; a seed repeats it.
TEST(GradedPuzzleJob, KeepsOnlyPuzzlesOfItsBandWithTheAskedHoles)
{
    // A hole count of 0 asks for no particular number; the checks below then accept 45 to 64.
    const struct {
        Band band;
        int holes;
    } cases[] = {{Band::Easy, 35}, {Band::Normal, 40}, {Band::Hard, 45}, {Band::Special, 50}, {Band::Hard, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(BandName(c.band)) + " " + std::to_string(c.holes));
        int made = 0;
        for (std::uint64_t seed = 0; seed < 40; ++seed) {
            SeededRandom random(seed);
            const auto entry = GradedPuzzleJob(random, c.band, c.holes);
            if (!entry) continue;
            ++made;
            ExpectGoodPuzzle(*entry, 9, c.holes ? c.holes : 45, c.holes ? c.holes : 64);
            EXPECT_EQ(GradeBand(*entry->GetResource(9)), c.band);
            SeededRandom again(seed);
            EXPECT_EQ(GradedPuzzleJob(again, c.band, c.holes), entry);
        }
        // Inside the loop over the cases, so every band has to give a puzzle within its 40 seeds.
        EXPECT_GT(made, 0);
    }
}

TEST_F(BuilderFolder, AGradedSetIsWrittenUnderItsBandsNameTheSameOnAnyPool)
{
    GradedSetOptions options;
    options.folder = folder;
    options.band = Band::Special;
    options.count = 6;
    options.holes = 48;
    options.seed = 9;
    ASSERT_TRUE(BuildGradedSet(options).written);
    // The graded set of Band::Special goes to this name, not to the SpecialSudokuData.json that
    // TryGetAnswer writes.
    const SudokuData alone = Load("ExpertSudokuData.json", 9);
    ASSERT_EQ(alone.sudoDatas.size(), 6u);
    WorkPool pool(3);
    options.parallel = pool.AsParallelFor();
    ASSERT_TRUE(BuildGradedSet(options).written);
    // The second build went to the same file. Equality with the first six entries shows that the
    // set is replaced; appending would have left 12.
    EXPECT_EQ(Load("ExpertSudokuData.json", 9).sudoDatas, alone.sudoDatas);
}

TEST_F(BuilderFolder, EachSetFileStaysWholeAndAsItWasUntilItsPassEnds)
{
    const SudokuData shipped = SudokuData::Init(
        ReadTextFile(Testing::SourcePath("assets/data/NineSudokuData.json")).value_or(""), 9);
    ASSERT_GE(shipped.sudoDatas.size(), 3u);
    SudokuData old;
    old.sudoDatas = {shipped.sudoDatas[0], shipped.sudoDatas[1], shipped.sudoDatas[2]};
    // All three files get the same 9 x 9 entries, even the six set: until its pass ends, a file
    // matters here only as text to compare.
    for (const char* name : {"NineSudokuData.json", "SpecialSudokuData.json", "SixSudokuData.json"}) {
        ASSERT_TRUE(WriteTextFile(folder / name, old.ToJson()));
    }
    // A file that cannot be read gives an empty optional, which never equals the text, so a file
    // missing for a moment counts as changed.
    const auto unchanged = [&](const char* name) { return ReadTextFile(folder / name) == old.ToJson(); };
    BuilderOptions options;
    options.folder = folder;
    options.nine_count = 300;  // several batches, so that the progress is seen in the middle of the pass
    options.special_count = 5;
    options.six_count = 3;
    WorkPool pool(4);
    options.parallel = pool.AsParallelFor();
    std::map<std::string, int> calls;
    options.progress = [&](const BuildProgress& progress) {
        const std::string pass(progress.pass);
        ++calls[pass];
        SCOPED_TRACE(pass + " pass, after " + std::to_string(progress.jobs) + " jobs");
        // The passes run nine, special, six, and a file changes only when its own pass is over.
        // During "special", for example, the nine file is already new while the other two are
        // still old.
        EXPECT_EQ(unchanged("NineSudokuData.json"), pass == "nine");
        EXPECT_EQ(unchanged("SpecialSudokuData.json"), pass != "six");
        EXPECT_TRUE(unchanged("SixSudokuData.json"));
    };
    const BuildReport report = TryGetAnswer(options);
    // More than one call means that the old nine file was also seen while the pass was still under
    // way.
    EXPECT_GT(calls["nine"], 1);
    EXPECT_GT(calls["special"], 0);
    EXPECT_GT(calls["six"], 0);
    EXPECT_TRUE(report.nine.written && report.special.written && report.six.written);
    EXPECT_EQ(Load("NineSudokuData.json", 9).sudoDatas.size(), 300u);
    const SudokuData special = Load("SpecialSudokuData.json", 9);
    // Must be fatal: the comparison below reads as many entries from this set as the old one has,
    // without checking its length.
    ASSERT_GE(special.sudoDatas.size(), 5u);
    EXPECT_TRUE(std::equal(old.sudoDatas.begin(), old.sudoDatas.end(), special.sudoDatas.begin()))
        << "appended to the old set";
    EXPECT_EQ(Load("SixSudokuData.json", 6).sudoDatas.size(), 3u);
    // Any file with another extension would be a leftover of the writing.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".json") << "left behind: " << entry.path().filename();
    }
}

TEST_F(BuilderFolder, JudgeSudokuDataRemovesAnEntryWhoseGivenDiffersFromItsAnswer)
{
    const SudokuData classic = SudokuData::Init(
        ReadTextFile(Testing::SourcePath("assets/data/NineSudokuData.json")).value_or(""), 9);
    SudokuData special;
    special.sudoDatas = {classic.sudoDatas[0], classic.sudoDatas[1], classic.sudoDatas[2]};
    SudoData& bad = special.sudoDatas[1];
    // Index of the first given; a hole would not do, since only a filled cell can contradict the
    // answer.
    const auto given = static_cast<std::size_t>(
        std::find_if(bad.ResourceTable.begin(), bad.ResourceTable.end(), [](int v) { return v != 0; }) -
        bad.ResourceTable.begin());
    // The two lines make given and answer differ while both stay valid digits. A given of 3
    // becomes answer 6 and given 5; a given of 6 becomes answer 5 and given 6. The second line
    // depends on the answer just set, so their order matters.
    bad.RightTable[given] = bad.ResourceTable[given] == 6 ? 5 : 6;
    bad.ResourceTable[given] = bad.RightTable[given] == 6 ? 5 : 6;
    ASSERT_TRUE(WriteTextFile(folder / "SpecialSudokuData.json", special.ToJson()));

    // The result is the number of entries kept: three were stored and one is dropped.
    EXPECT_EQ(JudgeSudokuData(folder), std::optional<std::size_t>(2));
    const SudokuData judged = Load("SpecialSudokuData.json", 9);
    ASSERT_EQ(judged.sudoDatas.size(), 2u);
    EXPECT_EQ(judged.sudoDatas[0], classic.sudoDatas[0]);
    EXPECT_EQ(judged.sudoDatas[1], classic.sudoDatas[2]);
}

TEST_F(BuilderFolder, RemoveMismatchedEntriesWalksFromTheEnd)
{
    SudokuData set;
    // The second entry has a given 2 where the answer is 1, and the third has tables of different
    // lengths. They are neighbours on purpose: a forward walk that steps on after erasing one
    // would skip the other.
    set.sudoDatas = {{{1, 0}, {1, 2}}, {{2, 2}, {1, 2}}, {{0}, {1, 2}}, {{0, 2}, {1, 2}}};
    EXPECT_EQ(RemoveMismatchedEntries(set), 2u);
    EXPECT_EQ(set.sudoDatas, (std::vector<SudoData>{{{1, 0}, {1, 2}}, {{0, 2}, {1, 2}}}));
}

}  // namespace
}  // namespace Zelto::Sudoku
