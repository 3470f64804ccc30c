// RecordValueAt: one value of a record's JSON, found by a path of member names and array indexes
// ("statisticsData/Easy/played", "challengeData/days/0/state"), as text for checks in scripts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Zelto::Sudoku {

// A string value without its quotes, any other value as compact JSON; nothing when a step of the
// path names no member or index.
std::optional<std::string> RecordValueAt(const nlohmann::ordered_json& record, std::string_view path);

}  // namespace Zelto::Sudoku
