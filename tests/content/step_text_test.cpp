// The words of a step in every shipped language: each corpus board's first step reads without a
// placeholder left unfilled, and lists of units and cells end in the language's "and". It sits with
// the checks of the language files, not with the rules' tests: it fills the texts as the framework
// does, and the rules' test program links the pure model alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/localization_helper.hpp"
#include "puzzle/exact_solver.hpp"
#include "rules/step_text.hpp"

namespace Zelto::Sudoku {
namespace {

const std::filesystem::path kSource(ZS_SOURCE_DIR);

std::map<std::string, std::string> ReadLanguage(const std::filesystem::path& path)
{
    std::ifstream in(path);
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) texts[key] = value.get<std::string>();
    }
    return texts;
}

TextLookup LookupIn(const std::map<std::string, std::string>& texts)
{
    return [&texts](std::string_view key, const std::vector<std::string>& args) {
        const auto found = texts.find(std::string(key));
        return GameFrame::Common::FormatPlaceholders(found == texts.end() ? std::string(key) : found->second, args);
    };
}

// The first step of every corpus board (before any earlier removals: the first step there may be
// easier, which only widens what is read).
std::vector<std::pair<Step, int>> CorpusSteps()
{
    std::ifstream in(kSource / "tests/data/step_corpus.txt");
    std::vector<std::pair<Step, int>> steps;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto first = line.find(':');
        const auto board = ParseGridText(line.substr(first + 1, line.find(':', first + 1) - first - 1));
        if (!board) continue;
        steps.emplace_back(FindStep(CandidateBoard(*board)), board->side);
        Grid wrong = *board;
        const Grid answer = CountSolutions(*board, 1).first;
        for (std::size_t i = 0; i < wrong.cells.size(); ++i) {
            if (wrong.cells[i] == 0) {
                wrong.cells[i] = static_cast<std::uint8_t>(answer.cells[i] % board->side + 1);
                break;
            }
        }
        steps.emplace_back(FindNextStep(wrong, answer), board->side);
    }
    return steps;
}

TEST(StepText, EveryLanguageFillsEveryPlaceholderOfEveryCorpusStep)
{
    const std::vector<std::pair<Step, int>> steps = CorpusSteps();
    ASSERT_GT(steps.size(), 40u);
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSource / "assets/local/Localizations")) {
        if (entry.path().extension() != ".json") continue;
        ++languages;
        SCOPED_TRACE(entry.path().filename().string());
        const std::map<std::string, std::string> texts = ReadLanguage(entry.path());
        const TextLookup lookup = LookupIn(texts);
        for (const auto& [step, side] : steps) {
            SCOPED_TRACE(std::string(TechniqueName(step.technique)));
            const StepText text = DescribeStep(step, side, lookup);
            for (const std::string* part : {&text.name, &text.why, &text.result}) {
                EXPECT_FALSE(part->empty());
                EXPECT_EQ(part->find('{'), std::string::npos) << *part;
                EXPECT_EQ(part->find("Step_"), std::string::npos) << "a key without its text: " << *part;
            }
        }
    }
    EXPECT_EQ(languages, 12);
}

TEST(StepText, AnXWingNamesItsRowsAndColumnsAsPairs)
{
    const std::map<std::string, std::string> english = ReadLanguage(kSource /
                                                                    "assets/local/Localizations/English.json");
    const Grid board = *ParseGridText(
        "6.4371.2.7815296342..4867.1968735412..7142986142698.7..19254.6742.8671...7691324.");
    const Step step = FindStep(CandidateBoard(board));
    ASSERT_EQ(step.technique, Technique::XWing);
    const StepText text = DescribeStep(step, 9, LookupIn(english));
    EXPECT_EQ(text.name, "X-Wing");
    EXPECT_EQ(text.why, "In column 3 and column 8, 5 can only be in row 3 and row 8.");
    EXPECT_EQ(text.result, "Remove 5 from R3C2 and R8C9.");
}

}  // namespace
}  // namespace Zelto::Sudoku
