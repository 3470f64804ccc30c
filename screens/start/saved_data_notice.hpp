// What the player is told about the saved data: a damaged record (what was reset, and that the
// original is kept), a store that can be read but not written, a save that failed.
//
//   SavedDataParts       the text keys of the parts of the record that a list of member paths
//                        touched, each once, in a fixed order ("setData.voice" -> settings)
//   DamageNoticeText     the notice for a damaged record in the player's language; empty when the
//                        load found no damage
//   DamageLogLine        the same for the diagnostic log, naming the members and the kept copy
//   ShowSavedDataNotice  pops the message box up with a notice text (false when it cannot open)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/format/base_data.hpp"

namespace Zelto::Sudoku {

std::vector<std::string_view> SavedDataParts(const std::vector<std::string>& reset_members);
std::string DamageNoticeText(const LoadReport& report);
std::string DamageLogLine(const LoadReport& report);
bool ShowSavedDataNotice(const std::string& text);

}  // namespace Zelto::Sudoku
