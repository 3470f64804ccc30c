// The stored field list of the shared cell record.
//
//   RecordFields<Sudo>  {"row","col","number","note_numbers"}, in that order
#pragma once

#include "puzzle/sudo.hpp"
#include "records/format/record_json.hpp"

namespace Zelto::Sudoku {

template <>
struct RecordFields<Sudo> {
    template <class Self, class Visitor>
    static void Visit(Self& self, Visitor&& visit)
    {
        visit("row", self.row);
        visit("col", self.col);
        visit("number", self.number);
        visit("note_numbers", self.note_numbers);
    }
};

}  // namespace Zelto::Sudoku
