// The stored number forms: 32-bit floats and integers as JSON numbers, read back without loss.
//
//   FloatToJson   a float as the shortest JSON number that reads back to the same float
//   FloatFromJson a JSON number as a float; none when it is not a finite float
//   IntFromJson   a JSON integer as a 32-bit integer; none when it is not one or out of range
#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

namespace Zelto::Sudoku {

// 41.25f is written 41.25 and 0.1f is written 0.1 (not 0.10000000149011612): the text is the
// shortest decimal that names the float, so a record reads and writes back to the same text.
nlohmann::ordered_json FloatToJson(float value);

// Any JSON number within the float range; integers are accepted (a time written as 41).
std::optional<float> FloatFromJson(const nlohmann::ordered_json& value);

// A JSON integer that fits 32 bits; fractions and larger values are refused.
std::optional<std::int32_t> IntFromJson(const nlohmann::ordered_json& value);

}  // namespace Zelto::Sudoku
