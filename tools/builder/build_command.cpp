// The build command: runs the builder on a pool and shows each pass's progress on one line.
#include <algorithm>
#include <cstdio>
#include <string>

#include "puzzle/difficulty_band.hpp"
#include "puzzle/puzzle_log.hpp"
#include "puzzle/set_builder.hpp"
#include "puzzle/steps/graded_sets.hpp"
#include "puzzle/work_pool.hpp"
#include "tools/builder/commands.hpp"

namespace Zelto::Sudoku::Tool {
namespace {

// Turns the build options into one of two kinds of build and reports on it. With a band given,
// BuildGraded makes that single set; otherwise BuildCommand runs the nine, special and six passes
// in one call. Both hand a work pool and ShowProgress to the builder, which calls back while it
// works. Progress and log lines go to the error stream, and the closing summary of each pass goes
// to standard output.
void PrintLogLine(std::string_view line) { std::fprintf(stderr, "\n%.*s", static_cast<int>(line.size()), line.data()); }

// Under a minute the text keeps one decimal, as in "12.3s"; from 60 on, whole seconds are cut, not
// rounded, so 75.9 gives "1m15s".
std::string Duration(double seconds)
{
    char text[32];
    if (seconds >= 60.0)
        std::snprintf(text, sizeof text, "%dm%02ds", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
    else
        std::snprintf(text, sizeof text, "%.1fs", seconds);
    return text;
}

void ShowProgress(const BuildProgress& p)
{
    // A zero target counts as complete, which avoids dividing by zero.
    const double share = p.target ? static_cast<double>(p.done) / static_cast<double>(p.target) : 1.0;
    // The time left assumes a steady pace: 250 of 1000 done after 30 seconds is a share of 0.25,
    // so 30 * 0.75 / 0.25 gives 90 seconds, shown as "1m30s". With nothing done yet there is no
    // pace to extend, hence the "?".
    const std::string left = p.done > 0 && p.done < p.target ? Duration(p.seconds * (1.0 - share) / share)
                             : p.done >= p.target            ? "0s"
                                                             : "?";
    // The carriage return redraws the same line, and the padded fields cover leftovers of a longer
    // earlier text. The percentage is capped at 100 because done may pass the target.
    std::fprintf(stderr, "\r%-8s %6zu/%-6zu %3.0f%%  jobs %-8zu elapsed %-8s left about %-8s",
                 std::string(p.pass).c_str(), p.done, p.target, share > 1.0 ? 100.0 : share * 100.0, p.jobs,
                 Duration(p.seconds).c_str(), left.c_str());
}

void PrintPass(const char* name, const PassReport& pass)
{
    // A pass without jobs prints nothing, which also keeps the yield below from dividing by zero.
    if (pass.jobs == 0) return;
    std::printf("%-8s %zu puzzles from %zu jobs (yield %.1f%%) in %s%s%s\n", name, pass.puzzles, pass.jobs,
                100.0 * static_cast<double>(pass.puzzles) / static_cast<double>(pass.jobs),
                Duration(pass.seconds).c_str(),
                pass.cycles ? (", " + std::to_string(pass.cycles) + " walk(s)").c_str() : "",
                pass.written ? "" : "  (FAILED TO WRITE)");
}

// One set of one band: dug to minimal puzzles with the exact solver, kept by the step finder's band.
int BuildGraded(const Arguments& arguments, WorkPool& pool)
{
    const std::optional<Band> band = ParseBand(arguments.Text("band", ""));
    // Beyond is a value of Band but names no set that can be built, so it is refused like an
    // unknown name.
    if (!band || *band == Band::Beyond) {
        std::fputs("--band takes Easy, Normal, Hard or Special\n", stderr);
        return 2;
    }
    GradedSetOptions options;
    options.folder = arguments.Text("out", ".");
    options.band = *band;
    options.count = arguments.Number("count").value_or(BuilderConstants::SetSize);
    // The cap of 81 is applied while the number is still 64 bits wide, so a huge value cannot wrap
    // when narrowed to int.
    options.holes = static_cast<int>(std::min<std::uint64_t>(arguments.Number("holes").value_or(0), 81));
    options.seed = arguments.Number("seed").value_or(1);
    options.parallel = pool.AsParallelFor();
    options.progress = ShowProgress;
    std::fprintf(stderr, "building the %s set into %s on %u threads, seed %llu\n", std::string(BandName(*band)).c_str(),
                 options.folder.string().c_str(), pool.ThreadCount(), static_cast<unsigned long long>(options.seed));
    const PassReport report = BuildGradedSet(options);
    std::fputc('\n', stderr);
    PrintPass(std::string(BandName(*band)).c_str(), report);
    return report.written ? 0 : 1;
}

}  // namespace

int BuildCommand(const Arguments& arguments)
{
    BuilderOptions options;
    options.folder = arguments.Text("out", ".");
    const auto number = [&](const char* name, std::uint64_t fallback) {
        return arguments.Number(name).value_or(fallback);
    };
    // Number gives none for a malformed value too, so without this check "--nine abc" would
    // quietly build the default 1000. After it, a fallback stands only for an absent option.
    for (const char* name : {"nine", "special", "six", "seed", "threads", "max-cycles", "count", "holes"}) {
        if (arguments.options.count(name) && !arguments.Number(name)) {
            std::fprintf(stderr, "--%s needs a non-negative number\n", name);
            return 2;
        }
    }
    // A band takes over the whole command: the counts for nine, special and six are not used on
    // this path.
    if (arguments.options.count("band")) {
        WorkPool pool(static_cast<unsigned>(number("threads", 0)));
        if (arguments.Has("verbose")) SetPuzzleLogSink(PrintLogLine);
        return BuildGraded(arguments, pool);
    }
    options.nine_count = number("nine", 1000);
    options.special_count = number("special", 1000);
    options.six_count = number("six", 0);
    options.seed = number("seed", 1);
    options.max_cycles = number("max-cycles", 200);
    WorkPool pool(static_cast<unsigned>(number("threads", 0)));
    options.parallel = pool.AsParallelFor();
    options.progress = ShowProgress;
    if (arguments.Has("verbose")) SetPuzzleLogSink(PrintLogLine);
    std::fprintf(stderr, "building into %s on %u threads, seed %llu\n", options.folder.string().c_str(),
                 pool.ThreadCount(), static_cast<unsigned long long>(options.seed));

    const BuildReport report = TryGetAnswer(options);
    std::fputc('\n', stderr);
    PrintPass("nine", report.nine);
    PrintPass("special", report.special);
    PrintPass("six", report.six);
    // Only a failed write changes the exit status. A special set that stops short of its target is
    // reported below but still exits with 0.
    const bool written = report.nine.written && report.special.written && report.six.written;
    if (options.special_count > 0 && !report.special.reached_target) {
        std::printf("special set stopped short of %zu after %zu walk(s)\n", options.special_count,
                    report.special.cycles);
    }
    return written ? 0 : 1;
}

}  // namespace Zelto::Sudoku::Tool
