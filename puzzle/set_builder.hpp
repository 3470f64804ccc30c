// The puzzle-set builder: runs the pass jobs on a pool, keeps their results in job order (so a
// seed reproduces a set on any number of threads) and writes each set once, when its pass ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "puzzle/random_source.hpp"
#include "puzzle/sudo_data.hpp"
#include "puzzle/work_pool.hpp"

namespace Zelto::Sudoku {

// The progress of a builder job.
enum class AsyType : std::int32_t { Wait = 0, Moving = 1, Success = 2, Stop = 3 };

// What a pass reports after each batch of jobs.
struct BuildProgress {
    std::string_view pass;   // "nine", "special" or "six"
    std::size_t done = 0;    // puzzles in the set so far
    std::size_t target = 0;  // puzzles wanted
    std::size_t jobs = 0;    // jobs run so far
    double seconds = 0.0;    // time spent in this pass
};

using BuildProgressFn = std::function<void(const BuildProgress&)>;

// The figures of one finished pass.
struct PassReport {
    std::size_t jobs = 0;
    std::size_t puzzles = 0;
    std::size_t cycles = 0;  // second pass: walks over the classic set
    double seconds = 0.0;
    bool reached_target = false;
    bool written = true;  // false when a set file could not be written
};

// Makes the job that may produce one puzzle from the random stream of job `index`.
using PuzzleJob = std::function<std::optional<SudoData>(std::size_t index, RandomSource& random)>;

// Runs jobs 0, 1, 2, ... in batches until `target` succeeded; the set is the first `target`
// successes in job order. `on_batch` runs after every batch with the set so far.
PassReport RunUntil(std::size_t target, std::uint64_t seed, const PuzzleJob& job, const ParallelFor& parallel,
                    const std::function<void(const SudokuData&, const PassReport&)>& on_batch, SudokuData& set);

struct BuilderOptions {
    std::filesystem::path folder;      // where the set files are written
    std::size_t nine_count = 1000;     // first-pass set size ("NineSudokuData.json"); 0 reuses the folder's set
    std::size_t special_count = 1000;  // second-pass set size ("SpecialSudokuData.json"); 0 skips the pass
    std::size_t six_count = 0;         // 6 x 6 set size ("SixSudokuData.json"); 0 skips it
    std::size_t max_cycles = 200;      // second-pass walks before giving up on special_count
    std::uint64_t seed = 1;
    ParallelFor parallel = RunInline;
    BuildProgressFn progress;
};

struct BuildReport {
    PassReport nine;
    PassReport special;
    PassReport six;
};

// The whole build: a fresh classic set, then the second pass appended to the special set
// already in the folder (validated after each walk), then the 6 x 6 set. Each file is written
// once, when its pass ends, and replaces the old one whole: an interrupted build leaves the
// folder's sets as they were, never a part of a set.
BuildReport TryGetAnswer(const BuilderOptions& options);

// Runs `job` with RunUntil into `set` and writes it as `file` in `folder` once it is complete,
// reporting progress under the name `pass`.
PassReport BuildSetFile(std::string_view pass, const std::filesystem::path& folder, std::string_view file,
                        std::size_t target, std::uint64_t seed, const PuzzleJob& job, const ParallelFor& parallel,
                        const BuildProgressFn& progress, SudokuData& set);

// Loads "SpecialSudokuData.json" from `folder`, drops every entry whose tables differ in length
// or whose givens differ from the answer, and writes the rest back. The number of entries kept,
// or none when the file could not be written.
std::optional<std::size_t> JudgeSudokuData(const std::filesystem::path& folder);

// Removes, from the last entry to the first, every entry that fails HasMatchingTables.
std::size_t RemoveMismatchedEntries(SudokuData& set);

}  // namespace Zelto::Sudoku
