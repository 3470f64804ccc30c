// Batches of jobs keep every worker busy while the set grows in a fixed order: job i always
// draws from the stream DeriveSeed(seed, i), whichever thread runs it.
#include "puzzle/set_builder.hpp"

#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

#include "puzzle/builder_jobs.hpp"
#include "puzzle/puzzle_log.hpp"
#include "puzzle/text_file.hpp"

namespace Zelto::Sudoku {
namespace {

// Each batch ends in a wait for its slowest job, so a batch of a few jobs a worker leaves most
// workers idle at its end; a batch far past what the set still needs wastes jobs instead.
constexpr std::size_t kFirstBatch = 256;
// Also the slice size of the second pass, and so the most jobs it runs between two progress
// reports.
constexpr std::size_t kLargestBatch = 8192;
constexpr std::string_view kNineFile = "NineSudokuData.json";
// Both input and output: the second pass adds to the set saved here.
constexpr std::string_view kSpecialFile = "SpecialSudokuData.json";
constexpr std::string_view kSixFile = "SixSudokuData.json";

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Runs jobs first..first+count-1; a job whose body fails counts as one without a puzzle.
std::vector<std::optional<SudoData>> RunBatch(std::size_t first, std::size_t count, std::uint64_t seed,
                                              const PuzzleJob& job, const ParallelFor& parallel)
{
    // One slot per job, so workers never write to the same element and the results stay in job
    // order whichever finishes first. The parallel function must not return before all its calls
    // are done, since they use these locals by reference.
    std::vector<std::optional<SudoData>> results(count);
    parallel(count, [&](std::size_t i) {
        // Seeded by the job's number in the whole run, not its place in the batch, so batch sizes
        // do not alter what a job draws.
        SeededRandom random(DeriveSeed(seed, first + i));
        try {
            results[i] = job(first + i, random);
        } catch (const std::exception& failure) {
            PuzzleLog(std::string("builder job failed: ") + failure.what());
        }
    });
    return results;
}

// About the jobs still needed at the yield so far, a little over: the batch sizes follow from the
// results alone, so a seed runs the same jobs on any number of threads.
std::size_t NextBatch(std::size_t missing, std::size_t found, std::size_t jobs)
{
    if (jobs == 0) return kFirstBatch;
    // No yield to scale by yet, so the batches grow with the jobs already spent: 256, 512, 1536,
    // 4608, then the cap of 8192.
    if (found == 0) return std::min(kLargestBatch, 2 * jobs);
    const double needed = static_cast<double>(missing) * static_cast<double>(jobs) / static_cast<double>(found);
    // With 1000 puzzles missing and 64 found in 256 jobs, 4000 jobs are needed, so the batch is
    // 4400 + 16 = 4416. Near the target the lower bound applies instead.
    return std::clamp(static_cast<std::size_t>(needed * 1.1) + 16, kFirstBatch, kLargestBatch);
}

void LogOutcome(bool success, std::size_t count)
{
    PuzzleLog(success ? "成功 获取列表个数:" + std::to_string(count) : std::string("获取 失败"));
}

bool WriteSet(const std::filesystem::path& folder, std::string_view name, const SudokuData& set)
{
    const bool written = WriteTextFile(folder / name, set.ToJson());
    if (!written) PuzzleLog("builder: cannot write " + (folder / name).string());
    return written;
}

// Walks the classic set once, appending each deeper puzzle the second pass finds.
void SecondPassCycle(const SudokuData& classic, std::size_t cycle, std::uint64_t seed, const BuilderOptions& options,
                     SudokuData& special, PassReport& report, Clock::time_point start)
{
    const std::size_t total = classic.sudoDatas.size();
    // The index keeps counting across cycles, while the remainder picks the puzzle. With 1000
    // puzzles, job 2005 is entry 5 in cycle 2: the same puzzle as job 5, but with a different
    // random stream.
    const PuzzleJob job = [&](std::size_t index, RandomSource& random) {
        return SecondPassJob(classic.sudoDatas[index % total], random);
    };
    for (std::size_t k = 0; k < total; k += kLargestBatch) {
        const std::size_t count = std::min(kLargestBatch, total - k);
        // Results are appended here on the calling thread, after the batch has ended, so the set
        // needs no lock and grows in job order.
        for (auto& result : RunBatch(cycle * total + k, count, seed, job, options.parallel)) {
            if (result) special.sudoDatas.push_back(std::move(*result));
            LogOutcome(result.has_value(), special.sudoDatas.size());
        }
        report.jobs += count;
        if (options.progress)
            options.progress(
                {"special", special.sudoDatas.size(), options.special_count, report.jobs, SecondsSince(start)});
    }
}

PassReport SecondPass(const SudokuData& classic, const BuilderOptions& options)
{
    PassReport report;
    const Clock::time_point start = Clock::now();
    SudokuData special = SpecialSudokuData::Init(ReadTextFile(options.folder / kSpecialFile).value_or(""), 9);
    // The passes derive their seeds with 1 for nine, 2 for special and 3 for six, which keeps
    // their streams apart.
    const std::uint64_t seed = DeriveSeed(options.seed, 2);
    // The target is tested only between whole cycles, so the set can end above special_count. An
    // empty classic set would give cycles without jobs, and max_cycles bounds a search that finds
    // too little.
    while (!classic.sudoDatas.empty() && special.sudoDatas.size() < options.special_count &&
           report.cycles < options.max_cycles) {
        SecondPassCycle(classic, report.cycles++, seed, options, special, report, start);
        // Done before the size is tested again, so that dropped entries do not count toward the
        // target. This also covers the entries loaded from the file.
        RemoveMismatchedEntries(special);
        PuzzleLog("当前已完成:" + std::to_string(special.sudoDatas.size()));
    }
    PuzzleLog("结束:" + std::to_string(special.sudoDatas.size()));
    // Written even when the target was missed, so the puzzles found so far are kept.
    report.written = WriteSet(options.folder, kSpecialFile, special);
    report.puzzles = special.sudoDatas.size();
    report.reached_target = report.puzzles >= options.special_count;
    report.seconds = SecondsSince(start);
    return report;
}

}  // namespace

// Runs batches until the set holds `target` puzzles. Those already in the set count toward the
// target, but the yield that sizes the batches comes only from the ones added here. Jobs are not
// capped, so the job must be able to succeed.
PassReport RunUntil(std::size_t target, std::uint64_t seed, const PuzzleJob& job, const ParallelFor& parallel,
                    const std::function<void(const SudokuData&, const PassReport&)>& on_batch, SudokuData& set)
{
    PassReport report;
    const Clock::time_point start = Clock::now();
    const std::size_t at_start = set.sudoDatas.size();
    while (set.sudoDatas.size() < target) {
        const std::size_t batch = NextBatch(target - set.sudoDatas.size(), set.sudoDatas.size() - at_start,
                                            report.jobs);
        for (auto& result : RunBatch(report.jobs, batch, seed, job, parallel)) {
            // A batch can find more than is missing. The surplus is dropped in job order and
            // without a log line, so the same puzzles are kept on any number of threads.
            if (result && set.sudoDatas.size() < target) {
                set.sudoDatas.push_back(std::move(*result));
                LogOutcome(true, set.sudoDatas.size());
            } else if (!result) {
                LogOutcome(false, set.sudoDatas.size());
            }
        }
        report.jobs += batch;
        if (on_batch) on_batch(set, report);
    }
    report.puzzles = set.sudoDatas.size();
    // The loop above has no other way out than reaching the target.
    report.reached_target = true;
    report.seconds = SecondsSince(start);
    return report;
}

// Grows the set to its target, then writes it once at the end. The set stays with the caller,
// which lets TryGetAnswer hand the classic puzzles straight to the second pass.
PassReport BuildSetFile(std::string_view pass, const std::filesystem::path& folder, std::string_view file,
                        std::size_t target, std::uint64_t seed, const PuzzleJob& job, const ParallelFor& parallel,
                        const BuildProgressFn& progress, SudokuData& set)
{
    const Clock::time_point start = Clock::now();
    PassReport report = RunUntil(
        target, seed, job, parallel,
        [&](const SudokuData& so_far, const PassReport& done) {
            if (progress) progress({pass, so_far.sudoDatas.size(), target, done.jobs, SecondsSince(start)});
        },
        set);
    report.written = WriteSet(folder, file, set);
    return report;
}

std::size_t RemoveMismatchedEntries(SudokuData& set)
{
    std::size_t removed = 0;
    // Goes from the back, so an erase moves only entries already checked. The test before the
    // decrement ends the loop at 0 without wrapping the unsigned index into the body.
    for (std::size_t i = set.sudoDatas.size(); i-- > 0;) {
        if (!HasMatchingTables(set.sudoDatas[i])) {
            set.sudoDatas.erase(set.sudoDatas.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        }
    }
    return removed;
}

// Filters the saved special set and writes it back, returning how many entries remain. An empty
// result means the file could not be written, which is different from a count of 0.
std::optional<std::size_t> JudgeSudokuData(const std::filesystem::path& folder)
{
    SudokuData special = SpecialSudokuData::Init(ReadTextFile(folder / kSpecialFile).value_or(""), 9);
    RemoveMismatchedEntries(special);
    if (!WriteSet(folder, kSpecialFile, special)) return std::nullopt;
    return special.sudoDatas.size();
}

// Runs up to three passes; a count of 0 skips its pass and leaves that part of the report at its
// defaults. The nine pass has to come before the special one, which takes its puzzles as input,
// while the six pass depends on neither.
BuildReport TryGetAnswer(const BuilderOptions& options)
{
    BuildReport report;
    SudokuData classic;
    if (options.nine_count > 0) {
        report.nine = BuildSetFile(
            "nine", options.folder, kNineFile, options.nine_count, DeriveSeed(options.seed, 1),
            [](std::size_t, RandomSource& random) { return FirstPassJob(random); }, options.parallel, options.progress,
            classic);
        PuzzleLog("获取51解列表完成");
    } else {
        // No new classic set: the second pass digs deeper into the one already in the folder.
        classic = SudokuData::Init(ReadTextFile(options.folder / kNineFile).value_or(""), 9);
    }
    if (options.special_count > 0) report.special = SecondPass(classic, options);
    PuzzleLog("获取列表完成");
    if (options.six_count > 0) {
        SudokuData six;
        report.six = BuildSetFile(
            "six", options.folder, kSixFile, options.six_count, DeriveSeed(options.seed, 3),
            [](std::size_t, RandomSource& random) { return SixPuzzleJob(random); }, options.parallel, options.progress,
            six);
    }
    return report;
}

}  // namespace Zelto::Sudoku
