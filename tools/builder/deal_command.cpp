// The deal command: boards exactly as the game deals them, one per line, so anyone can grade
// the levels with any solver. Free play: board i is the game's deal under --seed S+i. With a
// date: the daily challenges of N days from that date.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "puzzle/steps/band_grade.hpp"
#include "puzzle/sudoku_data_helper.hpp"
#include "puzzle/text_file.hpp"
#include "tools/builder/commands.hpp"

namespace Zelto::Sudoku::Tool {
namespace {

// Deals the requested number of boards through the game's own data helper and prints each as one
// line. DealCommand checks all options before the first deal, using ParseDifficulty and ParseDate,
// then loops with a fresh random source and helper for each board. A start date switches the loop
// from free play to consecutive daily challenges. Standard output carries boards alone; messages
// go to the error stream.
std::optional<SudoDifficulty> ParseDifficulty(const std::string& text)
{
    static constexpr struct {
        const char* name;
        SudoDifficulty difficulty;
    } kNames[] = {{"Infant", SudoDifficulty::Infant},       {"Easy", SudoDifficulty::Easy},
                  {"Challenge", SudoDifficulty::Challenge}, {"Normal", SudoDifficulty::Normal},
                  {"Hard", SudoDifficulty::Hard},           {"Special", SudoDifficulty::Special}};
    for (const auto& entry : kNames) {
        // The number accepted here is the enum's own value, so renumbering SudoDifficulty changes
        // what a numeric argument selects.
        if (text == entry.name || text == std::to_string(static_cast<int>(entry.difficulty))) return entry.difficulty;
    }
    return std::nullopt;
}

std::optional<std::chrono::year_month_day> ParseDate(const std::string& text)
{
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    char tail = 0;
    // The extra %c catches trailing text: a clean date converts exactly three fields, while any
    // character after the day makes it four and is refused. Fewer than three means that the text
    // broke off or did not match.
    if (std::sscanf(text.c_str(), "%d-%u-%u%c", &year, &month, &day, &tail) != 3) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // The scan accepts any numbers, so the calendar check is what refuses month 13 or a 31st day
    // in a month of 30.
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace

int DealCommand(const Arguments& arguments)
{
    const std::optional<SudoDifficulty> difficulty = ParseDifficulty(arguments.Text("difficulty", ""));
    const std::optional<std::uint64_t> count = arguments.Number("count");
    // Number gives none for a malformed count, so that ends here as well. A count of 0 passes,
    // prints no board and exits with 0.
    if (!difficulty || !count) {
        std::fputs("deal needs --difficulty Infant|Easy|Normal|Hard|Special|Challenge (or its number) and --count N\n",
                   stderr);
        return 2;
    }
    // Without this check a malformed seed would fall back to 1 below and deal boards the user did
    // not ask for.
    if (arguments.options.count("seed") && !arguments.Number("seed")) {
        std::fputs("--seed needs a non-negative number\n", stderr);
        return 2;
    }
    std::optional<std::chrono::year_month_day> date;
    if (arguments.options.count("date")) {
        date = ParseDate(arguments.Text("date", ""));
        if (!date) {
            std::fputs("--date takes YYYY-MM-DD\n", stderr);
            return 2;
        }
        // The daily deal below takes no difficulty, so any other choice would be ignored; it is
        // refused instead.
        if (*difficulty != SudoDifficulty::Challenge) {
            std::fputs("--date deals the daily challenge: give --difficulty Challenge\n", stderr);
            return 2;
        }
    }
    const std::filesystem::path sets = arguments.Text("sets", "assets/data");
    const std::uint64_t seed = arguments.Number("seed").value_or(1);
    const bool reduced = arguments.Has("reduced");
    std::uint64_t short_of_table = 0;
    int holes = 0;
    for (std::uint64_t i = 0; i < *count; ++i) {
        // A fresh helper and source per board, as the game makes them for every deal.
        SeededRandom random(seed + i);
        // The helper gets its surroundings as callbacks: one reads a set by name from the chosen
        // folder, one gives the same answer about the reduced variant for every difficulty, and
        // IsEasierThan compares bands. The first captures by reference, which holds because the
        // helper dies at the end of each pass, before the variables it refers to.
        SudokuDataHelper helper(random, {[&](std::string_view name) { return ReadTextFile(sets / name); },
                                         [reduced](SudoDifficulty) { return reduced; }, IsEasierThan});
        Grid board;
        Grid answer;
        BoardResult result = BoardResult::Ready;
        if (date) {
            // Days are added on the serial day count and converted back, so a run crosses month
            // ends, leap days and year ends correctly. Adding to the day field directly would give
            // a 32nd.
            const std::chrono::year_month_day day{std::chrono::sys_days(*date) +
                                                  std::chrono::days(static_cast<long>(i))};
            result = helper.GetDailySudokuData(static_cast<int>(day.year()),
                                               static_cast<int>(static_cast<unsigned>(day.month())),
                                               static_cast<int>(static_cast<unsigned>(day.day())), board, answer);
        } else {
            result = helper.GetSudokuData(*difficulty, board, answer);
        }
        // The first failed deal ends the command with 1; boards already printed stay on standard
        // output.
        if (result != BoardResult::Ready) {
            std::fprintf(stderr, "no board: the set %s in %s is %s\n", std::string(SetAssetName(*difficulty)).c_str(),
                         sets.string().c_str(),
                         result == BoardResult::MissingSet ? "missing" : "without a usable puzzle");
            return 1;
        }
        std::printf("%s\n", GridToText(board).c_str());
        // Info and RevealedTo describe the deal just made, so they are read after it. The value
        // kept in holes is that of the last board, and the closing message quotes it.
        holes = helper.Info().holes;
        // The comparison adds 1 when the board was left with more empty cells than the table asks
        // for, otherwise 0.
        short_of_table += helper.RevealedTo() > holes;
    }
    // On the error stream, so the boards stay one a line for any solver.
    if (short_of_table) {
        std::fprintf(stderr, "%llu of %llu boards kept more than the table's %d empty cells to stay in their band\n",
                     static_cast<unsigned long long>(short_of_table), static_cast<unsigned long long>(*count), holes);
    }
    return 0;
}

}  // namespace Zelto::Sudoku::Tool
