// One undo step: the cells a move changed, as they were before it.
#pragma once

#include <utility>
#include <vector>

#include "puzzle/sudo.hpp"
#include "records/format/sudo_fields.hpp"

namespace Zelto::Sudoku {

// effect_sudos[0] is the cell the move was made on; every further element is a peer whose notes
// the move changed. Snapshots hold row, col, number and the note slots (slot form: element k is
// k+1 when that number is noted, else 0).
struct SudoStep {
    std::vector<Sudo> effect_sudos;

    SudoStep() = default;
    explicit SudoStep(std::vector<Sudo> snapshots) : effect_sudos(std::move(snapshots)) {}
    explicit SudoStep(const Sudo& cell) : effect_sudos{cell} {}

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit)
    {
        visit("effect_sudos", self.effect_sudos);
    }

    friend bool operator==(const SudoStep&, const SudoStep&) = default;
};

}  // namespace Zelto::Sudoku
