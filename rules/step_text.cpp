/*
 * Turns a solving step into player-facing text: a name, a reason and a result for DescribeStep, or
 * a single line for PlacementLine. Both build a Words around the caller's TextLookup, and every
 * sentence is fetched by key with its arguments already worded. Why chooses the key from the
 * technique, and Removals words the candidates that go. Cells and units are counted from 0 in a
 * step and from 1 in the text, and digit masks keep digit v in bit v - 1.
 */
#include "rules/step_text.hpp"

#include <bit>
#include <map>

namespace Zelto::Sudoku {
namespace {

// Keeps only a reference to the lookup, so it must not outlive it; both public functions create
// one on the stack for a single call. `side` is needed to split a cell index into row and column.
class Words {
public:
    Words(int side, const TextLookup& text) : side_(side), text_(text) {}

    std::string operator()(std::string_view key, const std::vector<std::string>& args = {}) const
    {
        return text_(key, args);
    }

    std::string Unit(UnitRef unit) const
    {
        static constexpr std::string_view kKeys[3] = {"Step_Unit_Row", "Step_Unit_Column", "Step_Unit_Block"};
        // The kind is used as an index, so the order of kKeys must match the values of the unit
        // kinds.
        return text_(kKeys[static_cast<int>(unit.kind)], {std::to_string(unit.index + 1)});
    }
    // Names up to `count` units starting at `from`, stopping early at the end of the list.
    std::string Units(const std::vector<UnitRef>& units, std::size_t from, std::size_t count) const
    {
        std::vector<std::string> names;
        for (std::size_t i = from; i < from + count && i < units.size(); ++i) names.push_back(Unit(units[i]));
        return Together(names);
    }
    std::string Cell(int cell) const
    {
        // On a side of 9, cell 23 gives 23 / 9 = 2 and 23 % 9 = 5, which reads as row 3, column 6.
        return text_("Step_Cell", {std::to_string(cell / side_ + 1), std::to_string(cell % side_ + 1)});
    }
    std::string Short(int cell) const
    {
        return text_("Step_CellShort", {std::to_string(cell / side_ + 1), std::to_string(cell % side_ + 1)});
    }
    std::string Cells(const std::vector<int>& cells) const
    {
        std::vector<std::string> names;
        for (int cell : cells) names.push_back(Short(cell));
        return Together(names);
    }
    std::string Digits(unsigned mask) const
    {
        std::vector<std::string> names;
        // Each round names the lowest set bit and then clears it, so digits come out ascending:
        // mask 68 has bits 2 and 6 set and gives 3 and 7. An empty mask gives an empty text.
        for (; mask; mask &= mask - 1) names.push_back(std::to_string(std::countr_zero(mask) + 1));
        return List(names);
    }
    std::string List(const std::vector<std::string>& items) const
    {
        const std::string separator = text_("Step_ListSeparator", {});
        std::string joined;
        for (const std::string& item : items) joined += (joined.empty() ? "" : separator) + item;
        return joined;
    }
    // Units and cells that hold together read "row 3 and row 7"; numbers stay a plain list, as a
    // cell that "can only be 3, 7" means either, not both.
    std::string Together(std::vector<std::string> items) const
    {
        // A single item needs no joining word and an empty list gives an empty text; past this
        // point back() is valid.
        if (items.size() < 2) return List(items);
        const std::string last = std::move(items.back());
        items.pop_back();
        return text_("Step_ListLast", {List(items), last});
    }

private:
    int side_;
    const TextLookup& text_;
};

std::string Removals(const Step& step, const Words& words)
{
    // Grouped by number so that each gets one sentence with all its cells; the map also puts the
    // sentences in ascending order of number.
    std::map<int, std::vector<int>> by_value;
    for (const Removal& removal : step.removals) by_value[removal.value].push_back(removal.cell);
    std::string sentences;
    for (const auto& [value, cells] : by_value) {
        sentences += (sentences.empty() ? "" : " ") +
                     words("Step_Result_Remove", {std::to_string(value), words.Cells(cells)});
    }
    return sentences;
}

// `value` must be at least 1, since a shift by -1 is undefined.
unsigned Bit(int value) { return 1u << (value - 1); }

// Picks the sentence for the technique and fills its arguments by position, so their order here
// must agree with the placeholders of the text. The `unit` and `cell` helpers give an empty text
// for an index past the end instead of reading beyond the list.
std::string Why(const Step& step, const Words& words)
{
    const auto digit = [&] { return words.Digits(step.digits); };
    const auto unit = [&](std::size_t i) { return i < step.units.size() ? words.Unit(step.units[i]) : std::string(); };
    const auto cell = [&](std::size_t i) { return i < step.cells.size() ? words.Short(step.cells[i]) : std::string(); };
    // The wings name a single eliminated number, taken from the first removal.
    const int removed = step.removals.empty() ? 0 : step.removals.front().value;
    switch (step.technique) {
    case Technique::WrongEntry:
        return words("Step_Why_WrongEntry", {std::to_string(step.value), words.Cell(step.cell)});
    case Technique::FullHouse: return words("Step_Why_FullHouse", {unit(0)});
    case Technique::NakedSingle: return words("Step_Why_NakedSingle", {words.Cell(step.cell)});
    case Technique::HiddenSingleBlock:
    case Technique::HiddenSingleRow:
    case Technique::HiddenSingleColumn:
        return words("Step_Why_HiddenSingle", {unit(0), digit(), words.Cell(step.cell)});
    case Technique::Pointing:
    case Technique::Claiming: return words("Step_Why_Locked", {unit(0), digit(), unit(1)});
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad: return words("Step_Why_NakedSubset", {unit(0), words.Cells(step.cells), digit()});
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad: return words("Step_Why_HiddenSubset", {unit(0), digit(), words.Cells(step.cells)});
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
        // The first half of the units and the second half fill different places in the sentence:
        // with four units, 0 and 1 go first, then 2 and 3.
        const std::size_t size = step.units.size() / 2;
        return words("Step_Why_Fish", {words.Units(step.units, 0, size), digit(), words.Units(step.units, size, size)});
    }
    case Technique::XYWing:
    case Technique::XYZWing: {
        // With digits 2, 5, 8 and 8 removed, an XY-Wing pivot is worded as 2 and 5, while an
        // XYZ-Wing pivot keeps all three.
        const unsigned pivot = step.technique == Technique::XYWing ? step.digits & ~Bit(removed) : step.digits;
        const std::string_view key = step.technique == Technique::XYWing ? "Step_Why_XYWing" : "Step_Why_XYZWing";
        return words(key, {cell(0), words.Digits(pivot), cell(1), cell(2), std::to_string(removed)});
    }
    case Technique::WWing:
        return words("Step_Why_WWing", {cell(0), cell(1), digit(), unit(0), words.Digits(step.digits & ~Bit(removed)),
                                        std::to_string(removed)});
    case Technique::SimpleColouring: return words("Step_Why_Colouring", {digit()});
    case Technique::ForcingChain: {
        // When the chain starts in the cell it places into, the sentence names the start's other
        // digits. Otherwise it says that both alternatives lead to the same placement.
        const int start = step.cells.empty() ? step.cell : step.cells.front();
        if (start == step.cell) {
            return words("Step_Why_ForcingChain", {words.Short(start), words.Digits(step.digits & ~Bit(step.value))});
        }
        // Isolates the lowest set bit: for digits 2 and 5 (mask 18) this is 2 (mask 2), leaving 5
        // as the other alternative.
        const unsigned low = step.digits & (~step.digits + 1);
        return words("Step_Why_ForcingChainAgree",
                     {words.Short(start), words.Digits(low), words.Digits(step.digits & ~low),
                      std::to_string(step.value), words.Short(step.cell)});
    }
    case Technique::None: return words("Step_Why_None");
    }
    return {};
}

}  // namespace

// The result stays empty for a step that neither places nor removes anything.
StepText DescribeStep(const Step& step, int side, const TextLookup& text)
{
    const Words words(side, text);
    StepText described;
    // The key is built from the technique's name, so renaming a technique also means renaming its
    // text.
    described.name = words("Technique_" + std::string(TechniqueName(step.technique)));
    described.why = Why(step, words);
    // Tested before Places(), so a wrong entry always gets its own result text.
    if (step.technique == Technique::WrongEntry) {
        described.result = words("Step_Result_WrongEntry");
    } else if (step.Places()) {
        described.result = words("Step_Result_Place", {std::to_string(step.value), words.Cell(step.cell)});
    } else if (!step.removals.empty()) {
        described.result = Removals(step, words);
    }
    return described;
}

std::string PlacementLine(const PlacementReason& reason, int side, const TextLookup& text)
{
    const Words words(side, text);
    const Step& single = reason.single;
    std::string line;
    const std::string unit = single.units.empty() ? std::string() : words.Unit(single.units.front());
    switch (single.technique) {
    case Technique::FullHouse: line = words("Line_FullHouse", {unit}); break;
    case Technique::NakedSingle: line = words("Line_NakedSingle", {std::to_string(single.value)}); break;
    // Any technique other than the two above is worded as a hidden single in its first unit.
    default: line = words("Line_HiddenSingle", {unit}); break;
    }
    // Any other value of `after` wraps the line in a sentence that also names that technique.
    if (reason.after == Technique::FullHouse) return line;
    return words("Line_After", {line, words("Technique_" + std::string(TechniqueName(reason.after)))});
}

}  // namespace Zelto::Sudoku
