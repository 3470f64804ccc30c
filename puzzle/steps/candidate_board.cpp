#include "puzzle/steps/candidate_board.hpp"

namespace Zelto::Sudoku {

CandidateBoard::CandidateBoard(const Grid& board) : side_(board.side == 6 ? 6 : 9), units_(&UnitsFor(*ShapeForSide(side_))) {
    const int count = CellCount();
    for (int cell = 0; cell < count; ++cell) {
        const int v = board.side == side_ ? board.cells[Index(cell)] : 0;
        values_[Index(cell)] = static_cast<std::uint8_t>(v >= 1 && v <= side_ ? v : 0);
    }
    for (int cell = 0; cell < count; ++cell) {
        if (!Empty(cell)) continue;
        std::uint16_t seen = 0;
        for (int k = 0; k < units_->peer_count; ++k) {
            const int v = values_[units_->peers[Index(cell)][Index(k)]];
            if (v) seen = static_cast<std::uint16_t>(seen | (1u << (v - 1)));
        }
        candidates_[Index(cell)] = static_cast<std::uint16_t>(AllValues() & ~seen);
        for (int v = 1; v <= side_; ++v) {
            if (candidates_[Index(cell)] & (1u << (v - 1))) value_cells_[Index(v - 1)].Add(cell);
        }
    }
}

const std::uint8_t* CandidateBoard::UnitCells(int unit) const {
    const auto index = Index(unit % side_);
    switch (unit / side_) {
        case 0: return units_->rows[index].data();
        case 1: return units_->cols[index].data();
        default: return units_->blocks[index].data();
    }
}

const CellSet& CandidateBoard::UnitSet(int unit) const {
    const auto index = Index(unit % side_);
    switch (unit / side_) {
        case 0: return units_->row_cells[index];
        case 1: return units_->col_cells[index];
        default: return units_->block_cells[index];
    }
}

std::uint16_t CandidateBoard::PlacedIn(int unit) const {
    const std::uint8_t* cells = UnitCells(unit);
    unsigned placed = 0;
    for (int k = 0; k < side_; ++k) {
        const int v = values_[cells[k]];
        if (v) placed |= 1u << (v - 1);
    }
    return static_cast<std::uint16_t>(placed);
}

CandidateBoard::Spread CandidateBoard::SpreadIn(int unit) const {
    const std::uint8_t* cells = UnitCells(unit);
    Spread spread;
    for (int k = 0; k < side_; ++k) {
        const unsigned c = candidates_[cells[k]];
        spread.twice |= spread.once & c;
        spread.once |= c;
    }
    return spread;
}

void CandidateBoard::Place(int cell, int value) {
    values_[Index(cell)] = static_cast<std::uint8_t>(value);
    for (int v = 1; v <= side_; ++v) value_cells_[Index(v - 1)].Remove(cell);
    candidates_[Index(cell)] = 0;
    const auto bit = static_cast<std::uint16_t>(1u << (value - 1));
    for (int k = 0; k < units_->peer_count; ++k) {
        const int peer = units_->peers[Index(cell)][Index(k)];
        candidates_[Index(peer)] = static_cast<std::uint16_t>(candidates_[Index(peer)] & ~bit);
    }
    value_cells_[Index(value - 1)] = Without(value_cells_[Index(value - 1)], units_->peer_cells[Index(cell)]);
}

void CandidateBoard::Remove(int cell, int value) {
    candidates_[Index(cell)] = static_cast<std::uint16_t>(candidates_[Index(cell)] & ~(1u << (value - 1)));
    value_cells_[Index(value - 1)].Remove(cell);
}

void CandidateBoard::Apply(const Step& step) {
    if (step.Places()) Place(step.cell, step.value);
    for (const Removal& removal : step.removals) Remove(removal.cell, removal.value);
}

Grid CandidateBoard::Values() const {
    Grid grid(side_);
    for (int cell = 0; cell < CellCount(); ++cell) grid.cells[Index(cell)] = values_[Index(cell)];
    return grid;
}

}  // namespace Zelto::Sudoku
